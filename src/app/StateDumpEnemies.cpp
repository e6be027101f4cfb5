#include <nlohmann/json.hpp>

#include "app/StateDumpParts.h"

void dumpEnemies(nlohmann::ordered_json& /*out*/, const CCGameWorld& /*w*/) {}
