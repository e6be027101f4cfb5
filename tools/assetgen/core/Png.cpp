/*
 * Checks the buffer against the size, opens the file, sets up libpng's write and info structures,
 * and points one row pointer at each row of the caller's buffer. It then writes header, image and
 * end in that order. Every failure frees what was made, closes the file and returns false with a
 * message naming the path. libpng errors raised during writing arrive through the setjmp branch.
 */
#include "core/Png.h"

#include <png.h>

#include <cstdio>

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
              std::string& error) {
    // The buffer must hold exactly four bytes per pixel: a 2 x 3 picture needs 24 bytes, and any
    // other length is refused before the file is created.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        error = path + ": picture has no pixels";
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    // With null error callbacks, libpng reports errors through its default handler, which jumps
    // back to the setjmp point set below.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        error = path + ": out of memory";
        return false;
    }
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    // The row pointers alias the caller's buffer and copy nothing; the const_cast only satisfies
    // libpng's non-const row type for png_write_image.
    for (int y = 0; y < height; ++y)
        rows[static_cast<size_t>(y)] = const_cast<png_bytep>(&rgba[static_cast<size_t>(y) * width * 4]);
    // setjmp returns nonzero when a later libpng call fails, so both structures are destroyed and
    // the file is closed before returning.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        error = "error while writing " + path;
        return false;
    }
    png_init_io(png, file);
    // Fast compression: the maps are large and the game reads them once per level.
    png_set_compression_level(png, 3);
    // 8 bits per channel with colour type RGBA gives four bytes per pixel, matching the buffer
    // checked at the top.
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // fclose flushes buffered output, so a full disk can first show up here, after libpng has
    // finished.
    if (std::fclose(file) != 0) {
        error = "cannot finish writing " + path;
        return false;
    }
    return true;
}
