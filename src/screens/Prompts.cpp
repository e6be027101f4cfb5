#include "screens/Prompts.h"

#include <cstring>

#include "app/CCGameApp.h"
#include "graphics/CCFont.h"
#include "graphics/CCImageManager.h"
#include "graphics/GLRenderer.h"

namespace prompts {

namespace {

struct ActionText {
    const char* key;
    const char* pad;
};
constexpr ActionText kTexts[kActionCount] = {
    {"Click", "{a}"}, {"Esc", "{b}"}, {"N", "{x}"},  {"F", "{y}"},
    {"Esc", "{start}"}, {"M", "{back}"}, {"Click", "{rb}"}, {"Mouse", "{dpad}"},
};

// The marks and the faces they stand for.
struct Mark {
    const char* name;
    const char* image;
};
constexpr Mark kMarks[] = {
    {"a", "pad_a"},         {"b", "pad_b"},       {"x", "pad_x"},   {"y", "pad_y"},   {"start", "pad_start"},
    {"back", "pad_back"},   {"lb", "pad_lb"},     {"rb", "pad_rb"}, {"dpad", "pad_dpad"},
};

// The mark starting at `s` ("{name}"): its face (null when unknown) and its length; 0 when
// `s` starts no mark.
size_t markAt(const char* s, CCImage*& face) {
    face = nullptr;
    if (*s != '{') return 0;
    const char* end = std::strchr(s, '}');
    if (!end) return 0;
    const size_t len = static_cast<size_t>(end - s - 1);
    for (const Mark& m : kMarks)
        if (std::strlen(m.name) == len && std::strncmp(m.name, s + 1, len) == 0) {
            face = CCImageManager::instance().findImage(m.image);
            return len + 2;
        }
    return 0;
}

// A face stands a little taller than the line's letters, as wide as it is then, with a gap on
// each side.
constexpr float kFaceHeight = 1.3f;
float faceScale(const CCFont& font, const CCImage* face) { return kFaceHeight * static_cast<float>(font.size) / face->h; }
float faceWidth(const CCFont& font, const CCImage* face) {
    if (!face || face->h <= 0.0f) return font.advance;
    return face->w * faceScale(font, face) + 6.0f;
}

}  // namespace

const char* keyText(int action) { return action >= 0 && action < kActionCount ? kTexts[action].key : ""; }
const char* padMark(int action) { return action >= 0 && action < kActionCount ? kTexts[action].pad : ""; }

bool padShown(const CCGameApp& app) { return app.padPrompts(); }

float width(const CCFont& font, const char* text) {
    float w = 0.0f;
    for (const char* s = text; s && *s;) {
        CCImage* face = nullptr;
        if (const size_t len = markAt(s, face)) {
            w += faceWidth(font, face);
            s += len;
        } else {
            w += font.advance;
            ++s;
        }
    }
    return w;
}

void draw(CCFont& font, const char* text, float x, float y) {
    if (!text) return;
    // the plain runs go to the font a piece at a time, through a small buffer
    char run[128];
    size_t n = 0;
    auto flush = [&] {
        run[n] = '\0';
        if (n > 0) font.drawText(run, x, y);
        x += font.advance * static_cast<float>(n);
        n = 0;
    };
    for (const char* s = text; *s;) {
        CCImage* face = nullptr;
        if (const size_t len = markAt(s, face)) {
            flush();
            const float w = faceWidth(font, face);
            if (face) {
                const float scale = faceScale(font, face);
                GLRenderer::instance()->drawImage(face, x + w * 0.5f, y - static_cast<float>(font.size) * 0.5f, 0.0f,
                                                  scale, scale);
            }
            x += w;
            s += len;
            continue;
        }
        if (n + 1 >= sizeof run) flush();
        run[n++] = *s++;
    }
    flush();
}

}  // namespace prompts
