/*
 * Reads the condition that gates the daily reward, replacing what ShowCondition held before.
 */
#include "state/defs/map/DailyRewardsInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

DailyRewardsInfo& DailyRewardsInfo::Load(pugi::xml_node element) {
    ShowCondition = DefsXml::LoadChild<AccesibilityConditionInfo>(element, "show_condition");
    return *this;
}

}  // namespace Velmoran::State
