#pragma once
#include "common/OrderedDict.h"
#include "core/xml/XmlRecords.h"

namespace Velmoran::State::Episodes {

// The element "episodes": one child "completed_episodes" per episode ever
// marked, in the order they were marked.
struct EpisodesStates {
    OrderedDict<bool> CompletedEpisodes;

    // An entry without an id is dropped; a missing or unreadable "value" is false.
    EpisodesStates& Load(Quenzal::Utils::XmlUtils::XmlElement node);
    void Save(Quenzal::Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Velmoran::State::Episodes
