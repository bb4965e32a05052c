/*
 * Moves the wheel's record to and from XML, with the timers as child elements and the flags as
 * attributes of the node itself. The names in Load and Save must stay the same for a save to be
 * read back.
 */
#include "state/fortunewheel/State.h"

#include "state/SavedAttr.h"

namespace Velmoran::State::FortuneWheel {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

namespace {

constexpr const char* kRecord = "FortuneWheel.State";

}  // namespace

State& State::Load(XmlUtils::XmlElement node) {
    ReadSavedTimer(node, "free_availability_timer", FreeAvailabilityTimer, kRecord);
    ReadSavedTimer(node, "paid_availability_timer", PaidAvailabilityTimer, kRecord);
    // The member's present value is passed as the fallback, so the defaults hold only when loading
    // into a new record, as the controller does.
    WasOpenedByUser = ReadSavedAttr(node, "was_opened_by_user", WasOpenedByUser, kRecord);
    HasFreeSpin = ReadSavedAttr(node, "has_free_spin", HasFreeSpin, kRecord);
    HasPaidSpin = ReadSavedAttr(node, "has_paid_spin", HasPaidSpin, kRecord);
    // Falls back to true, so a free spin in a save without this attribute still opens its window.
    ForceShow = ReadSavedAttr(node, "force_show", true, kRecord);
    return *this;
}

void State::Save(XmlUtils::XmlElement elem) const {
    FreeAvailabilityTimer.Save(elem.append_child("free_availability_timer"));
    PaidAvailabilityTimer.Save(elem.append_child("paid_availability_timer"));
    XmlUtils::AddAttrValue(elem, "was_opened_by_user", WasOpenedByUser);
    XmlUtils::AddAttrValue(elem, "has_free_spin", HasFreeSpin);
    XmlUtils::AddAttrValue(elem, "has_paid_spin", HasPaidSpin);
    XmlUtils::AddAttrValue(elem, "force_show", ForceShow);
}

}  // namespace Velmoran::State::FortuneWheel
