#include "sound/Sounds.h"

bool writeSounds(const std::string&, std::string&) { return true; }
