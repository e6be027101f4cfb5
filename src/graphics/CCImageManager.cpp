#include "graphics/CCImageManager.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "graphics/ArtSet.h"
#include "graphics/GLRenderer.h"
#include "graphics/PngSize.h"
#include "platform/DataDir.h"
#include "platform/MessageBox.h"
#include "platform/PlainFile.h"

namespace {

// A number attribute of a frame; missing, unreadable or non-finite values count as 0, and
// so do values too large for a float (converting those would be undefined).
float numberAttribute(const TiXmlElement* element, const char* name) {
    double value = 0.0;
    if (element->QueryDoubleAttribute(name, &value) != TIXML_SUCCESS || !std::isfinite(value) ||
        std::fabs(value) > std::numeric_limits<float>::max())
        return 0.0f;
    return static_cast<float>(value);
}

void report(const std::string& text) {
    platform::messageBox(text, "Error", platform::BoxIcon::Error);
}

}  // namespace

CCImageManager& CCImageManager::instance() {
    static CCImageManager registry;
    return registry;
}

CCImageManager::~CCImageManager() {
    // The process is ending: the GL context may already be gone, so the GL objects are left
    // to the driver and only the records are released.
    for (CCTexture* texture : textures_) texture->glName = 0;
    release();
}

void CCImageManager::release() {
    for (CCImage* image : images_) delete image;
    for (CCTexture* texture : textures_) delete texture;
    images_.clear();
    textures_.clear();
    imageIndex_.clear();
    textureIndex_.clear();
    reportedFailures_.clear();
}

bool CCImageManager::loadAtlas(const std::string& path, PixelLoad when) {
    const std::string file = platform::dataPath(path);
    // Only a plain file is read: the XML reader sizes its buffer from the end offset of
    // whatever it opens (absurd for a folder or a device), and a named pipe would block.
    std::string why;
    platform::PlainFileStatus status;
    std::FILE* stream = platform::openPlainStream(file.c_str(), why, &status);
    if (!stream) {
        report("Cannot read the texture atlas " + file + ": " +
               (status == platform::PlainFileStatus::NotPlain ? "it is not a file." : why));
        return false;
    }
    // The text is read here and handed to the parser with a tail of zero bytes: on some
    // damaged files the XML reader looks a few bytes past the end of its text (a truncated
    // multi-byte character before an entity), and the tail keeps those reads inside the block.
    std::string text;
    char chunk[4096];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, stream)) > 0) text.append(chunk, got);
    const bool readFailed = std::ferror(stream) != 0;
    std::fclose(stream);
    if (readFailed) {
        report("Cannot read the texture atlas " + file + ": read error.");
        return false;
    }
    constexpr size_t kParserSlack = 16;
    text.append(kParserSlack, '\0');
    TiXmlDocument document(file.c_str());
    document.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    if (document.Error()) {
        report("Cannot read the texture atlas " + file + ": " + document.ErrorDesc());
        return false;
    }
    const TiXmlElement* root = document.FirstChildElement("TextureAtlas");
    if (!root) {
        report("The texture atlas " + file + " has no TextureAtlas element.");
        return false;
    }
    const char* imagePath = root->Attribute("imagePath");
    if (!imagePath) {
        // Nothing to cut the frames from: the atlas is skipped.
        report("The texture atlas " + file + " names no imagePath.");
        return true;
    }
    loadTexture(imagePath, when);
    for (const TiXmlElement* child = root->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        const char* name = child->Attribute("n");
        if (!name) continue;  // a frame without a name cannot be found: skipped
        addImage(name, imagePath, numberAttribute(child, "x"), numberAttribute(child, "y"),
                 numberAttribute(child, "w"), numberAttribute(child, "h"));
    }
    return true;
}

std::string CCImageManager::pictureFile(const std::string& path, int32_t& scale) {
    const std::string normal = platform::dataPath(path);
    scale = 1;
    if (texelScale_ == 1) return normal;
    const std::string sharp = platform::dataPath(artset::picturePath(path, texelScale_));
    uint32_t w = 0, h = 0, sw = 0, sh = 0;
    std::string why;
    if (png_file::readSize(normal, w, h, why) && png_file::readSize(sharp, sw, sh, why)) {
        if (sw == w * static_cast<uint32_t>(texelScale_) && sh == h * static_cast<uint32_t>(texelScale_)) {
            scale = texelScale_;
            return sharp;
        }
        why = "it is " + std::to_string(sw) + "x" + std::to_string(sh) + ", not " + std::to_string(texelScale_) +
              " times the " + std::to_string(w) + "x" + std::to_string(h) + " of " + normal;
    }
    if (reportedFailures_.insert(sharp).second)
        report("Cannot use the sharp picture " + sharp + ": " + why + ". The picture " + normal + " is drawn instead.");
    return normal;
}

void CCImageManager::sizeInGamePixels(CCTexture& texture, int32_t scale) {
    texture.texelScale = scale;
    texture.textureWidth = texture.imageWidth / static_cast<float>(scale);
    texture.textureHeight = texture.imageHeight / static_cast<float>(scale);
}

void CCImageManager::useTexelScale(int32_t scale) {
    if (GLRenderer::instance()->recording()) scale = 1;
    if (scale == texelScale_) return;
    texelScale_ = scale;
    GLRenderer* renderer = GLRenderer::instance();
    renderer->flush();  // queued quads were cut from the pixels being replaced
    for (const auto& [path, texture] : textureIndex_) {
        if (texture->glName == 0) continue;
        int32_t got = 1;
        texture->pendingPicture = pictureFile(path, got);
        texture->fallbackPicture = got > 1 ? platform::dataPath(path) : std::string();
        texture->texelScale = got;
        texture->imageWidth = texture->textureWidth * static_cast<float>(got);
        texture->imageHeight = texture->textureHeight * static_cast<float>(got);
        if (renderer->boundTexture == static_cast<int32_t>(texture->glName)) renderer->boundTexture = -1;
    }
}

CCTexture* CCImageManager::loadTexture(const std::string& path, PixelLoad when) {
    if (CCTexture* known = findTexture(path)) return known;
    int32_t scale = 1;
    std::string file = pictureFile(path, scale);
    std::string error;
    CCTexture* texture = GLRenderer::instance()->loadTexture(file, &error, when);
    if (!texture && scale > 1) {
        // The sharp picture passed its header check but not its decoding.
        report("Cannot load the sharp picture " + file + ": " + error + ". The picture " + platform::dataPath(path) +
               " is drawn instead.");
        scale = 1;
        file = platform::dataPath(path);
        texture = GLRenderer::instance()->loadTexture(file, &error, when);
    }
    if (texture) {
        sizeInGamePixels(*texture, scale);
        if (scale > 1 && !texture->pendingPicture.empty()) texture->fallbackPicture = platform::dataPath(path);
    }
    if (!texture) {
        // Every frame of a broken picture retries the load; the player hears about it once.
        if (reportedFailures_.insert(path).second)
            report("Cannot load the picture " + file + ": " + error);
        return nullptr;
    }
    textures_.push_back(texture);
    textureIndex_[path] = texture;
    return texture;
}

CCTexture* CCImageManager::findTexture(const std::string& path) const {
    const auto it = textureIndex_.find(path);
    return it == textureIndex_.end() ? nullptr : it->second;
}

CCImage* CCImageManager::addImage(const std::string& name, const std::string& path, float x,
                                  float y, float w, float h) {
    if (CCImage* known = findImage(name)) return known;  // the first definition wins
    CCTexture* texture = loadTexture(path);
    if (!texture) return nullptr;
    auto* image = new CCImage(texture, x, y, w, h);
    images_.push_back(image);
    image->centreAnchor();
    imageIndex_[name] = image;
    return image;
}

CCImage* CCImageManager::findImage(std::string_view name) const {
    const auto it = imageIndex_.find(name);
    return it == imageIndex_.end() ? nullptr : it->second;
}

bool CCImageManager::removeImage(const std::string& name) {
    const auto it = imageIndex_.find(name);
    if (it == imageIndex_.end()) return false;
    CCImage* image = it->second;
    imageIndex_.erase(it);
    images_.erase(std::find(images_.begin(), images_.end(), image));
    delete image;
    return true;
}

bool CCImageManager::removeTexture(const std::string& path) {
    const auto it = textureIndex_.find(path);
    if (it == textureIndex_.end()) return false;
    CCTexture* texture = it->second;
    textureIndex_.erase(it);
    textures_.erase(std::find(textures_.begin(), textures_.end(), texture));
    // A later texture may get the same GL name; the renderer must not take it as bound.
    GLRenderer* renderer = GLRenderer::instance();
    if (renderer->boundTexture == static_cast<int32_t>(texture->glName)) {
        renderer->flush();
        renderer->boundTexture = -1;
    }
    // A frame left behind on this texture draws nothing rather than reading a freed texture.
    for (CCImage* image : images_)
        if (image->texture == texture) image->texture = nullptr;
    delete texture;
    return true;
}

void CCImageManager::clear() {
    GLRenderer* renderer = GLRenderer::instance();
    renderer->flush();  // queued quads still refer to these textures
    release();
    renderer->boundTexture = -1;
}
