#pragma once

class CCGameApp;

// Something that plays the game from inside the frame loop (the autoplayer, the menu pilot):
// it acts before each frame's script commands and looks at the game after the frame is
// drawn. The application calls it; what drives it lives above the application.
class FramePilot {
public:
    virtual void beforeFrame(CCGameApp& app, long frame) = 0;
    virtual void afterFrame(const CCGameApp& app) = 0;

protected:
    ~FramePilot() = default;
};
