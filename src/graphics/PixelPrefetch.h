#pragma once
#include <string>
#include <vector>

#include "graphics/PngFile.h"

// Pictures decoded ahead on a worker thread while the main thread does other things (the
// window and its GL context are made meanwhile). The main thread still uploads every picture
// itself: it takes the decoded pixels when it comes to load the file, waiting for them if the
// worker is not done yet. A file nobody asked for ahead is decoded by the caller as always.
namespace pixelprefetch {

// Starts decoding the PNG files, in this order, one at a time. Only the first start of the
// program counts.
void start(const std::vector<std::string>& paths);

// When `path` was asked for ahead: waits for its decode, moves its pixels into `out`, sets
// `ok` and `error` as png_file::read would, and returns true (once per file). False when it was
// not asked for, or was already taken.
bool take(const std::string& path, png_file::Pixels& out, bool& ok, std::string& error);

// Waits for the worker and lets go of whatever was not taken.
void finish();

}  // namespace pixelprefetch
