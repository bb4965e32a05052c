/*
 * Drives the static ad manager over a scripted ad service and checks what callers, analytics and
 * offerwall subscribers hear. A test asks for a video, then plays the service's part by calling
 * the listener that the manager gave the fake at Init, and compares the delivered results with the
 * recorded events. The manager is shared by the whole process, so the fixture points it at its own
 * fake before Init and detaches it at the end.
 */
#include "services/ads/AdManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/logging/Log.h"
#include "platform/Asset.h"
#include "platform/Resources.h"
#include "tests/services/ads/FakeMediation.h"
#include "tests/services/analytics/RecordingProviders.h"
#include "tests/support/EngineTest.h"

namespace ServicesTesting {
namespace {

using Tovask::Tools::Ad::AdManager;
using Tovask::Tools::Ad::AdType;
using Result = AdManager::Result;

// The ad manager over a scripted service started with the shipped setting,
// analytics recorded.
class AdManagerTest : public Testing::EngineTest {
protected:
    AdManagerTest() {
        Quenzal::Utils::Log::ResetState();
        Quenzal::Utils::Log::SetActiveTags({Quenzal::Utils::LogTag::Common});
        // The service has to be set before Init, because Init is what hands it the key and the
        // listener.
        AdManager::SetMediation(&mediation);
        AdManager::Init();
    }
    // Runs before the members are destroyed, so the manager lets go of its pointer to the fake
    // while the fake still exists.
    ~AdManagerTest() override { AdManager::SetMediation(nullptr); }

    // Shows a video of the type whose outcomes land in `results`.
    void Show(AdType type) {
        AdManager::ShowRewardedAd([this](Result result) { results.push_back(result); }, type);
    }
    std::vector<std::string> Events() const {
        // One provider is enough here: the same event fans out to several, and counting them all
        // would repeat each line.
        std::vector<std::string> events;
        for (const Heard& heard : providers.Of(AnalyticsProviderKind::Amplitude))
            events.push_back(heard.event + " " + Velmoran::Tools::ParamsText(heard.params));
        return events;
    }

    FakeMediation mediation;
    RecordingProviders providers;
    std::vector<Result> results;
};

TEST_F(AdManagerTest, TheServiceStartsWithTheKeyOfTheSetting) {
    EXPECT_EQ(mediation.appKey, "3b7e1d4c");
    // The key never reaches the log.
    for (const auto& line : Logged()) EXPECT_EQ(line.text.find("3b7e1d4c"), std::string::npos) << line.text;

    // A second service with settings that hold no key: Init logs one error and leaves the service
    // unstarted, so its listener stays null.
    FakeMediation other;
    AdManager::SetMediation(&other);
    Engine::Resources::RegisterAsset("Configs/AdSettings", std::make_shared<Engine::TextAsset>("<ad_settings/>"));
    AdManager::Init();
    // The registry is shared, so the keyless asset is taken out again before other code can read
    // it.
    Engine::Resources::UnregisterAsset("Configs/AdSettings");
    EXPECT_EQ(other.listener, nullptr);
    EXPECT_EQ(ErrorsLogged("No application key"), 1u);
}

TEST_F(AdManagerTest, AVideosFirstOutcomeSettlesItAndIsReported) {
    struct Case {
        const char* outcome;
        std::function<void(Tovask::Tools::Ad::IAdMediationListener&)> tell;
        std::vector<Result> results;
        std::vector<std::string> events;
    };
    // In the first two cases a second outcome follows the first and must add neither a result nor
    // an event. A close followed by a reward therefore stays Skiped. A failed show gives a result
    // but no event beyond the start.
    const std::vector<Case> cases{
        {"rewarded, then closed",
         [](auto& l) {
             l.OnRewardedVideoRewarded();
             l.OnRewardedVideoClosed();
         },
         {Result::Finished}, {"ad_start source=add_moves", "ad_reward source=add_moves"}},
        {"closed early",
         [](auto& l) {
             l.OnRewardedVideoClosed();
             l.OnRewardedVideoRewarded();
         },
         {Result::Skiped}, {"ad_start source=add_moves", "ad_skip source=add_moves"}},
        {"show failed", [](auto& l) { l.OnRewardedVideoShowFailed("timeout"); }, {Result::Failed},
         {"ad_start source=add_moves"}},
    };
    for (const Case& c : cases) {
        // Results and events are cleared for each case, while the fake's list of shown placements
        // keeps growing to the three entries checked at the end.
        results.clear();
        providers.log->clear();
        Show(AdType::ADD_MOVES);
        c.tell(*mediation.listener);
        EXPECT_EQ(results, c.results) << c.outcome;
        EXPECT_EQ(Events(), c.events) << c.outcome;
    }
    EXPECT_EQ(mediation.shown, (std::vector<std::string>{"add_moves", "add_moves", "add_moves"}));
}

TEST_F(AdManagerTest, WithoutAVideoOnlyTheStartIsReportedAndNobodyHearsBack) {
    mediation.videoAvailable = false;
    Show(AdType::ADD_LIVE_ON_MAP);
    // The callback was not kept when no video was available, so even a reward told afterwards
    // reaches nobody.
    mediation.listener->OnRewardedVideoRewarded();
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(mediation.shown.empty());
    EXPECT_EQ(Events(), std::vector<std::string>{"ad_start source=add_live_on_map"});
}

// Asking twice before the first outcome must not pay twice.
TEST_F(AdManagerTest, ASecondShowBeforeTheOutcomeIsHeardOnceByTheLatestCaller) {
    std::vector<Result> first;
    AdManager::ShowRewardedAd([&](Result result) { first.push_back(result); }, AdType::FINISH_LEVEL_X2);
    Show(AdType::CHEST_X2);
    mediation.listener->OnRewardedVideoRewarded();
    // The first reward used up the pending request, so this repeat finds no caller and sends no
    // event.
    mediation.listener->OnRewardedVideoRewarded();
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(results, std::vector<Result>{Result::Finished});
    EXPECT_EQ(Events(), (std::vector<std::string>{"ad_start source=finish_level_x2", "ad_start source=chest_x2",
                                                  "ad_reward source=chest_x2"}));
}

// These names matter outside the manager: they are the placement passed to the service and the
// source sent to analytics.
TEST_F(AdManagerTest, PlacementNamesAreTheTypesInLowerCase) {
    const std::vector<std::pair<AdType, std::string>> cases{
        {AdType::DEFAULT, "default"}, {AdType::WITCH_CINEMA, "witch_cinema"}, {AdType::ADD_LIVE_ON_LEVEL, "add_live_on_level"},
        {AdType::BAGS_X2, "bags_x2"}, {AdType::DAILY_REWARD_X2, "daily_reward_x2"}};
    for (const auto& [type, name] : cases) EXPECT_EQ(AdManager::GetPlacementName(type), name);
}

TEST_F(AdManagerTest, TheOfferwallKeepsItsHighestTotalAndRefusesAnUnreadableOne) {
    int closed = 0;
    int changes = 0;
    const int closedToken = AdManager::AddOfferwallClosed([&] { ++closed; });
    const int changeToken = AdManager::AddOfferwallCreditsChange([&] { ++changes; });
    mediation.Credit("40");
    // A total below the known one is ignored, 30 against 40, but subscribers are still notified,
    // which makes two changes.
    mediation.Credit("30");
    EXPECT_EQ(AdManager::OfferwallTotalCredits(), 40);
    EXPECT_EQ(changes, 2);
    // The error leaves through the listener call before the total is stored or a subscriber is
    // told.
    EXPECT_THROW(mediation.Credit("lots"), std::runtime_error);
    EXPECT_EQ(AdManager::OfferwallTotalCredits(), 40);
    EXPECT_EQ(changes, 2);

    mediation.listener->OnOfferwallClosed();
    // Closing the offerwall also asks the service for the credits, so earnings are picked up
    // without a separate request.
    EXPECT_EQ(mediation.creditRequests, 1);
    EXPECT_EQ(closed, 1);
    // Both kinds of subscription are removed through the same call. The handlers capture local
    // counters by reference, so they must be gone before the test returns.
    AdManager::RemoveHandler(closedToken);
    AdManager::RemoveHandler(changeToken);
    mediation.listener->OnOfferwallClosed();
    mediation.Credit("50");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(AdManager::TryShowOfferwall());
}

}  // namespace
}  // namespace ServicesTesting
