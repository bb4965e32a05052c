#pragma once
#include <string>
#include <string_view>

#include "core/utils/EnumNames.h"
#include "services/analytics/AnalyticsParams.h"
#include "services/analytics/GoldFlowSource.h"
#include "services/analytics/IAnalyticsProvider.h"
#include "common/BoosterName.h"
#include "state/defs/economy/RewardPackItemInfo.h"
#include "state/defs/economy/RewardType.h"
#include "state/defs/economy/SingleRewardItemInfo.h"
#include "state/links/IAnalytics.h"

namespace Velmoran::State {
class LevelAttemptStats;
struct LevelResultInfo;
}  // namespace Velmoran::State

namespace Velmoran::Tools {

// How, and from where, the player left the application.
#define VELMORAN_APPLICATION_QUIT_TYPES(X) X(SETTINGS_QUIT, 0) X(RAGEQUIT, 1)
QUENZAL_NAMED_ENUM(ApplicationQuitTypes, int, VELMORAN_APPLICATION_QUIT_TYPES)
#define VELMORAN_APPLICATION_SOURCE_TYPES(X) X(MAP, 0) X(LEVEL, 1)
QUENZAL_NAMED_ENUM(ApplicationSourceType, int, VELMORAN_APPLICATION_SOURCE_TYPES)

// Every analytics event of the game goes through here. A caller names a game
// happening; the facade builds the event's name and ordered parameters,
// reads what else it needs from the state controllers, and hands the event
// to each provider set up, in the order Amplitude, Firebase, the engine's
// analytics and Facebook. A missing or not ready provider is skipped, and a
// provider that throws is logged and skipped: no provider's trouble reaches
// another or the caller. Nothing is queued, retried or saved.
//
//   AnalyticsManager::GoldFlow(30, INVENTORY_GOLD_FLOW_SOURCES::win);
//
// Wrong arguments (a flow without a source, a booster without a type text,
// a result outside the enumeration) raise std::runtime_error before
// anything is sent.
class AnalyticsManager {
public:
    using FinishLevelResult = State::FinishLevelResult;
    using ApplicationQuitTypes = Tools::ApplicationQuitTypes;
    using ApplicationSourceType = Tools::ApplicationSourceType;
    using BoosterName = State::BoosterName;

    static constexpr std::string_view LEVEL_STRING = "level";
    static constexpr std::string_view GOLD_CURRENT_STRING = "gold_current";
    static constexpr std::string_view ATTEMPT_STRING = "attempt";
    static constexpr std::string_view RESULT_STRING = "result";
    static constexpr std::string_view AMOUNT_STRING = "amount";
    static constexpr std::string_view SOURCE_STRING = "source";
    static constexpr std::string_view NAME_STRING = "name";
    static constexpr std::string_view VALUE_STRING = "value";
    // The parameter that carries the engine analytics' failed answer to Firebase.
    static constexpr std::string_view ENGINE_RESULT_STRING = "engine_analytics_result";

    // Sets (or, with null, takes away) the provider of that kind; not owned.
    static void SetProvider(AnalyticsProviderKind kind, IAnalyticsProvider* provider);
    static IAnalyticsProvider* Provider(AnalyticsProviderKind kind);

    // The fan-out.
    static void FireAnalitics(std::string_view eventName, const AnalyticsParams& params);

    static void OnLevelStart(const State::LevelAttemptStats& stats);
    static void OnLevelFinished(FinishLevelResult result, const State::LevelResultInfo& info);
    static void OnLevelWon(const State::LevelAttemptStats& stats, bool repeated);
    static void OnLevelLose(const State::LevelResultInfo& info, bool repeated);
    static void OnAppQuit(ApplicationQuitTypes quitType, ApplicationSourceType sourceType);

    // Amounts without sign: the source tells earned from spent.
    static void GoldFlow(int amount, INVENTORY_GOLD_FLOW_SOURCES source);
    // The same for gold that belongs to another level than the active one.
    static void GoldFlow(int amount, INVENTORY_GOLD_FLOW_SOURCES source, std::string_view level);
    static void BoosterFlow(BoosterName booster, int amount, INVENTORY_GOLD_FLOW_SOURCES source,
                            std::string_view purchaseId = {});
    static void BoosterGoldFlow(BoosterName booster, int amount);
    static void RewardFlow(const State::RewardPackItemInfo& pack, INVENTORY_GOLD_FLOW_SOURCES source,
                           std::string_view purchaseId = {});
    static void RewardFlow(const State::SingleRewardItemInfo& reward, INVENTORY_GOLD_FLOW_SOURCES source,
                           std::string_view purchaseId = {});
    static void RewardFlow(Game::Rewards::RewardType type, int count, INVENTORY_GOLD_FLOW_SOURCES source,
                           std::string_view purchaseId = {});

    // -1 the first press of play, -2 the end of the funnel, else a step.
    static void SetTutorialStep(int step);

    static void FirePolicySigned();
    static void FireOfferStart(std::string_view offerId);
    static void FireOfferEnd(std::string_view offerId);
    static void FireOfferBuy(std::string_view offerId);
    static void FireFirstBuy(std::string_view purchaseId);
    static void FireLoginFB();
    static void FireLogoutFB();
    static void FireABTest(std::string_view name, int variant);
    static void FireRewardedAdStart(std::string_view placement);
    static void FireRewardedAdSkip(std::string_view placement);
    static void FireRewardedAdReward(std::string_view placement);
    static void FireRewardedAdEmpty(std::string_view placement);
    static void FireEndContent();
    static void FireMetagameStageEnded(std::string_view episodeId);

    // The goals fraction (0 to 1) in steps of 5, halves to the even step,
    // held within 5 to 95: a reached level reports 95.
    static int GoalPercent(float fraction);
    // "_repeated" for a level completed before the attempt, else "".
    static std::string GetRepeatedPostfixString(bool repeated);
    // "level_booster_hat" and the like; raises for a booster without one.
    static std::string_view BoosterTypeText(BoosterName booster);
};

}  // namespace Velmoran::Tools
