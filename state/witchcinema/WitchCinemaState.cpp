/*
 * Stores the chain's timer and counters side by side as attributes of one element. The timer
 * writes its own attributes there, so other names must not collide with them.
 */
#include "state/witchcinema/WitchCinemaState.h"

#include "core/xml/XmlAttributes.h"
#include "state/SavedAttr.h"

namespace Velmoran::State::WitchCinema {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

WitchCinemaState& WitchCinemaState::Load(XmlUtils::XmlElement node, int chainViews) {
    // An unreadable start is taken as now: the cooldown runs its whole period.
    CooldownTimer.StartTime = Quenzal::State::Common::OffTimer::CurrentTime();
    CooldownTimer.Load(node);
    constexpr std::string_view record = "WitchCinema.State";
    // The key's spelling must match the one in Save, or the flag would be lost on reload.
    AlreadyWatched = ReadSavedAttr(node, "alredy_started", false, record);
    // A full chain is never stored: with five videos the limit is 4, which keeps the next reward
    // index within the chain.
    ViewsInChain = ReadSavedInt(node, "views_in_chain", 0, {0, chainViews - 1}, record);
    TotalViews = ReadSavedAttr(node, "total_views", 0, record);
    LastOpen = ReadSavedAttr(node, "last_open", Quenzal::Utils::DateTime(), record);
    IsSkipped = ReadSavedAttr(node, "is_skipped", false, record);
    return *this;
}

void WitchCinemaState::Save(XmlUtils::XmlElement elem) const {
    CooldownTimer.Save(elem);
    XmlUtils::AddAttrValue(elem, "alredy_started", AlreadyWatched);
    XmlUtils::AddAttrValue(elem, "views_in_chain", ViewsInChain);
    XmlUtils::AddAttrValue(elem, "total_views", TotalViews);
    XmlUtils::AddAttrValue(elem, "last_open", LastOpen);
    XmlUtils::AddAttrValue(elem, "is_skipped", IsSkipped);
}

}  // namespace Velmoran::State::WitchCinema
