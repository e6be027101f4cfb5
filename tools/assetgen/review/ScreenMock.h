#pragma once
#include <map>
#include <string>

#include "ArtFrame.h"

// Three screens put together from the frames at the positions the game uses (mission
// select, play with the HUD, pause and build menus, help), to check that texts sit on their
// buttons and panels frame what they should. Written as one picture.
bool writeScreenMock(const std::string& path, const std::map<std::string, const ArtFrame*>& frames,
                     std::string& error);
