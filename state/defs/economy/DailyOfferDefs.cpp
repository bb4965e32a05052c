#include "state/defs/economy/DailyOfferDefs.h"

namespace Velmoran::State {

DailyOfferDefs& DailyOfferDefs::Load(pugi::xml_node /*element*/) { return *this; }

}  // namespace Velmoran::State
