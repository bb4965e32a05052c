/*
 * Reads one chain of video rewards and supplies the shared empty one. The rewards are loaded first
 * and then numbered from 0, so three rewards get Index 0, 1 and 2.
 */
#include "state/defs/services/WitchCinemaInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

using Quenzal::State::Common::TimeDelta;

namespace {

// A new record starts with a five-minute cooldown, which has to be zeroed here; NextChainCooldown
// needs nothing, as it starts unset.
WitchCinemaInfo MakeEmpty() {
    WitchCinemaInfo empty;
    empty.NextCinemaCooldown = TimeDelta::Zero;
    return empty;
}

}  // namespace

const WitchCinemaInfo WitchCinemaInfo::Empty = MakeEmpty();

WitchCinemaInfo& WitchCinemaInfo::Load(pugi::xml_node element) {
    Rewards = DefsXml::LoadList<SingleRewardItemInfo>(element, "rewards", "reward");
    // Numbered by their position.
    for (std::size_t i = 0; i < Rewards.size(); ++i) Rewards[i].Index = static_cast<int>(i);
    if (pugi::xml_node cooldown = DefsXml::XmlUtils::SelectSingleNode(element, "next_cinema_cooldown"))
        NextCinemaCooldown = DefsXml::XmlUtils::GetAttrValue(cooldown, "time", NextCinemaCooldown);
    // An element without "time" still sets the optional, to zero. Without the element it stays
    // unset in a new record, which means waiting for local midnight instead.
    if (pugi::xml_node chain = DefsXml::XmlUtils::SelectSingleNode(element, "next_chain_cooldown"))
        NextChainCooldown = DefsXml::XmlUtils::GetAttrValue(chain, "time", TimeDelta::Zero);
    ShowCondition = DefsXml::LoadChild<AccesibilityConditionInfo>(element, "show_condition");
    return *this;
}

}  // namespace Velmoran::State
