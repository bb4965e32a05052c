/*
 * Turns booster records into save elements and back. State::Load walks the "booster" children and
 * lets each BoosterState read itself, while Save writes the same names. The controller passes in
 * the longest grant, which travels down to the timer of each record.
 */
#include "state/boosters/State.h"

#include "core/utils/EnumNames.h"
#include "core/xml/XmlAttributes.h"
#include "core/xml/XmlChildren.h"
#include "core/xml/XmlError.h"
#include "state/SavedAttr.h"

namespace Velmoran::State::Boosters {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

BoosterState& BoosterState::Load(XmlUtils::XmlElement node, Quenzal::State::Common::TimeDelta longestGrant) {
    constexpr std::string_view record = "Boosters.BoosterState";
    Count = ReadSavedAttr(node, "count", 0, record);
    Opened = ReadSavedAttr(node, "opened", false, record);
    IsUnlimited = ReadSavedAttr(node, "unlimited", false, record);
    ReadSavedUnlimitedTimer(node, UnlimitedTimer, longestGrant, record);
    // Has to follow the timer, because the flag is judged together with the period length just
    // read; the plain attribute value goes in as the starting point.
    IsUnlimited = ReadSavedUnlimited(node, IsUnlimited, UnlimitedTimer.DeltaTime, record);
    return *this;
}

void BoosterState::Save(XmlUtils::XmlElement elem) const {
    XmlUtils::AddAttrValue(elem, "count", Count);
    XmlUtils::AddAttrValue(elem, "opened", Opened);
    XmlUtils::AddAttrValue(elem, "unlimited", IsUnlimited);
    UnlimitedTimer.Save(elem.append_child("unlimited"));
}

State& State::Load(XmlUtils::XmlElement node, Quenzal::State::Common::TimeDelta longestGrant) {
    BoosterStates.clear();
    XmlUtils::ForEachSavedEntry(node, "booster", "Boosters.State", [&](const std::string& id, XmlUtils::XmlElement child) {
        const auto name = Quenzal::Utils::EnumFromName<BoosterName>(id);
        // Thrown inside the per-entry callback, so one unknown name costs that entry and not the
        // whole load.
        if (!name) throw XmlUtils::XmlError("no booster of this name");
        BoosterState state;
        state.Name = *name;
        // Should an id occur twice, the later entry replaces the earlier one.
        BoosterStates.insert_or_assign(id, state.Load(child, longestGrant));
    });
    EarlyAccessEnabled = ReadSavedAttr(node, "early_access", false, "Boosters.State");
    return *this;
}

void State::Save(XmlUtils::XmlElement elem) const {
    XmlUtils::AddAttrValue(elem, "early_access", EarlyAccessEnabled);
    XmlUtils::SaveNodeDict(elem, "booster", BoosterStates);
}

}  // namespace Velmoran::State::Boosters
