#pragma once
#include <cstdint>

#include "core/utils/EnumNames.h"

namespace Quenzal::Utils {

// The sound events by which every sound is played (never a file). Unknown is
// no sound; 26 to 71 are unused, so MenuClick is 72. Scene settings may name
// any value. A value's text form (catalogue, scene settings) is its name.
#define QUENZAL_AUDIO_EVENTS(X)                                                                                    \
    X(Unknown, 0) X(HatIdle, 1) X(PotionIdle, 2) X(PortalIdle, 3) X(WandIdle, 4) X(HatApply, 5) X(PotionApply, 6) \
    X(PortalApply, 7) X(WandApply, 8) X(Bomb, 9) X(Rocket, 10) X(CrystalActivation, 11) X(WitchWithWand, 12)      \
    X(Merge, 13) X(Win, 14) X(Throw, 15) X(OpenEyes_1, 16) X(OpenEyes_2, 17) X(OpenEyes_3, 18) X(OpenEyes_4, 19)  \
    X(OpenEyes_5, 20) X(OpenEyes_6, 21) X(OpenEyes_7, 22) X(OpenEyes_8, 23) X(OpenEyes_9, 24) X(Wall_Crack, 25)   \
    X(MenuClick, 72)
QUENZAL_NAMED_ENUM(AudioEvent, std::int32_t, QUENZAL_AUDIO_EVENTS)
#undef QUENZAL_AUDIO_EVENTS

}  // namespace Quenzal::Utils
