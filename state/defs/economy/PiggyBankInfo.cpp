#include "state/defs/economy/PiggyBankInfo.h"

namespace Velmoran::State {

PiggyBankInfo& PiggyBankInfo::Load(pugi::xml_node /*element*/) { return *this; }

}  // namespace Velmoran::State
