#pragma once
#include "common/OrderedDict.h"
#include "core/xml/XmlRecords.h"
#include "state/defs/DefsDict.h"
#include "state/defs/story/EpisodesDefs.h"

namespace Velmoran::State::Episodes {

// The element "episodes": one child "completed_episodes" per episode ever
// marked, in the order they were marked.
struct EpisodesStates {
    OrderedDict<bool> CompletedEpisodes;

    // An entry without an id or of an episode `defined` does not hold is
    // dropped, logged; a missing or unreadable "value" is false.
    EpisodesStates& Load(Quenzal::Utils::XmlUtils::XmlElement node, const DefsDict<EpisodesDefs>& defined);
    void Save(Quenzal::Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Velmoran::State::Episodes
