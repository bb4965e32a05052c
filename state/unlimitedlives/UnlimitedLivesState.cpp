/*
 * Reads and writes the offer's record. Each timer gets a child element of its own, because timers
 * store their values under fixed attribute names and two on one element would clash.
 */
#include "state/unlimitedlives/UnlimitedLivesState.h"

#include "state/SavedAttr.h"

namespace Velmoran::State {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

namespace {

constexpr const char* kRecord = "UnlimitedLivesState";

}  // namespace

UnlimitedLivesState& UnlimitedLivesState::Load(XmlUtils::XmlElement node) {
    // The present value is the fallback, so Load expects a freshly made record.
    IsSkipped = ReadSavedAttr(node, "is_skipped", IsSkipped, kRecord);
    ReadSavedTimer(node, "active_time", ActiveTime, kRecord);
    ReadSavedTimer(node, "force_show_time", ForceShowTimer, kRecord);
    return *this;
}

void UnlimitedLivesState::Save(XmlUtils::XmlElement elem) const {
    XmlUtils::AddAttrValue(elem, "is_skipped", IsSkipped);
    ActiveTime.Save(elem.append_child("active_time"));
    ForceShowTimer.Save(elem.append_child("force_show_time"));
}

}  // namespace Velmoran::State
