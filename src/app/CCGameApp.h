#pragma once
#include "app/GLApplication.h"

// The game application. (Filled in as the game's subsystems land.)
class CCGameApp : public GLApplication {
public:
    explicit CCGameApp(const char* className) : GLApplication(className) {}

    bool init() override;
    void uninit() override;
    void update(uint32_t elapsedMs) override;
    void processInput(int32_t flags) override;
    void draw() override;
    void reshape(int32_t width, int32_t height) override;
};

// Creates the game application, or returns null.
GLApplication* createApplication();
