#include "state/defs/economy/BoosterInfo.h"

namespace Velmoran::State {

BoosterInfo& BoosterInfo::Load(pugi::xml_node /*element*/) { return *this; }

}  // namespace Velmoran::State
