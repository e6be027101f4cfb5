#include <nlohmann/json.hpp>

#include "app/StateDumpParts.h"

void dumpWaves(nlohmann::ordered_json& /*out*/, const CCGameWorld& /*w*/) {}
