/*
 * Batches textured quads into triangle arrays for fixed-function OpenGL, and loads textures from
 * PNG files. A lazily created single instance holds all the state. setUp prepares a context, and
 * beginFrame2D sets an orthographic projection centred on the picture. drawImage and drawImageQuad
 * append six vertices per quad, and flush issues one draw call when the texture, blend, colour or
 * lighting state changes or the batch fills. boundTexture caches the last bind and is reset to -1
 * wherever the binding or filter changes behind it. In recording mode no GL call is made and
 * textures are sized from PNG headers alone.
 */
#include "graphics/GLRenderer.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "graphics/PixelPrefetch.h"
#include "graphics/PngFile.h"
#include "graphics/PngSize.h"
#include "platform/MessageBox.h"

namespace {
GLRenderer* gRenderer = nullptr;
}

// create both makes the instance and configures it for a context. instance only makes it, so
// viewport and projection exist only after create.
GLRenderer* GLRenderer::create(int32_t w, int32_t h) {
    if (!gRenderer) gRenderer = new GLRenderer();
    gRenderer->setUp(w, h);
    return gRenderer;
}

GLRenderer* GLRenderer::instance() {
    if (!gRenderer) gRenderer = new GLRenderer();
    return gRenderer;
}

// A bind cached in the other mode means nothing in this one, so the next bind is reissued.
void GLRenderer::setRecording(bool on) {
    recording_ = on;
    boundTexture = -1;
}

void GLRenderer::setUp(int32_t w, int32_t h) {
    width = static_cast<float>(w);
    height = static_cast<float>(h);
    boundTexture = -1;
    linearFilter = true;
    colorArrayEnabled = false;
    vertexCount_ = 0;
    // Until placePicture is called, the picture fills the drawable one to one.
    place_ = Placement{0, 0, w, h, w, h};
    wholeScale_ = true;
    wholeFactor_ = 1;
    // A recording renderer keeps its book-keeping but makes no GL call, so it runs without a
    // context.
    if (recording_) return;

    glViewport(0, 0, w, h);
    glScissor(0, 0, w, h);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glShadeModel(GL_SMOOTH);
    glDisable(GL_DITHER);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);

    // The two arrays every quad uses stay on for the life of the context.
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);

    glEnable(GL_TEXTURE_2D);
    glEnable(GL_ALPHA_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);

    // A processor-rasterised GL draws a scaled picture at its own size (see Scaling).
    const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string renderer = name ? name : "";
    // This is a substring match on the GL_RENDERER string. A null string counts as hardware.
    software_ = renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos ||
                renderer.find("Software Rasterizer") != std::string::npos || renderer.find("SWR") != std::string::npos;
    // Texture names from an earlier context do not exist in this one, so the copy is recreated in
    // endFrame2D.
    pictureTexture_ = 0;  // a new context holds no copy
    pictureTextureWidth_ = pictureTextureHeight_ = 0;

    // A 60-degree perspective until the first 2D frame replaces it.
    const double aspect = h > 0 ? static_cast<double>(w) / h : 1.0;
    // This is half the near-plane height for a 60-degree vertical view: tan 30° × 0.1 ≈ 0.0577. A
    // 16:9 window widens it to ±0.1026.
    const double t = std::tan(30.0 * std::numbers::pi / 180.0) * 0.1;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-t * aspect, t * aspect, -t, t, 0.1, 1000.0);
    glMatrixMode(GL_MODELVIEW);
}

void GLRenderer::placePicture(int32_t left, int32_t bottom, int32_t pw, int32_t ph, int32_t dw, int32_t dh) {
    place_ = Placement{left, bottom, pw, ph, dw, dh};
    // The scale is whole only for an exact integer multiple. A 320x240 picture placed at 960x720
    // gives factor 3. At 800x600 the ratio is 2.5, since 2 × 320 ≠ 800, so the factor is 0.
    const bool whole = width > 0 && height > 0 && static_cast<int32_t>(pw / width) * width == pw &&
                       static_cast<int32_t>(ph / height) * height == ph;
    const int32_t factor = whole && width > 0 ? static_cast<int32_t>(pw / width) : 0;
    if (whole != wholeScale_ || factor != wholeFactor_) boundTexture = -1;  // the next bind applies the filter anew
    wholeScale_ = whole;
    wholeFactor_ = factor;
}

GLRenderer::Scaling GLRenderer::scalingNamed(const char* name) {
    const std::string n = name ? name : "";
    // A null or unknown name means Auto.
    return n == "window" ? Scaling::Window : n == "picture" ? Scaling::Picture : Scaling::Auto;
}

GLRenderer::Scaling GLRenderer::scalingChosen(const char* name, int32_t choice) {
    const Scaling named = scalingNamed(name);
    if (named != Scaling::Auto) return named;
    // A name other than Auto overrides the numeric choice. Choice 1 gives Window, 2 gives Picture,
    // and any other value Auto.
    return choice == 1 ? Scaling::Window : choice == 2 ? Scaling::Picture : Scaling::Auto;
}

bool GLRenderer::drawsAtPictureSize() const {
    // Window never draws at picture size, and Auto does so only on a software GL.
    if (recording_ || scaling_ == Scaling::Window || (scaling_ == Scaling::Auto && !software_)) return false;
    const int32_t pw = static_cast<int32_t>(width), ph = static_cast<int32_t>(height);
    // Only an enlarged picture gains, and the picture must fit the back buffer's corner.
    return place_.width > pw && place_.height > ph && place_.drawableWidth >= pw && place_.drawableHeight >= ph;
}

void GLRenderer::beginFrame2D() {
    // Counters are reset every frame, including while recording.
    counters_ = Counters{};
    if (recording_) return;
    atPictureSize_ = drawsAtPictureSize();
    if (atPictureSize_) {
        // The frame goes to the back buffer's lower-left corner at the picture's own size.
        const GLsizei pw = static_cast<GLsizei>(width), ph = static_cast<GLsizei>(height);
        // The picture is drawn into the back buffer's lower-left corner at its own size.
        // endFrame2D copies it from there.
        glViewport(0, 0, pw, ph);
        glScissor(0, 0, pw, ph);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
    } else {
        // The whole drawable is cleared (the bars stay black), then drawing is held to the picture.
        glViewport(0, 0, place_.drawableWidth, place_.drawableHeight);
        glScissor(0, 0, place_.drawableWidth, place_.drawableHeight);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        // The drawable is cleared first, so the bars stay black. The viewport then maps the
        // picture onto its placed rectangle.
        glViewport(place_.left, place_.bottom, place_.width, place_.height);
        glScissor(place_.left, place_.bottom, place_.width, place_.height);
    }

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The origin is at the picture's centre with y up, so a 640x480 picture spans x −320..320 and
    // y −240..240.
    glOrtho(-width / 2.0, width / 2.0, -height / 2.0, height / 2.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    glEnable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.0f);  // fully transparent texels are discarded
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisableClientState(GL_NORMAL_ARRAY);
}

void GLRenderer::endFrame2D() {
    if (recording_ || !atPictureSize_) return;
    atPictureSize_ = false;
    flush();
    const GLsizei pw = static_cast<GLsizei>(width), ph = static_cast<GLsizei>(height);
    // The copy texture is created once per context, because setUp zeroes its name.
    if (pictureTexture_ == 0) {
        GLuint name = 0;
        glGenTextures(1, &name);
        pictureTexture_ = name;
    }
    glBindTexture(GL_TEXTURE_2D, pictureTexture_);
    boundTexture = -1;  // bound behind the batch's back
    // Storage is reallocated only when the picture size changes. Each frame refills it with
    // glCopyTexSubImage2D.
    if (pictureTextureWidth_ != pw || pictureTextureHeight_ != ph) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, pw, ph, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
        pictureTextureWidth_ = pw;
        pictureTextureHeight_ = ph;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    // This copies the lower-left pw x ph region of the back buffer, where beginFrame2D drew the
    // picture.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, pw, ph);

    // The window: black bars (only they are cleared: the quad covers the rest), and the
    // picture in its place as one opaque quad.
    const Placement& p = place_;
    // These are the left, right, bottom and top strips around the placed picture, as x, y, width,
    // height. A 1280-wide picture at left 320 in a 1920 drawable gives a right strip at x 1600,
    // 320 wide.
    const int32_t bars[4][4] = {{0, 0, p.left, p.drawableHeight},
                                {p.left + p.width, 0, p.drawableWidth - p.left - p.width, p.drawableHeight},
                                {p.left, 0, p.width, p.bottom},
                                {p.left, p.bottom + p.height, p.width, p.drawableHeight - p.bottom - p.height}};
    for (const auto& b : bars) {
        // A strip with no width or height is skipped, as happens when the picture reaches that
        // edge.
        if (b[2] <= 0 || b[3] <= 0) continue;
        glScissor(b[0], b[1], b[2], b[3]);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glViewport(place_.left, place_.bottom, place_.width, place_.height);
    glScissor(place_.left, place_.bottom, place_.width, place_.height);
    // The copy is opaque: with blending and the alpha test off, every texel replaces its pixel.
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_LIGHTING);
    glDisableClientState(GL_COLOR_ARRAY);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    const float hw = width / 2.0f, hh = height / 2.0f;
    // The copy's first row is the picture's bottom row.
    const float s[4] = {0, 1, 0, 1}, t[4] = {1, 1, 0, 0};
    const float x[4] = {-hw, hw, -hw, hw}, y[4] = {hh, hh, -hh, -hh};
    // These are the same two triangles, 0-1-2 and 3-2-1, that drawImage emits.
    const int order[6] = {0, 1, 2, 3, 2, 1};
    for (int i = 0; i < 6; ++i) {
        positions_[i * 2] = x[order[i]];
        positions_[i * 2 + 1] = y[order[i]];
        texCoords_[i * 2] = s[order[i]];
        texCoords_[i * 2 + 1] = t[order[i]];
    }
    // The batch arrays are reused here, which is possible because the flush above left them empty.
    glVertexPointer(2, GL_FLOAT, 0, positions_);
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords_);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    ++counters_.quads;
    // The drawing state as a frame leaves it.
    glEnable(GL_BLEND);
    glEnable(GL_ALPHA_TEST);
    // The colour array is turned back on only if setColorArray had it on.
    if (colorArrayEnabled) glEnableClientState(GL_COLOR_ARRAY);
    glFlush();
}

void GLRenderer::setBlendMode(int32_t mode) {
    // Quads already queued must be drawn under the old mode, so the batch is flushed before the
    // switch. The same holds in setColorArray and setLighting.
    flush();
    if (recording_) return;
    switch (mode) {
        // Mode 0 blends additively and mode 2 weights by destination alpha. Any other mode uses
        // ordinary alpha blending.
        case 0: glBlendFunc(GL_SRC_ALPHA, GL_ONE); break;
        case 2: glBlendFunc(GL_SRC_ALPHA, GL_DST_ALPHA); break;
        default: glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); break;
    }
}

void GLRenderer::setColorArray(bool on) {
    flush();
    colorArrayEnabled = on;
    if (recording_) return;
    if (on)
        glEnableClientState(GL_COLOR_ARRAY);
    else
        glDisableClientState(GL_COLOR_ARRAY);
}

void GLRenderer::setLighting(int32_t mode) {
    flush();
    if (recording_) return;
    // Modes other than 0 and 1 leave lighting as it is.
    if (mode == 0) {
        glDisable(GL_LIGHTING);
    } else if (mode == 1) {
        // A w of 0 makes LIGHT0 a directional light shining from +z.
        static const GLfloat position[4] = {0.0f, 0.0f, 1.0f, 0.0f};
        static const GLfloat white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        glLightfv(GL_LIGHT0, GL_POSITION, position);
        glLightfv(GL_LIGHT0, GL_AMBIENT, white);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
        glLightfv(GL_LIGHT0, GL_SPECULAR, white);
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
    }
}

void GLRenderer::setTextureFilter(bool linear) {
    if (linear == linearFilter) return;
    linearFilter = linear;
    boundTexture = -1;  // the next bind applies the new filter
}

void GLRenderer::bindTexture(CCTexture* texture) {
    // A null texture, or the GL name already bound, does nothing. This is why removal and reloads
    // reset boundTexture: a reused name would otherwise count as bound.
    if (!texture || static_cast<int32_t>(texture->glName) == boundTexture) return;
    // The queued vertices belong to the previous texture and must be drawn before it is switched.
    flush();
    boundTexture = static_cast<int32_t>(texture->glName);
    ++counters_.binds;
    if (recording_) return;
    glBindTexture(GL_TEXTURE_2D, texture->glName);
    // Deferred pixels are decoded on the first bind. The texture is bound by then, so the upload
    // lands in it.
    if (!texture->pendingPicture.empty()) uploadPending(*texture);
    // Nearest filtering only where every texel covers a whole number of window pixels.
    const bool wholeTexels = wholeScale_ && wholeFactor_ % std::max(1, texture->texelScale) == 0;
    const GLint filter = linearFilter || !wholeTexels ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

inline void GLRenderer::appendVertex(float px, float py, float s, float t, const CCImage& frame) {
    // Callers keep the room: drawImage and drawImageQuad flush at kFlushAt before appending their
    // six vertices.
    const int32_t i = vertexCount_++;
    positions_[i * 2] = px;
    positions_[i * 2 + 1] = py;
    texCoords_[i * 2] = s;
    texCoords_[i * 2 + 1] = t;
    // With the colour array off, no colours are written and GL uses the current colour instead.
    if (colorArrayEnabled) {
        float* c = colors_ + i * 4;
        c[0] = frame.r;
        c[1] = frame.g;
        c[2] = frame.b;
        c[3] = frame.a;
    }
}

void GLRenderer::drawImage(CCImage* frame, float x, float y, float angle, float scaleX,
                           float scaleY) {
    // A frame whose texture was removed has a null texture and draws nothing.
    if (!frame || !frame->texture) return;
    bindTexture(frame->texture);

    const float w = frame->w * scaleX;
    const float h = frame->h * scaleY;
    // The anchor is in frame pixels with y down. A 32x16 frame anchored at (16, 8) and drawn at
    // (100, 50) spans x 84..116 and y 58 down to 42.
    const float left = x - frame->anchorX * scaleX;
    const float top = y + frame->anchorY * scaleY;
    float cx[4] = {left, left + w, left, left + w};
    float cy[4] = {top, top, top - h, top - h};
    // Each corner is rotated about the draw point (x, y), counter-clockwise for a positive angle
    // in this y-up space.
    if (angle != 0.0f) {
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        for (int k = 0; k < 4; ++k) {
            const float dx = cx[k] - x;
            const float dy = cy[k] - y;
            cx[k] = dx * c - dy * s + x;
            cy[k] = dx * s + dy * c + y;
        }
    }
    float s0 = frame->s0, s1 = frame->s1, t0 = frame->t0, t1 = frame->t1;
    // Mirroring swaps texture coordinates rather than corners, so the placement and rotation stay
    // the same.
    if (frame->flipX) std::swap(s0, s1);
    if (frame->flipY) std::swap(t0, t1);

    if (vertexCount_ >= kFlushAt) flush();
    // Corners 0 to 3 are top-left, top-right, bottom-left and bottom-right, emitted as triangles
    // 0-1-2 and 3-2-1.
    appendVertex(cx[0], cy[0], s0, t0, *frame);
    appendVertex(cx[1], cy[1], s1, t0, *frame);
    appendVertex(cx[2], cy[2], s0, t1, *frame);
    appendVertex(cx[3], cy[3], s1, t1, *frame);
    appendVertex(cx[2], cy[2], s0, t1, *frame);
    appendVertex(cx[1], cy[1], s1, t0, *frame);
    ++counters_.quads;
}

void GLRenderer::drawImageQuad(CCImage* frame, float x0, float y0, float x1, float y1,
                               float x2, float y2, float x3, float y3) {
    if (!frame || !frame->texture) return;
    bindTexture(frame->texture);
    if (vertexCount_ >= kFlushAt) flush();
    // The corners come in drawImage's order, but the flip flags are not applied here.
    const float s0 = frame->s0, s1 = frame->s1, t0 = frame->t0, t1 = frame->t1;
    appendVertex(x0, y0, s0, t0, *frame);
    appendVertex(x1, y1, s1, t0, *frame);
    appendVertex(x2, y2, s0, t1, *frame);
    appendVertex(x3, y3, s1, t1, *frame);
    appendVertex(x2, y2, s0, t1, *frame);
    appendVertex(x1, y1, s1, t0, *frame);
    ++counters_.quads;
}

void GLRenderer::flush() {
    // While recording, a flush is counted only when vertices were queued, and they are simply
    // dropped.
    if (recording_) {
        if (vertexCount_ > 0) ++counters_.flushes;
        vertexCount_ = 0;
        return;
    }
    if (vertexCount_ > 0) {
        glVertexPointer(2, GL_FLOAT, 0, positions_);
        glTexCoordPointer(2, GL_FLOAT, 0, texCoords_);
        if (colorArrayEnabled) glColorPointer(4, GL_FLOAT, 0, colors_);
        glDrawArrays(GL_TRIANGLES, 0, vertexCount_);
        vertexCount_ = 0;
        ++counters_.flushes;
    }
    // glFlush runs even for an empty batch, so every state change pushes pending GL commands.
    glFlush();
}

CCTexture* GLRenderer::recordTexture(const std::string& path, std::string* error) {
    uint32_t w = 0, h = 0;
    std::string why;
    if (!png_file::readSize(path, w, h, why)) {
        if (error) *error = why;
        return nullptr;
    }
    // Recorded names count up from nextRecordedName_ and never reach GL. Setting recorded keeps
    // the destructor from deleting them.
    auto* texture = new CCTexture(nextRecordedName_++, static_cast<float>(w), static_cast<float>(h));
    texture->recorded = true;
    return texture;
}

std::string GLRenderer::sizeProblem(uint32_t w, uint32_t h) {
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    // A zero answer from the query skips the check.
    if (maxSide > 0 && (w > static_cast<uint32_t>(maxSide) || h > static_cast<uint32_t>(maxSide)))
        return "picture of " + std::to_string(w) + "x" + std::to_string(h) +
               " is larger than the graphics driver allows";
    return {};
}

// The name is made now and the texture object the first time it is bound; until then the
// texture is known by the size its header gives.
CCTexture* GLRenderer::deferTexture(const std::string& path, std::string* error) {
    uint32_t w = 0, h = 0;
    std::string why;
    // why is assigned inside the condition. A readable header with an allowed size leaves it
    // empty.
    if (!png_file::readSize(path, w, h, why) || !(why = sizeProblem(w, h)).empty()) {
        if (error) *error = why;
        return nullptr;
    }
    GLuint name = 0;
    // Only the name exists now. glTexImage2D waits for uploadPending, called from bindTexture.
    glGenTextures(1, &name);
    auto* texture = new CCTexture(name, static_cast<float>(w), static_cast<float>(h));
    texture->pendingPicture = path;
    return texture;
}

void GLRenderer::uploadPending(CCTexture& texture) {
    std::string path = std::move(texture.pendingPicture);
    // A moved-from string is valid but unspecified, so it is cleared. A failure below then never
    // retries the decode on a later bind.
    texture.pendingPicture.clear();
    png_file::Pixels pixels;
    std::string why;
    bool decoded = false;
    // When take returns false there is no prefetched result, and the file is decoded here instead.
    if (!pixelprefetch::take(path, pixels, decoded, why)) decoded = png_file::read(path, pixels, why);
    if (decoded) why = sizeProblem(pixels.width, pixels.height);
    if (!why.empty() && !texture.fallbackPicture.empty()) {
        // A damaged sharp picture: the normal one is drawn instead, its frames unchanged.
        platform::messageBox("Cannot load the sharp picture " + path + ": " + why + ". The picture " +
                                 texture.fallbackPicture + " is drawn instead.",
                             "Error", platform::BoxIcon::Error);
        path = std::move(texture.fallbackPicture);
        // The normal picture has one texel per game pixel. textureWidth and textureHeight are
        // untouched, so the frames' coordinates still hold.
        texture.texelScale = 1;
        why.clear();
        if (png_file::read(path, pixels, why)) why = sizeProblem(pixels.width, pixels.height);
    }
    // It is cleared in either case, so a fallback is tried at most once.
    texture.fallbackPicture.clear();
    // At most 8 leftover errors are drained, so the check after the upload sees only its own.
    for (int pending = 0; pending < 8 && glGetError() != GL_NO_ERROR; ++pending) continue;
    if (why.empty()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(pixels.width),
                     static_cast<GLsizei>(pixels.height), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.rgba.data());
        if (glGetError() == GL_NO_ERROR) return;
        why = "the graphics driver refused the picture";
    }
    // One clear texel: the texture's frames draw nothing (the alpha test drops them).
    static const uint8_t kClear[4] = {0, 0, 0, 0};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, kClear);
    platform::messageBox("Cannot load the picture " + path + ": " + why, "Error", platform::BoxIcon::Error);
}

CCTexture* GLRenderer::loadTexture(const std::string& path, std::string* error, PixelLoad when) {
    if (recording_) return recordTexture(path, error);
    if (when == PixelLoad::OnFirstDraw) return deferTexture(path, error);
    png_file::Pixels pixels;
    std::string why;
    bool decoded = false;
    if (!pixelprefetch::take(path, pixels, decoded, why)) decoded = png_file::read(path, pixels, why);
    // why holds either the decoder's message or sizeProblem's, and becomes the caller's error.
    if (!decoded || !(why = sizeProblem(pixels.width, pixels.height)).empty()) {
        if (error) *error = why;
        return nullptr;
    }
    // Errors left by earlier calls must not be taken for the upload's own.
    for (int pending = 0; pending < 8 && glGetError() != GL_NO_ERROR; ++pending) continue;
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(pixels.width),
                 static_cast<GLsizei>(pixels.height), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.rgba.data());
    // The upload bound a texture behind the renderer's back.
    boundTexture = -1;
    if (glGetError() != GL_NO_ERROR) {
        // The refused texture's name is released before failing.
        glDeleteTextures(1, &name);
        if (error) *error = "the graphics driver refused the picture";
        return nullptr;
    }
    // Here the sizes are in picture pixels. CCImageManager divides them down for sharp pictures.
    return new CCTexture(name, static_cast<float>(pixels.width),
                         static_cast<float>(pixels.height));
}
