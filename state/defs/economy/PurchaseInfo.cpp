#include "state/defs/economy/PurchaseInfo.h"

namespace Velmoran::State {

PurchaseInfo& PurchaseInfo::Load(pugi::xml_node /*element*/) { return *this; }

}  // namespace Velmoran::State
