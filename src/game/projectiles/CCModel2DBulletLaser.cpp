/*
 * Implements the laser root: the constructor creates the thirty owned beam circles and the
 * destructor frees them. The circle pass lays them out along the heading before drawing them, and
 * homing uses the shared homeStep.
 */
#include "game/projectiles/CCModel2DBulletLaser.h"

#include <cmath>

#include "game/projectiles/CCModel2DBullet.h"
#include "objects/CollisionCircle.h"

CCModel2DBulletLaser::CCModel2DBulletLaser(WorldState* w) {
    world = w;
    y = topEdge + 10.0f;
    for (CollisionCircle*& c : beamCircles) c = new CollisionCircle();
}

CCModel2DBulletLaser::~CCModel2DBulletLaser() {
    for (CollisionCircle* c : beamCircles) delete c;
}

void CCModel2DBulletLaser::updateCollisionCircles() {
    const float c = std::cos(angle * kDegToRad);
    const float s = std::sin(angle * kDegToRad);
    for (int32_t i = 0; i < kCircles; ++i) {
        CollisionCircle& circle = *beamCircles[i];
        // With radius 8, circle 3 sits 3 x 2 x 8 = 48 px from (x, y) along the heading.
        const float step = static_cast<float>(i) * 2.0f * circle.radius;
        circle.setCentre(x + step * c, y + step * s);
        circle.setRadius(8.0f);
    }
}

void CCModel2DBulletLaser::drawCollisionCircles() {
    updateCollisionCircles();
    for (CollisionCircle* c : beamCircles) c->draw();
}

bool CCModel2DBulletLaser::homeOn(float tx, float ty) { return homeStep(*this, speedFactor, tx, ty, distanceToTarget); }
