#include "app/CCGameApp.h"

#include <GL/gl.h>

#include <new>

bool CCGameApp::init() { return true; }
void CCGameApp::uninit() {}
void CCGameApp::update(uint32_t) {}
void CCGameApp::processInput(int32_t) {}

void CCGameApp::draw() {
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void CCGameApp::reshape(int32_t width, int32_t height) { glViewport(0, 0, width, height); }

GLApplication* createApplication() { return new (std::nothrow) CCGameApp("OpenGL"); }
