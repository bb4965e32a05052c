/*
 * Reads and writes the lives record. The unlimited flag and its span are stored apart, so Load has
 * to settle one against the other.
 */
#include "state/lives/State.h"

#include "core/xml/XmlAttributes.h"
#include "state/SavedAttr.h"

namespace Quenzal::State::Lives {

namespace XmlUtils = Utils::XmlUtils;

namespace {
constexpr std::string_view kRecord = "Lives.State";
}

State& State::Load(XmlUtils::XmlElement node, int maxLives, Common::TimeDelta longestGrant) {
    using Velmoran::State::ReadSavedAttr;
    LiveTimer.Load(node);
    Lives = Velmoran::State::ReadSavedInt(node, "lives", 0, {0, maxLives}, kRecord);
    IsUnlimited = ReadSavedAttr(node, "unlimited", false, kRecord);
    Velmoran::State::ReadSavedUnlimitedTimer(node, UnlimitedTimer, longestGrant, kRecord);
    // Has to follow the timer's load, since the flag is decided together with the period just
    // read.
    IsUnlimited = Velmoran::State::ReadSavedUnlimited(node, IsUnlimited, UnlimitedTimer.DeltaTime, kRecord);
    return *this;
}

void State::Save(XmlUtils::XmlElement elem) const {
    LiveTimer.Save(elem);
    XmlUtils::AddAttrValue(elem, "lives", Lives);
    XmlUtils::AddAttrValue(elem, "unlimited", IsUnlimited);
    // Both timers save under the same attribute names, so the second needs an element of its own.
    UnlimitedTimer.Save(elem.append_child("unlimited"));
}

}  // namespace Quenzal::State::Lives
