#include <nlohmann/json.hpp>

#include "app/StateDumpParts.h"
#include "game/CCGameWorld.h"
#include "game/effects/CCAddMoneyList.h"
#include "game/effects/CCExplosionManager.h"
#include "game/effects/CCProExplosionList_1.h"
#include "game/effects/CCRewardList.h"

// Effects in play: how many explosion particles and money pop-ups are active, and every
// bonus reward waiting to be collected with its place and type.
void dumpEffects(nlohmann::ordered_json& out, const CCGameWorld& w) {
    nlohmann::ordered_json effects;
    effects["explosions"] = (w.explosions && w.explosions->list) ? w.explosions->list->particles().size() : 0;
    effects["moneyPopups"] = w.moneyPopupList ? w.moneyPopupList->popups().size() : 0;
    nlohmann::ordered_json rewards = nlohmann::ordered_json::array();
    if (w.rewardList)
        for (const CCReward* r : w.rewardList->rewards())
            rewards.push_back({{"x", dumpReal(r->x)}, {"y", dumpReal(r->y)}, {"type", r->rewardType}});
    effects["rewardCount"] = rewards.size();
    effects["rewards"] = std::move(rewards);
    out["effects"] = std::move(effects);
}
