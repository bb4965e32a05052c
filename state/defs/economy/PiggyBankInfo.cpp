/*
 * Fills the piggy bank from its element. A missing attribute keeps the value the record already
 * holds, so in a fresh record the numbers fall back to 0.
 */
#include "state/defs/economy/PiggyBankInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

PiggyBankInfo& PiggyBankInfo::Load(pugi::xml_node element) {
    namespace XmlUtils = DefsXml::XmlUtils;
    PurchaseId = XmlUtils::GetAttrValue(element, "purchase_id", PurchaseId);
    MinGoldCollect = XmlUtils::GetAttrValue(element, "min_gold_collect", MinGoldCollect);
    MaxGoldCollect = XmlUtils::GetAttrValue(element, "max_gold_collect", MaxGoldCollect);
    LevelRewardMultiplier = XmlUtils::GetAttrValue(element, "level_reward_multiplier", LevelRewardMultiplier);
    // Document order matters here, since the pauses are used in turn.
    ForceShowIntervals = DefsXml::LoadList<Quenzal::State::Common::TimeDelta>(element, "force_show_interval");
    return *this;
}

}  // namespace Velmoran::State
