#include "state/defs/story/EpisodesDefs.h"

namespace Velmoran::State {

EpisodesDefs& EpisodesDefs::Load(pugi::xml_node /*element*/) { return *this; }

}  // namespace Velmoran::State
