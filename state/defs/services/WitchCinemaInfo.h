#pragma once
#include <optional>
#include <vector>

#include <pugixml.hpp>

#include "common/TimeDelta.h"
#include "state/defs/conditions/AccesibilityConditionInfo.h"
#include "state/defs/economy/SingleRewardItemInfo.h"

namespace Velmoran::State {

// One A/B variant of the rewarded-video chain (element "witch_cinema"): the
// reward of each video in step order, the cooldown between two videos and
// the optional one after the last (else the chain opens again at the next
// local midnight), and when the chain is offered at all.
struct WitchCinemaInfo {
    std::vector<SingleRewardItemInfo> Rewards;  // "rewards": one "reward" per step
    Quenzal::State::Common::TimeDelta NextCinemaCooldown =
        Quenzal::State::Common::TimeDelta::FromMsLong(5 * 60 * 1000);  // "next_cinema_cooldown" "time" (ms)
    std::optional<Quenzal::State::Common::TimeDelta> NextChainCooldown;  // "next_chain_cooldown" "time" (ms)
    AccesibilityConditionInfo ShowCondition;  // first "show_condition"; one never loaded is not fulfilled

    // The shared record used when no variant is defined: no rewards and no cooldowns.
    static const WitchCinemaInfo Empty;

    WitchCinemaInfo& Load(pugi::xml_node element);
    static WitchCinemaInfo FromNode(pugi::xml_node element) { return WitchCinemaInfo{}.Load(element); }
};

}  // namespace Velmoran::State
