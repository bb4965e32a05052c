#pragma once
#include <string_view>

#include "common/BoosterName.h"
#include "state/defs/economy/RewardType.h"

namespace Velmoran::State {

class LevelAttemptStats;
struct LevelResultInfo;

// The analytics events the game state reports; the analytics layer sets the
// implementation (Outlet<IAnalytics>).
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    // Gold won or spent: the hard-currency amount and where it went ("win" for a
    // level's reward, "win_bonus" for what was left on the board, "lives" for a
    // bought refill).
    virtual void GoldFlow(int amount, std::string_view source) = 0;
    // A won level's gold ("win"), naming the level won: the active level has
    // moved on by the time it is paid.
    virtual void WinGoldFlow(int amount, std::string_view /*levelId*/) { GoldFlow(amount, "win"); }
    // Gold spent on a booster, and boosters gained from a source
    // ("booster_level_buy" for the level's buy window).
    virtual void BoosterGoldFlow(BoosterName /*name*/, int /*hardCurrency*/) {}
    virtual void BoosterFlow(BoosterName /*name*/, int /*count*/, std::string_view /*source*/) {}
    // A reward granted from a source ("star_chest" ...), with the purchase it
    // came with, or "" for none.
    virtual void RewardFlow(Game::Rewards::RewardType /*type*/, int /*count*/, std::string_view /*source*/,
                            std::string_view /*purchaseId*/) {}
    // The last story task was completed: the story has no more content.
    virtual void ContentEnd() {}
    // A story episode was completed.
    virtual void MetagameStageEnded(std::string_view /*episodeId*/) {}
    // The player signed in to, or out of, the social network.
    virtual void LoginFB() {}
    virtual void LogoutFB() {}
    // The player left the game: how ("SETTINGS_QUIT", or "RAGEQUIT" in the
    // middle of a level) and from where ("MAP", "LEVEL").
    virtual void OnAppQuit(std::string_view /*quitType*/, std::string_view /*source*/) {}
    // The player accepted the privacy policy (sent once per save).
    virtual void FirePolicySigned() {}
    // Ads were on and the placement's cooldown over, yet no video was there.
    virtual void FireRewardedAdEmpty(std::string_view /*placement*/) {}
    // The player's very first purchase.
    virtual void FirstBuy(std::string_view /*productId*/) {}
    // A step of the tutorial funnel: -1 the first press of play, -2 its end.
    virtual void SetTutorialStep(int /*step*/) {}
    // A sale offer started, ran out for the next one, or was bought; by its id.
    virtual void OfferStart(std::string_view /*offerId*/) {}
    virtual void OfferEnd(std::string_view /*offerId*/) {}
    virtual void OfferBuy(std::string_view /*offerId*/) {}
};

// How an attempt at a level ended, as the level-end events name it.
enum class FinishLevelResult { LEVEL_WIN = 0, LEVEL_FAIL = 1, LEVEL_QUIT = 2, LEVEL_RAGEQUIT = 3 };

// The level-run events; the analytics layer sets the implementation
// (Outlet<ILevelAnalytics>).
class ILevelAnalytics {
public:
    virtual ~ILevelAnalytics() = default;
    virtual void OnLevelStart(const LevelAttemptStats& stats) = 0;
    virtual void OnLevelFinished(FinishLevelResult result, const LevelResultInfo& levelResult) = 0;
    virtual void OnLevelWon(const LevelAttemptStats& stats, bool repeated) = 0;
    virtual void OnLevelLose(const LevelResultInfo& levelResult, bool repeated) = 0;
};

}  // namespace Velmoran::State
