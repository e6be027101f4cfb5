/*
 * Works out where the game's picture sits in a window and converts points between window units,
 * drawable pixels and game pixels. It also chooses the picture width and the first window size at
 * start-up. fit builds a ViewTransform once per size or mode change. windowToGame, gameToWindow
 * and pictureInWindow only read its fields, so they match the sizes fit was last given. The free
 * functions keep no state.
 */
#include "platform/ViewTransform.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Every size is raised to at least 1, so the divisions below never divide by zero. Example: a
// 1024x768 game in a 1920x1080 drawable gives sx 1.875 and sy 1.40625, so s is 1.40625. That makes
// height 1080, width lround(1440) = 1440, left 240 and top 0.
ViewTransform ViewTransform::fit(int gw, int gh, int ww, int wh, int dw, int dh) {
    ViewTransform t;
    t.gameWidth = std::max(gw, 1);
    t.gameHeight = std::max(gh, 1);
    t.windowWidth = std::max(ww, 1);
    t.windowHeight = std::max(wh, 1);
    t.drawableWidth = std::max(dw, 1);
    t.drawableHeight = std::max(dh, 1);
    const double sx = static_cast<double>(t.drawableWidth) / t.gameWidth;
    const double sy = static_cast<double>(t.drawableHeight) / t.gameHeight;
    const double s = std::min(sx, sy);
    t.scale = static_cast<float>(s);
    // The side that limits the scale is filled exactly; the other is rounded to whole pixels.
    t.width = sx <= sy ? t.drawableWidth : std::min(t.drawableWidth, static_cast<int>(std::lround(t.gameWidth * s)));
    t.height = sy <= sx ? t.drawableHeight : std::min(t.drawableHeight, static_cast<int>(std::lround(t.gameHeight * s)));
    t.width = std::max(t.width, 1);
    t.height = std::max(t.height, 1);
    t.left = (t.drawableWidth - t.width) / 2;
    t.top = (t.drawableHeight - t.height) / 2;
    return t;
}

void ViewTransform::windowToGame(double wx, double wy, int& gx, int& gy) const {
    const double px = wx * drawableWidth / windowWidth;
    const double py = wy * drawableHeight / windowHeight;
    // Window units are first scaled to drawable pixels (doubled on a 2x HiDPI screen). Then the
    // picture's offset is removed and its scale undone, and floor picks the game pixel that holds
    // the point.
    const double x = std::floor((px - left) * gameWidth / width);
    const double y = std::floor((py - top) * gameHeight / height);
    gx = static_cast<int>(std::clamp(x, 0.0, static_cast<double>(gameWidth)));
    gy = static_cast<int>(std::clamp(y, 0.0, static_cast<double>(gameHeight)));
}

void ViewTransform::gameToWindow(int gx, int gy, double& wx, double& wy) const {
    // Adding 0.5 aims at the pixel's centre, so mapping the result back through windowToGame lands
    // in the same pixel.
    const double px = left + (gx + 0.5) * width / gameWidth;
    const double py = top + (gy + 0.5) * height / gameHeight;
    wx = px * windowWidth / drawableWidth;
    wy = py * windowHeight / drawableHeight;
}

void ViewTransform::pictureInWindow(int& x, int& y, int& w, int& h) const {
    // When converting to window units the origin is rounded up and the size truncated, so the
    // rectangle is pulled toward the picture's inside.
    x = static_cast<int>(std::ceil(static_cast<double>(left) * windowWidth / drawableWidth));
    y = static_cast<int>(std::ceil(static_cast<double>(top) * windowHeight / drawableHeight));
    w = static_cast<int>(static_cast<double>(width) * windowWidth / drawableWidth);
    h = static_cast<int>(static_cast<double>(height) * windowHeight / drawableHeight);
}

int pictureWidthFor(int dw, int dh) {
    if (dw <= 0 || dh <= 0) return kNarrowestPicture;
    // whole arithmetic: the smallest even width w with w * dh >= kPictureHeight * dw
    const long long need = static_cast<long long>(kPictureHeight) * dw;
    // The product is taken in long long so a large display cannot overflow it. Ceiling division:
    // 1920x1080 needs 768*1920 = 1474560, and /1080 rounds up to 1366, already even. A 5:4 display
    // asks for 960 and is raised to 1024; a 2560x1080 one asks for 1822 and is held to 1792.
    long long w = (need + dh - 1) / dh;
    w += w % 2;
    return static_cast<int>(std::clamp<long long>(w, kNarrowestPicture, kWidestPicture));
}

void firstWindowSize(int pw, int ph, int aw, int ah, int& width, int& height) {
    pw = std::max(pw, 1);
    ph = std::max(ph, 1);
    // Example: a 1366x768 picture on a 1920x1050 desktop gives min(1.265, 1.2305) = 1.2305, so the
    // window is 1681x945.
    const double s = std::min(0.9 * aw / pw, 0.9 * ah / ph);
    // a desktop too small for the picture still gets its own size: the player may shrink it
    const double k = std::max(s, std::min(1.0, std::min(static_cast<double>(aw) / pw, static_cast<double>(ah) / ph)));
    width = std::max(1, static_cast<int>(std::lround(pw * k)));
    height = std::max(1, static_cast<int>(std::lround(ph * k)));
}

int wholeScaleFor(int gw, int gh, int aw, int ah) {
    // Integer division floors each ratio, so 1024x768 in 2560x1440 gives min(2, 1) = 1.
    if (gw <= 0 || gh <= 0) return 1;
    return std::max(1, std::min(aw / gw, ah / gh));
}

}  // namespace platform
