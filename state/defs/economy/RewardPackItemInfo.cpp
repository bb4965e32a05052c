#include "state/defs/economy/RewardPackItemInfo.h"

namespace Velmoran::State {

RewardPackItemInfo& RewardPackItemInfo::Load(pugi::xml_node /*element*/) { return *this; }

}  // namespace Velmoran::State
