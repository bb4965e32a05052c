/*
 * Passes the game state's analytics calls on to AnalyticsManager. Calls that carry a source or
 * quit text first look it up as an enum value through Known, and a failed lookup ends the call
 * there. The rest hand their arguments straight over, except that a level win's gold gets a fixed
 * source. The class keeps no state; the tutorial funnel is fetched from its outlet at each level
 * start and win, after AnalyticsManager has had the event.
 */
#include "services/analytics/GameAnalytics.h"

#include <optional>

#include "core/logging/Log.h"
#include "services/analytics/AnalyticsManager.h"
#include "state/level/LevelAttemptStats.h"
#include "state/links/IStarterHooks.h"
#include "state/links/Outlet.h"

namespace Velmoran::Tools {

namespace {

// Looks a text up as a value of E by its exact name, so "win" gives the win source while an
// unlisted text is logged and gives an empty optional. Callers must test the optional before they
// read it.
template <class E>
std::optional<E> Known(std::string_view text) {
    auto value = Quenzal::Utils::EnumFromExactName<E>(text);
    if (!value) Quenzal::Utils::Log::TraceErrorFormat(Quenzal::Utils::LogTag::Statistics, "Unknown analytics value '{0}'", text);
    return value;
}

std::optional<INVENTORY_GOLD_FLOW_SOURCES> Source(std::string_view text) { return Known<INVENTORY_GOLD_FLOW_SOURCES>(text); }

}  // namespace

void GameAnalytics::GoldFlow(int amount, std::string_view source) {
    if (auto known = Source(source)) AnalyticsManager::GoldFlow(amount, *known);
}

// The source is fixed to win here, so no lookup can fail; the level id goes along as a third
// argument.
void GameAnalytics::WinGoldFlow(int amount, std::string_view levelId) {
    AnalyticsManager::GoldFlow(amount, INVENTORY_GOLD_FLOW_SOURCES::win, levelId);
}

void GameAnalytics::BoosterGoldFlow(State::BoosterName name, int hardCurrency) {
    AnalyticsManager::BoosterGoldFlow(name, hardCurrency);
}

void GameAnalytics::BoosterFlow(State::BoosterName name, int count, std::string_view source) {
    if (auto known = Source(source)) AnalyticsManager::BoosterFlow(name, count, *known);
}

void GameAnalytics::RewardFlow(Game::Rewards::RewardType type, int count, std::string_view source,
                               std::string_view purchaseId) {
    if (auto known = Source(source)) AnalyticsManager::RewardFlow(type, count, *known, purchaseId);
}

void GameAnalytics::ContentEnd() { AnalyticsManager::FireEndContent(); }

void GameAnalytics::MetagameStageEnded(std::string_view episodeId) { AnalyticsManager::FireMetagameStageEnded(episodeId); }
void GameAnalytics::LoginFB() { AnalyticsManager::FireLoginFB(); }
void GameAnalytics::LogoutFB() { AnalyticsManager::FireLogoutFB(); }
void GameAnalytics::FirePolicySigned() { AnalyticsManager::FirePolicySigned(); }
void GameAnalytics::FireRewardedAdEmpty(std::string_view placement) { AnalyticsManager::FireRewardedAdEmpty(placement); }

void GameAnalytics::FirstBuy(std::string_view productId) { AnalyticsManager::FireFirstBuy(productId); }

void GameAnalytics::SetTutorialStep(int step) { AnalyticsManager::SetTutorialStep(step); }

void GameAnalytics::OfferStart(std::string_view offerId) { AnalyticsManager::FireOfferStart(offerId); }
void GameAnalytics::OfferEnd(std::string_view offerId) { AnalyticsManager::FireOfferEnd(offerId); }
void GameAnalytics::OfferBuy(std::string_view offerId) { AnalyticsManager::FireOfferBuy(offerId); }

void GameAnalytics::OnLevelStart(const State::LevelAttemptStats& stats) {
    AnalyticsManager::OnLevelStart(stats);
    // The outlet may hold no funnel, in which case the level start goes to AnalyticsManager alone.
    if (auto* funnel = State::Outlet<State::ITutorialFunnel>::Get()) funnel->OnLevelStart(stats.LevelId);
}

void GameAnalytics::OnLevelFinished(State::FinishLevelResult result, const State::LevelResultInfo& levelResult) {
    AnalyticsManager::OnLevelFinished(result, levelResult);
}

void GameAnalytics::OnLevelWon(const State::LevelAttemptStats& stats, bool repeated) {
    AnalyticsManager::OnLevelWon(stats, repeated);
    // The funnel gets the level id with the postfix for the repeated flag appended, whereas
    // OnLevelStart passes the plain id. The joined string is a temporary that lives until LevelWin
    // returns.
    if (auto* funnel = State::Outlet<State::ITutorialFunnel>::Get())
        funnel->LevelWin(stats.LevelId + AnalyticsManager::GetRepeatedPostfixString(repeated));
}

void GameAnalytics::OnLevelLose(const State::LevelResultInfo& levelResult, bool repeated) {
    AnalyticsManager::OnLevelLose(levelResult, repeated);
}

void GameAnalytics::OnAppQuit(std::string_view quitType, std::string_view source) {
    // Both texts are looked up before either result is tested, so two unknown texts give two log
    // entries.
    const auto how = Known<ApplicationQuitTypes>(quitType);
    const auto where = Known<ApplicationSourceType>(source);
    if (how && where) AnalyticsManager::OnAppQuit(*how, *where);
}

}  // namespace Velmoran::Tools
