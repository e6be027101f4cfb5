#pragma once
#include <cstdint>
#include <string>

#include "graphics/CCImage.h"
#include "graphics/CCTexture.h"

// The one 2D renderer. Screen-centred space: origin at the centre of the client area, x to
// the right, y upward, one unit per pixel. Every quad goes into one client-side batch that
// reaches OpenGL as independent triangles when the texture or a drawing state changes, when
// the batch is full, and at the end of the frame. OpenGL 1.1 fixed function only.
class GLRenderer {
public:
    static constexpr int kBatchVertices = 2048;
    // A quad is six vertices; one more quad no longer fits once this many are held.
    static constexpr int kFlushAt = kBatchVertices - 6;

    // What one frame cost; reset by beginFrame2D.
    struct Counters {
        int32_t quads = 0;    // quads appended
        int32_t flushes = 0;  // flushes that sent at least one vertex
        int32_t binds = 0;    // textures actually bound
    };

    // Creates the renderer (once) and sets up the current GL context for a client area of
    // width x height pixels.
    static GLRenderer* create(int32_t width, int32_t height);
    // The renderer; made without a size if create was never called.
    static GLRenderer* instance();

    // Recording mode (headless runs, benchmarks): every operation does its bookkeeping (the
    // batch, the counters, the bound texture) but issues no GL call, so it needs no context;
    // textures are made from the PNG header alone, without decoding the picture. Set it
    // before create; switching it drops the bound texture.
    void setRecording(bool on);
    bool recording() const { return recording_; }

    // Where the game's picture lies in the window: a rectangle of the drawable (pixels from
    // its bottom-left corner) that the drawing space of width x height is scaled into. The
    // rest of the drawable is cleared black. Until it is called (and after create) the
    // picture fills a drawable of its own size. Where a texel would not cover a whole number
    // of window pixels (a scale that is not whole, or a sharp-set texture at an odd scale),
    // textures are filtered linearly even where nearest filtering is asked for, so art does
    // not break into uneven pixels.
    void placePicture(int32_t left, int32_t bottom, int32_t pictureWidth, int32_t pictureHeight,
                      int32_t drawableWidth, int32_t drawableHeight);
    // How a picture shown larger than its own size reaches the window. Window: every quad is
    // drawn at the window's size. Picture: the frame is drawn at the picture's own size in a
    // corner of the back buffer, copied into a texture and drawn scaled to its place in one
    // quad (far cheaper where a processor rasterises, softer to look at). Auto: Picture on a
    // software renderer, Window on a graphics card.
    enum class Scaling { Auto, Window, Picture };
    void setScaling(Scaling scaling) { scaling_ = scaling; }
    // "window" or "picture"; anything else (nothing included) is Auto.
    static Scaling scalingNamed(const char* name);
    // The scaling a run uses: the one named (the environment's, for a test or a measurement)
    // when it names one, else the player's choice (0 Auto, 1 Window, 2 Picture).
    static Scaling scalingChosen(const char* name, int32_t choice);
    // Whether frames are drawn at the picture's own size now (see Scaling): the placement
    // enlarges the picture and the mode or the renderer asks for it.
    bool drawsAtPictureSize() const;
    // Whether GL is rasterised by the processor (Mesa's llvmpipe or softpipe, or another
    // software renderer); false while recording.
    bool softwareRenderer() const { return software_; }

    // Clears the screen and sets the projection (the picture's place) and the drawing state.
    void beginFrame2D();
    // Ends a frame begun by beginFrame2D: a frame drawn at the picture's size is scaled into
    // its place in the window. Nothing else to do otherwise.
    void endFrame2D();
    // 0: additive (src alpha, one); 1: normal (src alpha, 1 - src alpha);
    // 2: (src alpha, dst alpha); any other: as 1. Flushes first.
    void setBlendMode(int32_t mode);
    // Per-vertex colours (the frames' tints) on or off. Flushes first.
    void setColorArray(bool on);
    // 0: lighting off; 1: white directional light 0 along +z, lighting on. Flushes first.
    void setLighting(int32_t mode);
    // Linear or nearest filtering, applied at the next bind; a change forces that rebind.
    void setTextureFilter(bool linear);
    // Binds the texture unless it is the one bound last (flushes when it binds).
    void bindTexture(CCTexture* texture);
    // One quad of `frame` with its anchor at (x, y), turned by `angle` radians
    // counter-clockwise and scaled. Frames without a texture draw nothing.
    void drawImage(CCImage* frame, float x, float y, float angle, float scaleX, float scaleY);
    // One quad of `frame` mapped onto four corners: P0 top-left, P1 top-right, P2
    // bottom-left, P3 bottom-right of the picture. Anchor, scale and flips play no part.
    void drawImageQuad(CCImage* frame, float x0, float y0, float x1, float y1, float x2,
                       float y2, float x3, float y3);
    // Sends the batch (if it holds anything) and flushes the GL command stream.
    void flush();
    // A new texture from a PNG file (absolute or relative to the working directory), or
    // nullptr with the reason in `error`. With PixelLoad::OnFirstDraw only the file's header
    // and chunks are checked now; the pixels are decoded and uploaded by the first bind, and
    // a picture whose data then turns out damaged is reported once and draws nothing.
    CCTexture* loadTexture(const std::string& path, std::string* error = nullptr,
                           PixelLoad when = PixelLoad::Now);

    // The batch as it stands (tests look at the vertices it holds).
    int32_t vertexCount() const { return vertexCount_; }
    const float* positions() const { return positions_; }
    const float* texCoords() const { return texCoords_; }
    const float* colors() const { return colors_; }
    const Counters& counters() const { return counters_; }

    int32_t boundTexture = -1;       // GL name bound last by bindTexture; -1: none known
    bool linearFilter = true;
    bool colorArrayEnabled = false;
    float width = 0.0f;
    float height = 0.0f;

private:
    GLRenderer() = default;
    void setUp(int32_t width, int32_t height);
    void appendVertex(float px, float py, float s, float t, const CCImage& frame);
    CCTexture* recordTexture(const std::string& path, std::string* error);
    CCTexture* deferTexture(const std::string& path, std::string* error);
    // Uploads the pixels of the bound texture's pending picture.
    void uploadPending(CCTexture& texture);
    // The GL-side limit on a side, as an error text for a picture beyond it (empty: fits).
    static std::string sizeProblem(uint32_t width, uint32_t height);

    float positions_[kBatchVertices * 2] = {};
    float texCoords_[kBatchVertices * 2] = {};
    float colors_[kBatchVertices * 4] = {};
    int32_t vertexCount_ = 0;
    Counters counters_;
    bool recording_ = false;
    uint32_t nextRecordedName_ = 1;  // texture names handed out while recording
    struct Placement {
        int32_t left = 0, bottom = 0, width = 0, height = 0, drawableWidth = 0, drawableHeight = 0;
    };
    Placement place_;
    Scaling scaling_ = Scaling::Auto;
    bool software_ = false;
    bool atPictureSize_ = false;   // the frame under way is drawn at the picture's own size
    uint32_t pictureTexture_ = 0;  // the frame's copy when it is (GL name; 0: none yet)
    int32_t pictureTextureWidth_ = 0, pictureTextureHeight_ = 0;
    bool wholeScale_ = true;  // the picture is scaled by a whole number (nearest filtering keeps)
    int32_t wholeFactor_ = 1;  // that number (0 when the scale is not whole)
};
