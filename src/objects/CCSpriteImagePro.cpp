/*
 * Advances two-picture animations and owns the frame steps held by the level-indexed sets and the
 * flat lists; each container deletes its steps in its destructor, so a step must not be shared
 * between containers.
 */
#include "objects/CCSpriteImagePro.h"

#include <cstddef>

bool stepAnimation(const std::vector<CCSpriteImagePro*>& frames, int32_t& index, float& timer, float dt,
                   bool running) {
    // The timer grows even when the animation is stopped or the index is out of range, so a step
    // that starts running again may flip on its first update.
    timer += dt;
    if (!running || index < 0 || static_cast<std::size_t>(index) >= frames.size()) return false;
    if (!(frames[index]->duration < timer)) return false;
    // Index 0 goes to 1, and index 1 or any higher index goes back to 0, so only the first two
    // steps are ever shown.
    index = (index >= 1) ? 0 : index + 1;
    timer = 0.0f;
    return true;
}

AnimFrameSet::~AnimFrameSet() {
    for (auto& level : frames)
        for (CCSpriteImagePro* f : level) delete f;
}

void AnimFrameSet::add(int32_t level, CCImage* image, float duration) {
    frames[level].push_back(new CCSpriteImagePro(level, image, duration));
}

AnimFrameList::~AnimFrameList() {
    for (CCSpriteImagePro* f : frames) delete f;
}

void AnimFrameList::add(int32_t variant, CCImage* image, float duration) {
    frames.push_back(new CCSpriteImagePro(variant, image, duration));
}

void AnimFrameList::scaleDurations(float factor) {
    for (CCSpriteImagePro* f : frames) f->duration *= factor;
}
