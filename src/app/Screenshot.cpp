/*
 * Captures a rectangle of the GL back buffer as a PNG file. writeScreenshot reads the pixels as
 * RGBA, box-resamples them when the output size differs, forces every alpha byte to 255 and hands
 * the rows to writePng, which encodes them with libpng. Rows stay in GL's bottom-first order until
 * writePng reverses them.
 */
#include "app/Screenshot.h"

#include <GL/gl.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/PlainFile.h"

namespace {

// The picture resampled to another size, each output pixel the mean of the source pixels
// it covers (or the one nearest, when enlarging).
std::vector<unsigned char> resample(const std::vector<unsigned char>& src, int w, int h, int ow, int oh) {
    // Each output pixel averages a source box; with w 4 and ow 2, output x 1 covers source 2..3.
    // Enlarging with w 2 and ow 4, output x 1 gets x0 0 and x1 max(1, 1) = 1, a single source
    // pixel.
    std::vector<unsigned char> out(static_cast<size_t>(ow) * oh * 4);
    for (int y = 0; y < oh; ++y) {
        const int y0 = y * h / oh, y1 = std::max(y0 + 1, (y + 1) * h / oh);
        for (int x = 0; x < ow; ++x) {
            const int x0 = x * w / ow, x1 = std::max(x0 + 1, (x + 1) * w / ow);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c) sum[c] += src[(static_cast<size_t>(sy) * w + sx) * 4 + c];
            // n is at least 1 because x1 and y1 are forced past x0 and y0.
            const unsigned n = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            for (int c = 0; c < 4; ++c)
                out[(static_cast<size_t>(y) * ow + x) * 4 + c] = static_cast<unsigned char>(sum[c] / n);
        }
    }
    return out;
}

// Writes RGBA rows (bottom row first, as GL reads them) as a PNG file.
bool writePng(const std::string& path, const std::vector<unsigned char>& pixels, int width, int height,
              std::string& error) {
    std::string why;
    std::FILE* f = platform::openWriteStream(path.c_str(), why);
    if (!f) {
        error = "cannot write screenshot '" + path + "': " + why;
        return false;
    }
    // libpng reports an error by jumping back to the setjmp, which then returns nonzero, so that
    // branch also cleans up a failure part way through encoding.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        std::fclose(f);
        error = "cannot encode screenshot '" + path + "'";
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // GL rows run bottom to top
    for (int row = height - 1; row >= 0; --row)
        png_write_row(png, const_cast<unsigned char*>(&pixels[static_cast<size_t>(row) * width * 4]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered data may only reach the disk at fclose, so its result decides success.
    const bool ok = std::fclose(f) == 0;
    if (!ok) error = "cannot write screenshot '" + path + "'";
    return ok;
}

}  // namespace

bool writeScreenshot(const std::string& path, int x, int y, int readWidth, int readHeight, int width, int height,
                     std::string& error) {
    // Non-positive sizes are refused before reading, which also keeps the divisions in resample
    // away from zero.
    if (readWidth <= 0 || readHeight <= 0 || width <= 0 || height <= 0) {
        error = "no frame to capture";
        return false;
    }
    std::vector<unsigned char> pixels(static_cast<size_t>(readWidth) * readHeight * 4);
    // Packing alignment 1 makes each read row exactly 4 times readWidth bytes, the stride that
    // resample and writePng index with.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(x, y, readWidth, readHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (readWidth != width || readHeight != height) pixels = resample(pixels, readWidth, readHeight, width, height);
    // the picture is opaque whatever the alpha left in the buffer
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;

    return writePng(path, pixels, width, height, error);
}
