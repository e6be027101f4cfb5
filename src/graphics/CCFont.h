#pragma once
#include <cstdint>

#include "graphics/CCImage.h"

// Text from glyph frames named after character codes: size 16 uses "s_65", size 20 (and any
// unknown size) "65", size 30 "b_65", all fixed-pitch: every character, space included, takes
// `advance` pixels; characters without a glyph draw nothing but still advance. The title size
// uses "t_65" and is proportional: each glyph advances by its own frame's width.
class CCFont {
public:
    static constexpr int kSupportedCount = 75;
    static constexpr int kTitleSize = 24;

    // Looks up the glyphs of the size (truncated to an integer) and anchors each at its
    // top-left corner. Glyphs that are not registered stay empty.
    explicit CCFont(float size);

    // Draws the text left-aligned at x with y as the top edge of the line.
    void drawText(const char* text, float x, float y);
    // The same, every glyph's tint multiplied by (r, g, b, a) for this text alone.
    void drawText(const char* text, float x, float y, float r, float g, float b, float a);

    // The width the text takes when drawn.
    float widthOf(const char* text) const;
    // How far a character moves the pen.
    float advanceOf(unsigned char c) const;

    // Whether the game's fonts have a glyph for this character.
    static bool supported(unsigned char c);

    int32_t size = 20;
    CCImage* glyphs[256] = {};
    float advance = 14.0f;
    bool proportional = false;
};
