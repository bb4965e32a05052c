#include "state/witchcinema/WitchCinemaState.h"

#include "core/xml/XmlAttributes.h"

namespace Velmoran::State::WitchCinema {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

WitchCinemaState& WitchCinemaState::Load(XmlUtils::XmlElement node) {
    CooldownTimer.Load(node);
    AlreadyWatched = XmlUtils::GetAttrValue(node, "alredy_started", false);
    ViewsInChain = XmlUtils::GetAttrValue(node, "views_in_chain", 0);
    TotalViews = XmlUtils::GetAttrValue(node, "total_views", 0);
    LastOpen = XmlUtils::GetAttrValue(node, "last_open", Quenzal::Utils::DateTime());
    IsSkipped = XmlUtils::GetAttrValue(node, "is_skipped", false);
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
