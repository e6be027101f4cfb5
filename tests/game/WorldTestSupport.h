#pragma once
#include <set>
#include <string>

// Test support for the world and the catalogue: a GL context for the whole program and a
// tiny art set in a temporary data directory.
namespace worldtest {

// A hidden window with its GL context and the renderer; false without a display.
bool ensureContext();

// A temporary data directory holding one 8 x 8 picture and the atlases the game loads: every
// frame name the catalogue asks for is defined in "z4.xml" on that picture (except the names
// in `without`), and each map atlas "568_bkN_image.xml" defines "bkN" on "bkN_image.png".
// Selecting it empties the atlas registry and points the data directory at it.
class FixtureArt {
public:
    explicit FixtureArt(const std::set<std::string>& without = {});
    ~FixtureArt();
    FixtureArt(const FixtureArt&) = delete;
    FixtureArt& operator=(const FixtureArt&) = delete;
    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
};

// Every frame name the catalogue asks for, found by running it once over empty atlases.
const std::set<std::string>& catalogueFrameNames();

}  // namespace worldtest
