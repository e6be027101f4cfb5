#pragma once
// What every screen uses: click zones, pictures and text.
#include <cstdio>

#include "app/CCGameApp.h"
#include "graphics/CCFont.h"
#include "graphics/GLRenderer.h"

namespace screens {

// The pointer lies in the open rectangle (x1, x2) x (y1, y2), screen-centred.
inline bool inZone(const CCGameApp& app, float x1, float x2, float y1, float y2) {
    return app.mouseX > x1 && app.mouseX < x2 && app.mouseY > y1 && app.mouseY < y2;
}

// A click (the frame after a press) in the zone.
inline bool clickIn(const CCGameApp& app, float x1, float x2, float y1, float y2) {
    return app.buttonReleased == 1 && inZone(app, x1, x2, y1, y2);
}

// A press (the frame its event is read) in the zone.
inline bool pressIn(const CCGameApp& app, float x1, float x2, float y1, float y2) {
    return app.buttonDown == 1 && inZone(app, x1, x2, y1, y2);
}

inline void drawAt(CCImage* image, float x, float y, float scaleX = 1.0f, float scaleY = 1.0f, float angle = 0.0f) {
    if (image) GLRenderer::instance()->drawImage(image, x, y, angle, scaleX, scaleY);
}

inline void text(CCFont* font, const char* s, float x, float y) {
    if (font) font->drawText(s, x, y);
}

// `white` (a plain white frame, tinted as it is) over (l, r) x (b, t) with its corners cut by
// `cut`: a plate with softened corners, in three quads.
inline void fillCut(CCImage* white, float l, float t, float r, float b, float cut) {
    if (!white) return;
    GLRenderer* g = GLRenderer::instance();
    g->drawImageQuad(white, l + cut, t, r - cut, t, l, t - cut, r, t - cut);
    g->drawImageQuad(white, l, t - cut, r, t - cut, l, b + cut, r, b + cut);
    g->drawImageQuad(white, l, b + cut, r, b + cut, l + cut, b, r - cut, b);
}

// The pointer, drawn last on every screen: the mouse's cursor; after the game controller was
// used, its pointer in play, and on the menus the lit button in focus instead.
void drawPointer(const CCGameApp& app);

// Over play while the game waits for its unplugged controller: a plate saying so.
void drawPadWait(const CCGameApp& app);

// The frame protocol of every screen: blend mode normal, vertex colours on.
inline void beginFrame() {
    GLRenderer* r = GLRenderer::instance();
    r->beginFrame2D();
    r->setBlendMode(1);
    r->setColorArray(true);
}

}  // namespace screens
