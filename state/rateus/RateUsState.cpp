/*
 * Moves the rate-us record between memory and its XML element. The flags are attributes, each
 * placement is a child, and the timer reads and writes the element itself. Load adds to what the
 * object already holds, so a clean result needs a fresh State.
 */
#include "state/rateus/RateUsState.h"

#include "core/logging/Log.h"
#include "core/xml/XmlAttributes.h"
#include "state/SavedAttr.h"

namespace Velmoran::State::RateUs {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

namespace {

constexpr std::string_view kRecord = "RateUs.State";

}  // namespace

State& State::Load(XmlUtils::XmlElement node) {
    // The present value serves as the fallback, so a missing flag leaves the field as it was.
    AlreadyRated = ReadSavedAttr(node, "already_rated", AlreadyRated, kRecord);
    NeverShowPopup = ReadSavedAttr(node, "never_show_popup", NeverShowPopup, kRecord);
    for (pugi::xml_node child : node.children("showed_placement")) {
        const std::string id = ReadSavedText(child, "id", "", kRecord);
        if (id.empty()) {
            Quenzal::Utils::Log::TraceErrorFormat(Quenzal::Utils::LogTag::State,
                                                  "{0}. a showed_placement without an id is left out", kRecord);
            continue;
        }
        // A missing value reads as false, which the controller takes as not yet shown. Of two
        // children with the same id the later one wins.
        ShowedPlacements[id] = ReadSavedAttr(child, "value", false, kRecord);
    }
    NextPopupTimer.Load(node);
    return *this;
}

void State::Save(XmlUtils::XmlElement elem) const {
    XmlUtils::AddAttrValue(elem, "already_rated", AlreadyRated);
    XmlUtils::AddAttrValue(elem, "never_show_popup", NeverShowPopup);
    for (const auto& [id, shown] : ShowedPlacements) {
        pugi::xml_node child = elem.append_child("showed_placement");
        XmlUtils::AddAttrValue(child, "id", id);
        XmlUtils::AddAttrValue(child, "value", shown);
    }
    NextPopupTimer.Save(elem);
}

}  // namespace Velmoran::State::RateUs
