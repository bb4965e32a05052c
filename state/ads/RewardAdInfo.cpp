/*
 * Keeps a watch-then-wait cooldown as a flag plus a timer; Init must supply the period before
 * ResetToCurrent, which reuses it.
 */
#include "state/ads/RewardAdInfo.h"

#include "core/xml/XmlAttributes.h"
#include "state/SavedAttr.h"

namespace Velmoran::State {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

void RewardAdInfo::Init(TimeDelta period) {
    timeBetweenAd_ = period;
    time_.PostInit(period);
}

void RewardAdInfo::ResetToCurrent() {
    alreadyWatched_ = true;
    Init(timeBetweenAd_);
    time_.ResetToCurrent();
}

bool RewardAdInfo::TimerIsReady() const {
    // Before the first watch the timer is not consulted; after it, 1000 ms left counts as ready
    // and 1001 ms does not.
    return !alreadyWatched_ || GetTimeDifference() <= TimeDelta::FromMsLong(1000);
}

RewardAdInfo& RewardAdInfo::Load(XmlUtils::XmlElement node) {
    alreadyWatched_ = ReadSavedAttr(node, "alredy_started", false, "RewardAdInfo");
    time_.Load(node);
    return *this;
}

void RewardAdInfo::Save(XmlUtils::XmlElement elem) const {
    XmlUtils::AddAttrValue(elem, "alredy_started", alreadyWatched_);
    time_.Save(elem);
}

}  // namespace Velmoran::State
