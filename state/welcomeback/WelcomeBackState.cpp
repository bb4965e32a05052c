/*
 * Keeps the gift's timer in a child element, created on each save.
 */
#include "state/welcomeback/WelcomeBackState.h"

namespace Velmoran::State::WelcomeBack {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

State& State::Load(XmlUtils::XmlElement node) {
    // The timer's own Load is skipped without the child, so it never sees an empty node.
    if (pugi::xml_node timer = node.child("next_reward")) NextReward.Load(timer);
    return *this;
}

void State::Save(XmlUtils::XmlElement elem) const { NextReward.Save(elem.append_child("next_reward")); }

}  // namespace Velmoran::State::WelcomeBack
