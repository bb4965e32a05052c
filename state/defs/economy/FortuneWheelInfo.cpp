#include "state/defs/economy/FortuneWheelInfo.h"

namespace Velmoran::State {

FortuneWheelInfo& FortuneWheelInfo::Load(pugi::xml_node /*element*/) { return *this; }

}  // namespace Velmoran::State
