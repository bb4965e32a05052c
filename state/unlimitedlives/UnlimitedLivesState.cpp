#include "state/unlimitedlives/UnlimitedLivesState.h"

#include "core/xml/XmlChildren.h"
#include "state/SavedAttr.h"

namespace Velmoran::State {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

namespace {

constexpr const char* kRecord = "UnlimitedLivesState";

void LoadTimer(XmlUtils::XmlElement node, const char* name, UnlimitedLivesState::OffTimer& timer) {
    if (XmlUtils::XmlElement child = XmlUtils::SelectSingleNode(node, name)) {
        timer.StartTime = ReadSavedAttr(child, "start_time", timer.StartTime, kRecord);
        timer.DeltaTime = ReadSavedAttr(child, "delta_time", timer.DeltaTime, kRecord);
    }
}

}  // namespace

UnlimitedLivesState& UnlimitedLivesState::Load(XmlUtils::XmlElement node) {
    IsSkipped = ReadSavedAttr(node, "is_skipped", IsSkipped, kRecord);
    LoadTimer(node, "active_time", ActiveTime);
    LoadTimer(node, "force_show_time", ForceShowTimer);
    return *this;
}

void UnlimitedLivesState::Save(XmlUtils::XmlElement elem) const {
    XmlUtils::AddAttrValue(elem, "is_skipped", IsSkipped);
    ActiveTime.Save(elem.append_child("active_time"));
    ForceShowTimer.Save(elem.append_child("force_show_time"));
}

}  // namespace Velmoran::State
