#pragma once
#include <functional>
#include <string>

#include "common/AdType.h"

namespace Tovask::Tools::Ad {

class IAdMediation;

// The game's wrapper over the ad-mediation service (set with SetMediation):
// it starts the service with the application key of the setting
// "Configs/AdSettings", shows a rewarded video for a placement and reports
// its outcome through one callback slot, and keeps the offerwall's credit
// total of this run. Main thread only.
//
//   AdManager::ShowRewardedAd([](AdManager::Result result) { ... }, AdType::ADD_MOVES);
//
// Without a video available nothing is shown and the callback never hears
// back. A video's first outcome settles it (rewarded: Finished, closed:
// Skiped, show failed: Failed); later notices of the same show are ignored.
class AdManager {
public:
    enum class Result { Finished = 0, Failed = 1, Skiped = 2 };
    using Type = AdType;
    using Callback = std::function<void(Result)>;

    // The service (not owned), or null for none; clears what the last run kept.
    static void SetMediation(IAdMediation* mediation);

    // Starts the service; without its setting it stays off (logged).
    static void Init();
    static void ShowRewardedAd(Callback callback, Type type);
    static bool IsRewardedVideoAvailable();
    // The type's name in lower case ("add_live_on_map").
    static std::string GetPlacementName(Type type);
    // The placement of the last requested video; "" before the first.
    static const std::string& RewardType();

    static bool IsOfferwallAvailable();
    // Shows the offerwall when it is available; false otherwise.
    static bool TryShowOfferwall();
    static int OfferwallTotalCredits();
    // Handlers run after the offerwall closed, and after its credit total
    // was read; each returns a token for RemoveHandler.
    static int AddOfferwallClosed(std::function<void()> handler);
    static int AddOfferwallCreditsChange(std::function<void()> handler);
    static void RemoveHandler(int token);
};

}  // namespace Tovask::Tools::Ad
