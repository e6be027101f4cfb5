#pragma once
// The campaigns on mission select: the tabs in the left margin, the mission's name, the medals
// on the difficulty buttons and the totals line. All of it shows only once the first campaign
// is won; until then mission select is the five-mission screen it always was.
#include <cstdint>
#include <string>

class CCGameApp;
class CCGameWorld;
class CCImageSprite;

namespace campaignselect {

// A tab's click zone (open rectangle, screen-centred) and the centre its picture is drawn at.
struct Zone {
    float x1, x2, y1, y2;
    float centreX, centreY;
};
Zone tabZone(int campaign);

// The card picture of a mission (0..19 and 50..59), or null.
CCImageSprite* thumbnail(CCGameWorld& w, int32_t mission);

// The line a locked card shows: "Win <mission> to open", the mission named as its own card
// names it. Empty for a mission nothing opens.
std::string lockedLine(const CCGameApp& app, int32_t mission);
// A locked card's plate: the padlock and that line, over the card.
void drawLock(CCGameApp& app, int32_t mission);

// A click on a tab, when the tabs show.
void updateTabs(CCGameApp& app);
// The tabs, the mission's name, its medals and the totals line, when the tabs show.
void drawExtras(CCGameApp& app);

}  // namespace campaignselect
