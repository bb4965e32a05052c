#include "state/defs/services/AdsInfo.h"

namespace Velmoran::State {

AdsInfo& AdsInfo::Load(pugi::xml_node /*element*/) { return *this; }

}  // namespace Velmoran::State
