#include <nlohmann/json.hpp>

#include "app/StateDumpParts.h"

void dumpScreens(nlohmann::ordered_json& /*out*/, const CCGameApp& /*app*/) {}
