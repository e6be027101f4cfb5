#include "graphics/PngFile.h"

#include <png.h>

#include <sys/stat.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "platform/PlainFile.h"

namespace png_file {
namespace {

// Pictures larger than this on a side are refused before anything is allocated.
constexpr uint32_t kMaxSide = 16384;

// Everything the decoder touches after setjmp lives here, in memory the long jump cannot
// roll back, and nothing in the protected function has a destructor to skip. The pixels are
// decoded straight into the caller's block.
struct Decode {
    FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    PixelBytes* pixels = nullptr;
    png_bytep* rows = nullptr;
    uint32_t width = 0;
    uint32_t height = 0;
    uint64_t fileSize = 0;
    char error[200] = {};
};

void onError(png_structp png, png_const_charp message) {
    auto* d = static_cast<Decode*>(png_get_error_ptr(png));
    std::snprintf(d->error, sizeof d->error, "%s", message ? message : "decoding failed");
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

bool sizeBlock(PixelBytes& block, size_t bytes) {
    try {
        block.resize(bytes);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool decode(Decode& d) {
    if (setjmp(png_jmpbuf(d.png))) return false;

    png_init_io(d.png, d.file);
#ifdef PNG_IGNORE_ADLER32
    // The CRC of every chunk is still checked, and it covers all the compressed data: the
    // second checksum, over the inflated bytes, would only cost time.
    png_set_option(d.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_read_info(d.png, d.info);
    const uint32_t width = png_get_image_width(d.png, d.info);
    const uint32_t height = png_get_image_height(d.png, d.info);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        std::snprintf(d.error, sizeof d.error, "unsupported picture size %ux%u", width, height);
        return false;
    }

    // Deflate packs at most about 1032 bytes into one, so a file smaller than its picture's
    // rows at that ratio is cut short: say so before the pixels' block is made, which for a
    // header promising 16384 x 16384 would be a gigabyte.
    const uint64_t storedRow =
        (static_cast<uint64_t>(width) * png_get_bit_depth(d.png, d.info) * png_get_channels(d.png, d.info) + 7) / 8 + 1;
    if (d.fileSize * 1032 < storedRow * height) {
        std::snprintf(d.error, sizeof d.error, "file cut short");
        return false;
    }

    // Whatever the file holds comes out as four 8-bit channels: palettes and small grey
    // samples are expanded, a transparency chunk becomes alpha, 16-bit samples are reduced,
    // grey becomes RGB and a picture without alpha gets an opaque one.
    const int colorType = png_get_color_type(d.png, d.info);
    png_set_expand(d.png);
    png_set_strip_16(d.png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(d.png);
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(d.png, d.info, PNG_INFO_tRNS))
        png_set_add_alpha(d.png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(d.png);
    png_read_update_info(d.png, d.info);

    if (png_get_bit_depth(d.png, d.info) != 8 || png_get_channels(d.png, d.info) != 4 ||
        png_get_rowbytes(d.png, d.info) != static_cast<size_t>(width) * 4) {
        std::snprintf(d.error, sizeof d.error, "pixel layout cannot be read as RGBA");
        return false;
    }

    const size_t rowBytes = static_cast<size_t>(width) * 4;
    d.rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * height));
    if (!d.rows || !sizeBlock(*d.pixels, rowBytes * height)) {
        std::snprintf(d.error, sizeof d.error, "out of memory");
        return false;
    }
    // Row 0, the top of the picture, comes first in the block.
    for (uint32_t row = 0; row < height; ++row) d.rows[row] = d.pixels->data() + rowBytes * row;
    png_read_image(d.png, d.rows);
    png_read_end(d.png, nullptr);
    d.width = width;
    d.height = height;
    return true;
}

}  // namespace

bool read(const std::string& path, Pixels& out, std::string& error) {
    // Only a plain file is opened: a named pipe in its place would block the game forever.
    Decode d;
    d.pixels = &out.rgba;
    std::string why;
    platform::PlainFileStatus status;
    d.file = platform::openPlainStream(path.c_str(), why, &status);
    if (!d.file) {
        error = status == platform::PlainFileStatus::NotPlain ? why : "cannot open the file: " + why;
        return false;
    }
    struct stat st {};
    if (::fstat(::fileno(d.file), &st) == 0) d.fileSize = static_cast<uint64_t>(st.st_size);
    png_byte signature[8] = {};
    bool ok = std::fread(signature, 1, sizeof signature, d.file) == sizeof signature &&
              png_sig_cmp(signature, 0, sizeof signature) == 0;
    if (!ok) {
        error = "not a PNG file";
    } else {
        std::rewind(d.file);
        d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d, onError, onWarning);
        d.info = d.png ? png_create_info_struct(d.png) : nullptr;
        if (!d.png || !d.info) {
            error = "out of memory";
            ok = false;
        } else {
            ok = decode(d);
            if (!ok) error = d.error[0] ? d.error : "decoding failed";
        }
    }
    if (ok) {
        out.width = d.width;
        out.height = d.height;
    } else {
        PixelBytes().swap(out.rgba);
    }
    if (d.png) png_destroy_read_struct(&d.png, d.info ? &d.info : nullptr, nullptr);
    std::free(d.rows);
    std::fclose(d.file);
    return ok;
}

}  // namespace png_file
