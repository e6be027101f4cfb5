#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Reads a PNG file into 8-bit RGBA rows, the top row first. Palette, grey, 16-bit and
// alpha-less pictures are converted to that layout; a missing, truncated or corrupt file is
// refused with a reason, never a crash.
namespace png_file {

// Makes a block's bytes without setting them: the decoder writes every pixel of the block it
// sizes, so clearing a large picture's block first would only cost time at start-up.
template <class T>
struct UnsetAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnsetAllocator<U>;
    };
    UnsetAllocator() = default;
    template <class U>
    UnsetAllocator(const UnsetAllocator<U>&) {}
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        if constexpr (sizeof...(Args) == 0)
            ::new (static_cast<void*>(p)) U;
        else
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
using PixelBytes = std::vector<uint8_t, UnsetAllocator<uint8_t>>;

struct Pixels {
    uint32_t width = 0;
    uint32_t height = 0;
    PixelBytes rgba;  // width * height * 4 bytes
};

// Returns false and sets `error` (a short reason) when the file cannot be read.
bool read(const std::string& path, Pixels& out, std::string& error);

}  // namespace png_file
