/*
 * Stores the completion flags as child elements holding an id and a value. Save writes false
 * entries too, so they survive a round trip.
 */
#include "state/episodes/State.h"

#include "state/SavedAttr.h"
#include "core/xml/XmlAttributes.h"

namespace Velmoran::State::Episodes {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

EpisodesStates& EpisodesStates::Load(XmlUtils::XmlElement node, const DefsDict<EpisodesDefs>& defined) {
    constexpr std::string_view kRecord = "Episodes.EpisodesStates";
    XmlUtils::ForEachSavedEntry(node, "completed_episodes", kRecord, [&](const std::string& id, XmlUtils::XmlElement child) {
        // Has to come before Set: an id without a definition ends its entry here, so no flag is
        // stored for it.
        DefinitionOf(defined.Find(id));
        CompletedEpisodes.Set(id, XmlUtils::ReadSavedBool(child, "value", false, kRecord));
    });
    return *this;
}

void EpisodesStates::Save(XmlUtils::XmlElement elem) const {
    for (const auto& [id, completed] : CompletedEpisodes) {
        XmlUtils::XmlElement child = elem.append_child("completed_episodes");
        XmlUtils::AddAttrValue(child, "id", id);
        XmlUtils::AddAttrValue(child, "value", completed);
    }
}

}  // namespace Velmoran::State::Episodes
