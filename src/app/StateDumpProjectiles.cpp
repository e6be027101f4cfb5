#include <nlohmann/json.hpp>

#include "app/StateDumpParts.h"

void dumpProjectiles(nlohmann::ordered_json& /*out*/, const CCGameWorld& /*w*/) {}
