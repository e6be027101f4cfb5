#include "screens/PriorityControl.h"

#include <cstring>

#include "game/towers/BuildSite.h"
#include "game/towers/TargetPriority.h"
#include "screens/ScreenDraw.h"
#include "game/CCGameWorld.h"

namespace prioritycontrol {

void centre(const CCGameWorld& w, const BuildSite& site, float& x, float& y) {
    const float halfView = static_cast<float>(w.viewWidth > 0 ? w.viewWidth : 1024) / 2.0f;
    const bool leftOff = site.centreX - kOffsetX - kWidth / 2.0f < -halfView;
    x = site.centreX + (leftOff ? kOffsetX : -kOffsetX);
    // level with the site, moved up or down with its menu (off an edge, from under the HUD)
    float dx = 0.0f, dy = 0.0f;
    site.menuShift(true, dx, dy);
    y = site.centreY + dy;
}

bool press(const CCGameWorld& w, BuildSite& site, float px, float py) {
    if (site.built != 1) return false;
    float x = 0.0f, y = 0.0f;
    centre(w, site, x, y);
    if (!(px > x - kWidth / 2.0f && px < x + kWidth / 2.0f && py > y - kHeight / 2.0f && py < y + kHeight / 2.0f))
        return false;
    site.targetPriority = priority::next(site.targetPriority);
    return true;
}

void draw(CCGameWorld& w, const BuildSite& site) {
    if (site.built != 1) return;
    float x = 0.0f, y = 0.0f;
    centre(w, site, x, y);
    screens::drawAt(w.priorityImage, x, y);
    CCFont* font = w.fonts[0];
    if (!font) return;
    const char* name = priority::label(site.targetPriority);
    const float width = font->advance * static_cast<float>(std::strlen(name));
    font->drawText(name, x - width / 2.0f, y + 7.0f);
}

}  // namespace prioritycontrol
