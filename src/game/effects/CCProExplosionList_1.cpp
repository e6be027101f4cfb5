/*
 * Keeps a pool of explosion particles and sets each new one up by kind. spawn checks the kind and
 * frame, takes a pooled particle and fills its position, tint, scale, speed and lifetime. update
 * ages the active particles and gives those with alive 0 back to the pool. draw renders them all
 * under one blend mode, and reset marks them ended so the next update collects them.
 */
#include "game/effects/CCProExplosionList_1.h"

#include "graphics/GLRenderer.h"
#include "objects/Random.h"

namespace {

// The flashes' tints (r, g, b, a), kinds 500..511.
constexpr float kFlashTint[12][4] = {
    {1.0f, 1.0f, 1.0f, 0.5f}, {1.0f, 1.0f, 1.0f, 0.8f}, {1.0f, 0.5f, 0.5f, 0.8f}, {0.5f, 1.0f, 0.5f, 0.8f},
    {1.0f, 0.5f, 1.0f, 0.8f}, {1.0f, 0.3f, 0.8f, 0.8f}, {0.9f, 0.6f, 0.3f, 0.8f}, {0.4f, 0.6f, 0.8f, 0.8f},
    {0.1f, 0.8f, 0.5f, 0.8f}, {0.8f, 0.4f, 0.6f, 0.8f}, {0.6f, 0.8f, 0.4f, 0.8f}, {0.8f, 0.8f, 0.5f, 0.8f}};

bool isFlash(int32_t kind) { return kind >= 500 && kind <= 511; }
bool knownKind(int32_t kind) { return kind == 6 || kind == 11 || kind == 103 || isFlash(kind); }

float randomChannel() { return static_cast<float>(rng::rand() % 100) / 100.0f; }

void setTint(CCProExplosion_1* p, float r, float g, float b, float a) {
    p->r = r;
    p->g = g;
    p->b = b;
    p->a = a;
}

void setScale(CCProExplosion_1* p, float s) { p->scaleX = p->scaleY = s; }

}  // namespace

CCProExplosionList_1::CCProExplosionList_1(WorldState* w)
    : world(w), pool_(kCapacity, [w] {
          CCProExplosion_1* p = new CCProExplosion_1(w);
          p->active = 0;
          p->x = p->y = p->z = 0.0f;
          return p;
      }) {}

// Random draws, in order: the heading, then the kind's own (fragments: speed, new heading,
// blue, green, red; sparks: speed, new heading; flames: spin).
void CCProExplosionList_1::spawn(float x, float y, int32_t kind, int32_t variant) {
    // Bad kinds and frames are refused before anything is taken, so they never use up a pool slot.
    if (!knownKind(kind) || variant < 0 || variant >= CCProExplosion_1::kFrames) return;
    CCProExplosion_1* p = pool_.spawn(ObjectPool<CCProExplosion_1>::Take::First);
    if (!p) return;
    p->posX = x;
    p->posY = y;
    p->posZ = 0.0f;
    p->alive = 1;
    p->heading = static_cast<float>(rng::rand() % 360);
    p->speed = 0.5f;
    p->lifeTime = 0.0f;

    if (kind == 6) {
        // Speed is 0.3..6.2. The velocity is fixed along the first heading, and then a second
        // heading is rolled and stored.
        p->speed = static_cast<float>(rng::rand() % 60) / 10.0f + 0.3f;
        setScale(p, 0.9f);
        p->maxAge = 2.5f;
        p->setDirection(p->heading);
        p->heading = static_cast<float>(rng::rand() % 360);
        p->b = randomChannel();
        p->g = randomChannel();
        p->r = randomChannel();
        p->a = 1.0f;
    } else if (kind == 11) {
        // Sparks start at zero scale with speed 0.3..0.5, and their velocity stays along the first
        // heading.
        p->speed = static_cast<float>(rng::rand() % 3) / 10.0f + 0.3f;
        setScale(p, 0.0f);
        p->setDirection(p->heading);
        p->heading = static_cast<float>(rng::rand() % 360);
        setTint(p, 1.0f, 1.0f, 1.0f, 0.6f);
    } else if (kind == 103) {
        setScale(p, 0.6f);
        p->vx = p->vy = 0.0f;
        setTint(p, 1.0f, 1.0f, 1.0f, 0.6f);
        p->spin = static_cast<float>(rng::rand() % 360);
    } else {
        setScale(p, 0.8f);
        p->maxAge = 0.1f;
        p->vx = p->vy = 0.0f;
        // kind - 500 picks the tint row, so kind 503 takes row 3.
        const float* t = kFlashTint[kind - 500];
        setTint(p, t[0], t[1], t[2], t[3]);
    }
    p->frameIndex = variant;
    p->kind = kind;
}

void CCProExplosionList_1::update(float dt) {
    lifeTime += dt;
    // A pass runs only after more than 0.0001 s has gathered, and the gathered time is cleared
    // only after a pass.
    if (!(lifeTime > 0.0001f)) return;
    pool_.update([dt](CCProExplosion_1* p) { p->update(dt); }, [](CCProExplosion_1* p) { return p->alive == 0; });
    lifeTime = 0.0f;
}

void CCProExplosionList_1::draw() {
    GLRenderer* renderer = GLRenderer::instance();
    // Blend mode 0 holds for the particle pass, and mode 1 is put back afterwards.
    renderer->setBlendMode(0);
    pool_.forEachActive([](CCProExplosion_1* p) { p->draw(); });
    renderer->setBlendMode(1);
}

void CCProExplosionList_1::reset() {
    pool_.forEachActive([](CCProExplosion_1* p) { p->alive = 0; });
}
