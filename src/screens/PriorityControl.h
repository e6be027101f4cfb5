#pragma once
// The target-priority control of the upgrade and sell menu: a small plate beside the tower,
// naming the built tower's priority; a click on it moves to the next priority and leaves the
// menu open.
class BuildSite;
class CCGameWorld;

namespace prioritycontrol {

constexpr float kOffsetX = 52.0f;  // left of the site, or right when the left is off the screen
constexpr float kWidth = 64.0f, kHeight = 22.0f;

// The plate's centre for the site.
void centre(const CCGameWorld& w, const BuildSite& site, float& x, float& y);
// A press at (x, y) on the plate of a built site: the next priority; true when it was taken.
bool press(const CCGameWorld& w, BuildSite& site, float x, float y);
// Whether (x, y) lies on the plate of a built site.
bool over(const CCGameWorld& w, const BuildSite& site, float x, float y);
// The plate and the priority's name.
void draw(CCGameWorld& w, const BuildSite& site);

// The card of the plate under the pointer (px, py) of the open upgrade menu: what each
// priority picks, the built tower's own marked, and how to change it.
constexpr int kPickLines = 5;
struct PickCard {
    const char* labels[kPickLines];
    const char* picks[kPickLines];
    int current;
};
PickCard pickCard(const BuildSite& site);
void drawCard(CCGameWorld& w, float px, float py);

}  // namespace prioritycontrol
