#pragma once
#include <cstdint>
#include <string>

#include "app/Script.h"

class CCGameApp;

// Plays a script into a running game: input goes through the same mouse buffer a real
// mouse fills, so the game cannot tell the difference; screenshots and dumps are taken
// after the frame is drawn.
class ScriptPlayer {
public:
    explicit ScriptPlayer(const Script& script) : script_(script) {}

    // Input commands of frame `frame`, before it runs.
    void beforeFrame(CCGameApp& app, long frame);
    // Screenshots, dumps and quit of frame `frame`, after it is drawn.
    void afterDraw(CCGameApp& app, long frame);

    // Problems met while playing (a file that could not be written); empty when all went well.
    const std::string& problems() const { return problems_; }

private:
    void moveTo(CCGameApp& app, int x, int y);
    bool takeScreenshot(CCGameApp& app, const ScriptCommand& c, std::string& error);

    const Script& script_;
    size_t nextInput_ = 0;
    size_t nextOutput_ = 0;
    bool cursorKnown_ = false;
    int32_t cursorX_ = 0;
    int32_t cursorY_ = 0;
    int32_t placementsSeen_ = 0;  // the mouse's placements when the cursor was last read
    std::string problems_;
};
