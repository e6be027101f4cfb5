#include <nlohmann/json.hpp>

#include "app/StateDumpParts.h"

void dumpEffects(nlohmann::ordered_json& /*out*/, const CCGameWorld& /*w*/) {}
