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
// The plate and the priority's name.
void draw(CCGameWorld& w, const BuildSite& site);

}  // namespace prioritycontrol
