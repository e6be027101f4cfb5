/*
 * Builds a bitmap font from glyph frames in the image registry and draws strings with it. The
 * constructor uses the size to choose a frame-name pattern and a pen advance. It then fills a
 * 256-entry glyph table by looking up each supported character code. Both draw overloads and
 * widthOf move the pen through advanceOf, so a measured width matches what is drawn. The tinted
 * overload changes the shared frame's colour for one glyph and restores it straight after.
 */
#include "graphics/CCFont.h"

#include <cmath>
#include <cstdio>

#include "graphics/CCImageManager.h"
#include "graphics/GLRenderer.h"

bool CCFont::supported(unsigned char c) {
    // The set has 75 codes, matching kSupportedCount: 52 letters, 6 single symbols, and the run
    // from '*' to ':', which covers the digits and + , - . / and the colon.
    return c == ' ' || c == '!' || c == '$' || c == '%' || (c >= '*' && c <= ':') || c == '=' ||
           c == '?' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

CCFont::CCFont(float fontSize) {
    // Sizes the game does not know (including ones too large for an int) use the size-20 set.
    const bool fits = std::isfinite(fontSize) && std::fabs(fontSize) < 1.0e9f;
    // For example, 16.7 truncates to 16 and picks the small set, while NaN or 1e10 falls back to
    // 20.
    size = fits ? static_cast<int32_t>(fontSize) : 20;
    const char* pattern = "%d";
    switch (size) {
        case 16: pattern = "s_%d"; advance = 8.0f; break;
        case 30: pattern = "b_%d"; advance = 17.0f; break;
        case kTitleSize: pattern = "t_%d"; advance = 12.0f; proportional = true; break;
        default: pattern = "%d"; advance = 14.0f; break;
    }
    CCImageManager& registry = CCImageManager::instance();
    for (int code = 0; code < 256; ++code) {
        if (!supported(static_cast<unsigned char>(code))) continue;
        char glyphName[16];
        // Size 30 and code 65 give "b_65". The longest name, such as "t_122", easily fits the
        // buffer.
        std::snprintf(glyphName, sizeof glyphName, pattern, code);
        CCImage* glyph = registry.findImage(glyphName);
        glyphs[code] = glyph;
        // Because frames are shared, this anchor applies wherever the glyph frame is drawn.
        if (glyph) glyph->setAnchor(0.0f, 0.0f);
    }
}

void CCFont::drawText(const char* text, float x, float y, float r, float g, float b, float a) {
    if (!text) return;
    GLRenderer* renderer = GLRenderer::instance();
    for (const char* p = text; *p != '\0'; ++p) {
        CCImage* glyph = glyphs[static_cast<unsigned char>(*p)];
        if (glyph) {
            // the glyph is shared by every text: its own tint comes back at once
            const float r0 = glyph->r, g0 = glyph->g, b0 = glyph->b, a0 = glyph->a;
            glyph->setColor(r0 * r, g0 * g, b0 * b, a0 * a);
            renderer->drawImage(glyph, x, y, 0.0f, 1.0f, 1.0f);
            glyph->setColor(r0, g0, b0, a0);
        }
        x += advanceOf(static_cast<unsigned char>(*p));
    }
}

void CCFont::drawText(const char* text, float x, float y) {
    if (!text) return;
    GLRenderer* renderer = GLRenderer::instance();
    for (const char* p = text; *p != '\0'; ++p) {
        CCImage* glyph = glyphs[static_cast<unsigned char>(*p)];
        if (glyph) renderer->drawImage(glyph, x, y, 0.0f, 1.0f, 1.0f);
        x += advanceOf(static_cast<unsigned char>(*p));
    }
}

float CCFont::advanceOf(unsigned char c) const {
    // For the title font a glyph's own frame width is used, so 'i' moves the pen less than 'W'. A
    // character without a glyph still advances by the fixed 12.
    return proportional && glyphs[c] ? glyphs[c]->w : advance;
}

float CCFont::widthOf(const char* text) const {
    float w = 0.0f;
    // A null text measures 0.
    for (const char* p = text; p && *p != '\0'; ++p) w += advanceOf(static_cast<unsigned char>(*p));
    return w;
}
