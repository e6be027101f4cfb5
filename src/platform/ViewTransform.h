#pragma once

// Where the game's picture lies in a window. The game draws in its own space of
// gameWidth x gameHeight pixels; the window shows it at the largest uniform scale that fits
// its drawable (the pixels GL draws into, larger than the window's own units on a HiDPI
// screen), centred, the rest black. Pointer positions come in the window's units and go
// back into the game's pixels through the same placement.
namespace platform {

struct ViewTransform {
    int gameWidth = 1024;
    int gameHeight = 768;
    int windowWidth = 1024;  // the window in the units of its pointer events
    int windowHeight = 768;
    int drawableWidth = 1024;  // the window in pixels
    int drawableHeight = 768;
    float scale = 1.0f;  // drawable pixels per game pixel
    // The picture in drawable pixels, from the top-left corner.
    int left = 0;
    int top = 0;
    int width = 1024;
    int height = 768;

    // The placement of a game picture in a window; sizes below 1 count as 1.
    static ViewTransform fit(int gameWidth, int gameHeight, int windowWidth, int windowHeight,
                             int drawableWidth, int drawableHeight);

    // The picture's bottom edge measured from the drawable's bottom (GL's viewport origin).
    int bottom() const { return drawableHeight - top - height; }
    // A window point into game pixels (origin top left, y down), held to 0..gameWidth and
    // 0..gameHeight: a point over a black bar lands on the picture's nearest edge.
    void windowToGame(double wx, double wy, int& gx, int& gy) const;
    // The window point at the centre of a game pixel.
    void gameToWindow(int gx, int gy, double& wx, double& wy) const;
    // The picture in the window's units (for confining the pointer).
    void pictureInWindow(int& x, int& y, int& w, int& h) const;
    // Drawable pixels per game pixel now: what to choose the sharpness of pictures and text by.
    float scaleFactor() const { return scale; }
};

// The picture is always 768 game pixels high; its width follows the display's shape from
// 4:3 up to about 21:9. The game's own space is the middle 1024 columns; a wider picture
// shows more of the scenery at its sides.
constexpr int kPictureHeight = 768;
constexpr int kNarrowestPicture = 1024;
constexpr int kWidestPicture = 1792;

// The picture width for a display of w x h: as wide as the display's shape asks, rounded up
// to an even width (so the centre falls on a pixel edge and nothing is drawn half a pixel
// off), held to kNarrowestPicture..kWidestPicture. A display without a size gets the
// narrowest.
int pictureWidthFor(int displayWidth, int displayHeight);

// The first window for a picture of pw x ph on a usable desktop of aw x ah: the picture's
// shape at the largest scale (any scale, not only whole ones) that takes up to nine tenths
// of the desktop's width and height, at least the picture's own size when it fits.
void firstWindowSize(int pw, int ph, int aw, int ah, int& width, int& height);

// The largest whole multiple of a game picture that fits an area, at least 1.
int wholeScaleFor(int gameWidth, int gameHeight, int areaWidth, int areaHeight);

}  // namespace platform
