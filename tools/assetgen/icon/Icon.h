#pragma once
#include <string>
#include <vector>

#include "ArtFrame.h"

// The program's icon for desktop menus and launchers: a gun tower of the first family on its
// plate, beside a bend of the road on a patch of the field, drawn afresh at every size.
const std::vector<int>& iconSizes();
ArtFrame drawIcon(int size);

// Writes the icon at every size into a hicolor theme tree: dir/NxN/apps/brinkhold.png.
// False with a message naming the file when one cannot be written.
bool writeIcons(const std::string& dir, std::string& error);
