#include "state/defs/economy/ChestInfo.h"

namespace Velmoran::State {

ChestInfo& ChestInfo::Load(pugi::xml_node /*element*/) { return *this; }

}  // namespace Velmoran::State
