#pragma once

namespace Pallix {

// Stand-in for the publisher SDK's privacy service: the player's choice
// about sharing their data (CCPA), kept in the preferences under
// "pallix.ccpa.user_preference". The opt-out is always offered.
class PallixGDPR {
public:
    enum class PallixCCPAUserPreference { PallixCCPAUserPreferenceShare = 0, PallixCCPAUserPreferenceNotSharing = 1 };
    static constexpr const char* PREFERENCE_PREFS_KEY = "pallix.ccpa.user_preference";

    static bool shouldShowCCPAButton() { return true; }
    // An unknown stored value reads as sharing.
    static PallixCCPAUserPreference getCurrentCCPAUserPrefrences();
    static void setUserChangedCCPAPrefrences(PallixCCPAUserPreference preference);
};

}  // namespace Pallix
