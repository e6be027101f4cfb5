#pragma once
#include <cstdint>

#include "objects/CCSprite.h"

class AnimFrameSet;
class WorldState;
class CCModel2DEnemy;
class CollisionCircle;

// One corner-mapped quad of a ring or range circle: P0..P3 as drawImageQuad takes them.
struct TowerQuad {
    float px[4] = {};
    float py[4] = {};
};

// Root of the twelve tower classes: the turret that stands on a build site. Every site owns
// one tower of each class of its family for the whole program; building only chooses which
// of them is updated and drawn, so building, upgrading and selling never allocate.
//
// The kind-specific scalar state (bolts, beams, fire rings) lives here so that the combat
// pass and the projectile lists can read and write it through this type; classes that do not
// use a field leave it at rest. The ring geometry lives in the two Fire classes.
class CCModel2DTower : public CCSprite {
public:
    // type: the class number 0..11.
    CCModel2DTower(WorldState* world, int32_t type);
    CCModel2DTower(const CCModel2DTower&) = delete;
    CCModel2DTower& operator=(const CCModel2DTower&) = delete;

    // ---- The family's virtual table ----
    virtual void update(float dt) { (void)dt; }
    // The turret: frameSets[level] -> frames[level][frameIndex] at (x, y), turned by
    // angle - 90 and scaled by the class's turret scale.
    virtual void draw();
    virtual void beforeDraw() {}
    virtual void afterDraw() {}
    // Centre of the range circle := (x, y).
    virtual void updateCollisionCircle();
    virtual void drawCollisionCircle();
    virtual void applyRotation() {}

    // Turns the turret one 15-degree step toward (tx, ty) the shorter way, or snaps onto it
    // when it is within 15 degrees (then aimed = 1). Returns whether the per-update velocity
    // would overshoot the point (towers do not use it).
    bool aimAt(float tx, float ty);
    // Loads interval (halved in fast mode), range and, for Gun and Fire, power, and for the
    // second Fire tower its ring colour, from the world's tables for the current level.
    void applyLevel();
    // Level + 1 and applyLevel; nothing at level 4.
    void upgrade();
    void setFrameSets(AnimFrameSet* const sets[5]);
    // Back to the state the tower was made in, keeping its world and range circle: a site
    // placed for another mission gets towers as a fresh site has them.
    void renew();
    // Idle or firing picture; used by the bolts and beams of Electric, Lightning and Laser.
    void showIdle() { frameIndex = 0; }
    void showFiring() { frameIndex = 1; }

    // A target counts while its hit points are above 0 or it is still active.
    static bool isValidTarget(const CCModel2DEnemy* e);

    // ---- Fields of every tower ----
    int32_t frameIndex = 0;  // 0 idle picture, 1 firing picture
    int32_t level = 0;       // 0..4, shown as 1..5
    CollisionCircle* rangeCircle = nullptr;  // owned; radius = current range
    AnimFrameSet* frameSets[5] = {};         // one per level, not owned
    int32_t aimed = 0;         // 1 while the turret points at the target
    float fireTimer = 0.0f;    // seconds since the last shot (or ring start)
    float fireInterval = 0.1f; // seconds between shots at this level
    float animTimer = 0.0f;    // seconds the firing picture has been shown
    CCModel2DEnemy* target = nullptr;  // chosen by the combat pass; not owned

    // ---- Electric and Lightning ----
    int32_t side = 1;     // +1 or -1, negated before every bolt
    int32_t bolting = 0;  // 1 while a bolt is out

    // ---- Laser ----
    int32_t beaming = 0;  // 1 while a beam is out

    // ---- Fire ----
    int32_t ringActive = 0;     // 1 while a ring burns
    int32_t ringPhase = 0;      // 0 growing, 1 holding, 2 shrinking, 3 ended
    float phaseTimer = 0.0f;    // seconds in the current phase
    float ringRadius = 0.0f;    // first set: drawn radius, from 0
    int32_t ringDirection = 1;  // first set: +1 growing, -1 shrinking
    float ringAngle = 0.0f;     // second set: start angle of the band, turning
    float ringAlpha = 0.0f;     // second set: opacity of the band
    float ringColor[3] = {};    // second set: red, green, blue of the band for this level

    const int32_t type;  // class number 0..11

protected:
    // Towers are destroyed through their concrete class (destroyTower).
    ~CCModel2DTower();

    // The world's fire-sound request of this class.
    void requestFireSound();
    // Sends this tower's shot, bolt or beam into its projectile list; false when nothing
    // was fired (its pool is empty).
    bool fire(int32_t shotLevel, float fx, float fy, int32_t shotSide);
    // Position of the target (which must be set).
    void targetPosition(float& tx, float& ty) const;
    // Seconds the firing picture of the current level stays up.
    float firingPictureSeconds() const;
};

// Makes the tower of class `type` (0..11) for a site; null for any other number.
CCModel2DTower* createTower(WorldState* world, int32_t type);
// Destroys a tower made by createTower through its own class.
void destroyTower(CCModel2DTower* tower);
