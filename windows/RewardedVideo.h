#pragma once
#include "common/AdType.h"
#include "state/links/IRewardedVideo.h"

namespace Velmoran::Game::UI {

// The placements of the rewarded videos.
using AdType = Tovask::Tools::Ad::AdType;
using State::IRewardedVideo;

// The implementation set up, else the one that never rewards.
IRewardedVideo& RewardedVideo();

}  // namespace Velmoran::Game::UI
