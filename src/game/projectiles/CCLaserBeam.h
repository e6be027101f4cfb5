#pragma once
#include <cstdint>
#include <vector>

#include "game/projectiles/CCBulletList.h"
#include "game/projectiles/CCModel2DBulletLaser.h"
#include "objects/ObjectPool.h"

// The two beams differ only in these numbers: Laser A one strand, Laser B two.
struct LaserFamily {
    int32_t towerClass;
    int32_t laserIndex;      // row of the world's laser durations
    float lengthFactor;      // beam length = factor x the right limit
    int32_t strands;
    float firstFarHalfWidth; // quad 0 runs from (-5, 0), (5, 0) to this half width
    float segment;           // length of every step, pixels
    float middleWiden;       // middle strip: the core widened by this on each side
    float outerWiden;        // outer strip: widened by this on each side ...
    bool outerFromMiddle;    // ... of the middle strip (else of the core)
    int32_t pictures[2][3];  // flash frames per strand: core, middle, outer
    float flameScale;        // the flash at the root
};

inline constexpr LaserFamily kLaserFamilies[2] = {
    {5, 0, 2.0f, 1, 10.0f, 5.0f, 15.0f, 30.0f, false, {{4, 5, 6}, {4, 5, 6}}, 0.6f},
    {11, 1, 3.0f, 2, 5.0f, 15.0f, 15.0f, 25.0f, true, {{13, 15, 17}, {14, 16, 18}}, 0.8f},
};

// A beam of either Laser: it lives for the beam duration, or until its target leaves play.
class CCLaserBeam final : public CCModel2DBulletLaser {
public:
    CCLaserBeam(WorldState* w, const LaserFamily& f, const float& duration)
        : CCModel2DBulletLaser(w), family(&f), duration(&duration) {}

    void update(float dt) override;
    // The strips of this frame, in the local frame of the beam, then placed on the screen.
    // Draws from the game's generator: two numbers and one per step, for every strand.
    void buildStrips();
    void drawStrips();

    const LaserFamily* family;
    const float* duration;  // the list's current beam duration
};

using CCBullet_5 = CCLaserBeam;
using CCBullet_11 = CCLaserBeam;

// The list of one Laser's beams (pools of 50).
class CCLaserList : public CCBulletList {
public:
    static constexpr int32_t kPoolSize = 50;
    static constexpr int32_t kFrameSet = 5;

    CCLaserList(WorldState* w, int32_t towerClass);

    // A beam from the tower at (x, y) to the target; the tower shows its firing picture.
    // Ignored (false) when the pool is empty.
    bool fire(int32_t level, float x, float y, CCModel2DEnemy* target, CCModel2DTower* tower);
    // Retiring a beam shows its tower idle and frees it to aim anew.
    void update(float dt) override;
    void draw() override;
    void deactivateAll() override;
    void enterFastMode() override;
    void leaveFastMode() override;
    std::size_t activeCount() const override { return pool_.active().size(); }

    const std::vector<CCLaserBeam*>& beams() const { return pool_.active(); }
    float currentDuration() const { return duration_; }

    const LaserFamily& family;

private:
    void switchSpeed(bool fast);
    void refreshDuration();
    float duration_ = 0.4f;
    ObjectPool<CCLaserBeam> pool_;
    bool fast_ = false;
};

class CCBullet_5_List final : public CCLaserList {
public:
    explicit CCBullet_5_List(WorldState* w) : CCLaserList(w, 5) {}
};
class CCBullet_11_List final : public CCLaserList {
public:
    explicit CCBullet_11_List(WorldState* w) : CCLaserList(w, 11) {}
};
