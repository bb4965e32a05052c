#pragma once
#include <string_view>

#include "state/links/IAnalytics.h"

namespace Velmoran::Tools {

// The game state's analytics outlets, answered by the analytics facade; a
// level's start and win also go to the tutorial funnel. A source or quit
// text the facade does not know is logged and nothing is sent.
class GameAnalytics final : public State::IAnalytics, public State::ILevelAnalytics {
public:
    void GoldFlow(int amount, std::string_view source) override;
    void WinGoldFlow(int amount, std::string_view levelId) override;
    void BoosterGoldFlow(State::BoosterName name, int hardCurrency) override;
    void BoosterFlow(State::BoosterName name, int count, std::string_view source) override;
    void RewardFlow(Game::Rewards::RewardType type, int count, std::string_view source,
                    std::string_view purchaseId) override;
    void ContentEnd() override;
    void MetagameStageEnded(std::string_view episodeId) override;
    void LoginFB() override;
    void LogoutFB() override;
    void OnAppQuit(std::string_view quitType, std::string_view source) override;
    void FirePolicySigned() override;
    void FireRewardedAdEmpty(std::string_view placement) override;
    void FirstBuy(std::string_view productId) override;
    void SetTutorialStep(int step) override;
    void OfferStart(std::string_view offerId) override;
    void OfferEnd(std::string_view offerId) override;
    void OfferBuy(std::string_view offerId) override;

    void OnLevelStart(const State::LevelAttemptStats& stats) override;
    void OnLevelFinished(State::FinishLevelResult result, const State::LevelResultInfo& levelResult) override;
    void OnLevelWon(const State::LevelAttemptStats& stats, bool repeated) override;
    void OnLevelLose(const State::LevelResultInfo& levelResult, bool repeated) override;
};

}  // namespace Velmoran::Tools
