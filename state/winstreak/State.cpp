#include "state/winstreak/State.h"

#include "state/SavedAttr.h"

namespace Velmoran::State::WinStreak {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

namespace {
constexpr const char* kRecord = "WinStreak.State";
}  // namespace

State& State::Load(XmlUtils::XmlElement node) {
    IsActive = ReadSavedAttr(node, "is_active", IsActive, kRecord);
    PrevTier = ReadSavedAttr(node, "prev_tier", PrevTier, kRecord);
    CurrentTier = ReadSavedAttr(node, "current_tier", CurrentTier, kRecord);
    DialProgress = ReadSavedAttr(node, "dial_progress", DialProgress, kRecord);
    return *this;
}

void State::Save(XmlUtils::XmlElement elem) const {
    XmlUtils::AddAttrValue(elem, "is_active", IsActive);
    XmlUtils::AddAttrValue(elem, "prev_tier", PrevTier);
    XmlUtils::AddAttrValue(elem, "current_tier", CurrentTier);
    XmlUtils::AddAttrValue(elem, "dial_progress", DialProgress);
}

}  // namespace Velmoran::State::WinStreak
