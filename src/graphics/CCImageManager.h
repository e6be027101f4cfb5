#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/CCImage.h"
#include "graphics/CCTexture.h"

// The registry of all art: textures by file path and frames by name. It reads texture
// atlases (an XML file naming one PNG and its frames), loads each PNG once and owns every
// texture and frame. Paths are plain names found in the data directory (absolute paths are
// used as they are); names and paths compare exactly.
class CCImageManager {
public:
    // The registry, empty on first use.
    static CCImageManager& instance();

    // Reads an atlas: loads its "imagePath" picture and registers one frame per child element
    // ("n", "x", "y", "w", "h"). False if the file cannot be read or has no "TextureAtlas".
    // `when` says when the picture's pixels are decoded (see GLRenderer::loadTexture).
    bool loadAtlas(const std::string& path, PixelLoad when = PixelLoad::Now);
    // The texture registered under the path, loading and registering it if needed;
    // nullptr when the picture cannot be loaded.
    CCTexture* loadTexture(const std::string& path, PixelLoad when = PixelLoad::Now);
    CCTexture* findTexture(const std::string& path) const;
    // The frame registered under the name; otherwise a new frame of the picture at `path`
    // with its anchor at its centre. The first definition of a name wins. nullptr when the
    // picture cannot be loaded.
    CCImage* addImage(const std::string& name, const std::string& path, float x, float y,
                      float w, float h);
    // Looked up without making a string: a name of any length costs no allocation in play.
    CCImage* findImage(std::string_view name) const;
    // Remove and destroy one frame / one texture; false when nothing has that name / path.
    // Frames still cut from a removed texture stay registered but draw nothing.
    bool removeImage(const std::string& name);
    bool removeTexture(const std::string& path);
    // Destroys every texture and frame.
    void clear();

    // Texels per game pixel of the set pictures are drawn from (see ArtSet.h): 1, the normal
    // set, until a large window asks for 2, the sharp set. Every texture already loaded takes
    // its pixels from the new set at its next bind; its frames are unchanged. A recording
    // renderer (headless runs) stays with the normal set. A sharp picture that is missing,
    // damaged or not twice its normal picture's size is reported by name and the normal one
    // drawn instead.
    void useTexelScale(int32_t scale);
    int32_t texelScale() const { return texelScale_; }

    size_t textureCount() const { return textures_.size(); }
    size_t imageCount() const { return images_.size(); }

    ~CCImageManager();

private:
    CCImageManager() = default;
    CCImageManager(const CCImageManager&) = delete;
    CCImageManager& operator=(const CCImageManager&) = delete;
    void release();  // deletes everything without touching the renderer
    // The file of the picture at `path` in the set in use, checked as far as its header: the
    // sharp set's when it is whole and twice the normal picture's size (`scale` 2), otherwise
    // the normal set's (`scale` 1, a failure reported once).
    std::string pictureFile(const std::string& path, int32_t& scale);
    // Gives a texture the size in game pixels of its picture of `scale` texels per game pixel.
    static void sizeInGamePixels(CCTexture& texture, int32_t scale);

    std::vector<CCTexture*> textures_;             // in load order, owned
    std::map<std::string, CCTexture*> textureIndex_;
    std::vector<CCImage*> images_;                 // in the order added, owned
    std::map<std::string, CCImage*, std::less<>> imageIndex_;
    std::set<std::string> reportedFailures_;       // pictures already reported as unloadable
    int32_t texelScale_ = 1;
};
