/*
 * Stores the player's data-sharing choice as an integer preference and reads it back.
 */
#include "platform/PallixGDPR.h"

#include "platform/Prefs.h"

namespace Pallix {

PallixGDPR::PallixCCPAUserPreference PallixGDPR::getCurrentCCPAUserPrefrences() {
    // Only 1 means not sharing: an absent key gives 0 and a stored 7 also reads as sharing.
    return Engine::Prefs::GetInt(PREFERENCE_PREFS_KEY, 0) == 1 ? PallixCCPAUserPreference::PallixCCPAUserPreferenceNotSharing
                                                               : PallixCCPAUserPreference::PallixCCPAUserPreferenceShare;
}

void PallixGDPR::setUserChangedCCPAPrefrences(PallixCCPAUserPreference preference) {
    Engine::Prefs::SetInt(PREFERENCE_PREFS_KEY, static_cast<int>(preference));
    Engine::Prefs::Save();
}

}  // namespace Pallix
