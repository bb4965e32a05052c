/*
 * Checks the reward video button frame by frame: its look, what its subscribers hear, and how a
 * finished video starts a cooldown in the game state. Running frames lets the components notice
 * whether the scripted service has a video; showing one reaches that service, and the test answers
 * through its listener. The answer comes back as a tip, a callback or a running timer. The ad
 * manager, the outlet and the game state are process-wide, so the fixture sets them up and takes
 * them down itself.
 */
#include "services/ads/RewardButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/animation/Animator.h"
#include "platform/ui/RectTransform.h"
#include "services/ads/AdService.h"
#include "services/ads/RewardVideoPanelDiactivator.h"
#include "services/ads/RewardVideoWitchCinemaViews.h"
#include "services/ads/RewardedVideos.h"
#include "state/VelmoranGameState.h"
#include "state/ads/AdController.h"
#include "state/links/Outlet.h"
#include "state/locale/LocaleController.h"
#include "state/progress/ProgressController.h"
#include "state/witchcinema/WitchCinemaController.h"
#include "tests/services/ads/FakeMediation.h"
#include "tests/support/EngineTest.h"

namespace ServicesTesting {
namespace {

using Tovask::Tools::Ad::AdManager;
using Tovask::Tools::Ad::AdType;
using Tovask::Tools::Ad::RewardAdView;
using Tovask::Tools::Ad::RewardButton;

// A life-video button with a video icon, a loading indicator and a tip, on
// the whole game state with ads on, over a scripted ad service.
class RewardButtonTest : public Testing::EngineTest {
protected:
    using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;

    RewardButtonTest() {
        // The scripted service and the outlet are in place before the game state is created, so
        // the state never runs without them.
        AdManager::SetMediation(&mediation);
        Velmoran::State::Outlet<Velmoran::State::IAdService>::Set(&service);
        Container::TryCreate();
        // This switch is process-wide too, which is why the destructor turns it off again.
        Engine::Application::SetDevelopmentBuild(true);
        Velmoran::State::ProgressController::Instance()->CompleteAllLevels();

        // Button, label, view and reward button share the root object, while the icon and the
        // indicator are children, so each of those can be switched on and off alone.
        auto& root = *Engine::GameObject::Create("Video");
        icon = Engine::GameObject::Create("Icon", &root).get();
        indicator = Engine::GameObject::Create("Loading", &root).get();
        auto& tipObject = *Engine::GameObject::Create("Tip", &root);
        tipObject.AddComponent<Engine::RectTransform>();
        auto& tip = tipObject.AddComponent<Tovask::Helpers::WarningMessage>();
        tip.animatorController = &tipObject.AddComponent<Engine::Animator>();
        tip.warningText = tipText = &tipObject.AddComponent<Engine::Label>();
        view = &root.AddComponent<RewardAdView>();
        view->buttonText = label = &root.AddComponent<Engine::Label>();
        view->mainButton = mainButton = &root.AddComponent<Engine::Button>();
        view->videoImage = icon;
        view->loadingIndicator = indicator;
        view->tipMessage = &tip;
        button = &root.AddComponent<RewardButton>();
        button->rewardAdType = AdType::ADD_LIVE_ON_MAP;
        // Both handlers gather over the whole test: each state change is appended in order, and
        // the counter grows only with finished videos.
        button->AddOnChangeState([this](bool canWatch) { changes.push_back(canWatch); });
        button->AddOnDone([this] { ++done; });
    }
    ~RewardButtonTest() override {
        // The state goes first, while the ad service and the mediation it was started with are
        // still attached.
        Container::Destroy();
        Velmoran::State::Outlet<Velmoran::State::IAdService>::Set(nullptr);
        AdManager::SetMediation(nullptr);
        Engine::Application::SetDevelopmentBuild(false);
    }

    // "loading", "active" or the time shown.
    std::string Look() const {
        // Parts that contradict each other give "mixed", which no test expects, so a half-updated
        // view fails the comparison. An indicator switched on beside a visible icon, for example,
        // is not accepted as "loading".
        if (indicator->ActiveSelf()) return mainButton->Interactable() || icon->ActiveSelf() ? "mixed" : "loading";
        if (mainButton->Interactable()) return icon->ActiveSelf() && label->Text().empty() ? "active" : "mixed";
        // Neither loading nor clickable means resting, and then the label holds the time left and
        // the icon must be hidden.
        return icon->ActiveSelf() ? "mixed" : label->Text();
    }
    // Passes the time in one long frame, lets the game state act on it, then runs another frame so
    // that the button can show the new state.
    void Wait(double seconds) {
        Frames(1, seconds);
        Quenzal::State::GameState::Instance()->Update();
        Frames(1);
    }

    FakeMediation mediation;
    Tovask::Tools::Ad::AdService service;
    Engine::GameObject* icon = nullptr;
    Engine::GameObject* indicator = nullptr;
    Engine::Label* tipText = nullptr;
    Engine::Label* label = nullptr;
    Engine::Button* mainButton = nullptr;
    RewardAdView* view = nullptr;
    RewardButton* button = nullptr;
    std::vector<bool> changes;
    int done = 0;
};

TEST_F(RewardButtonTest, TheButtonLooksLoadingReadyOrCountingDownAsTheVideoAndItsCooldownAllow) {
    mediation.videoAvailable = false;
    Frames(1);
    EXPECT_EQ(Look(), "loading");
    // The first frame reports the state even though nothing was available before, so subscribers
    // need not ask for a starting value.
    EXPECT_EQ(changes, std::vector<bool>{false});

    mediation.videoAvailable = true;
    Frames(2);
    EXPECT_EQ(Look(), "active");
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    // A video gone while the button is ready, and back.
    mediation.videoAvailable = false;
    Frames(1);
    EXPECT_EQ(Look(), "loading");
    mediation.videoAvailable = true;
    Frames(1);
    EXPECT_EQ(Look(), "active");
    // Losing the video while ready changes the look but reports no false. Its return is reported,
    // so subscribers hear true twice in a row and can't count on alternating values.
    EXPECT_EQ(changes, (std::vector<bool>{false, true, true}));

    // An empty callback is accepted; the cooldown starts from the reward and does not depend on a
    // caller listening.
    button->ShowRewardAd({});
    mediation.listener->OnRewardedVideoRewarded();
    // A frame past the minute: the seconds shown are whole ones left.
    Wait(60.0);
    // This fits a rest of five minutes: 300 seconds less 60 and a frame leaves just under 240, cut
    // down to 239, shown as 3:59.
    EXPECT_EQ(Look(), "00:03:59");
    // At most half a second is left after this wait, less than a whole second, and the button is
    // already active.
    Wait(239.5);
    EXPECT_EQ(Look(), "active");
}

TEST_F(RewardButtonTest, AnUnfinishedVideoShowsItsTipAndAFinishedOneStartsTheCooldown) {
    struct Case {
        const char* outcome;
        void (*tell)(Tovask::Tools::Ad::IAdMediationListener&);
        bool finished;
        std::string tip;
    };
    const std::vector<Case> cases{
        {"closed early", [](auto& l) { l.OnRewardedVideoClosed(); }, false, "shop/watch_tip"},
        {"failed", [](auto& l) { l.OnRewardedVideoShowFailed("offline"); }, false, "shop/no_inet_connection"},
        {"finished", [](auto& l) { l.OnRewardedVideoRewarded(); }, true, ""},
    };
    Frames(1);
    const auto* locale = Quenzal::State::LocaleController::Instance();
    // The finished case has to come last: it starts the cooldown, and a resting button would not
    // show the next video.
    for (const Case& c : cases) {
        // Cleared so that a tip left by the previous case can't pass for this one, and so that a
        // finished video must leave it empty.
        tipText->SetText("");
        std::optional<bool> heard;
        button->ShowRewardAd([&](bool finished) { heard = finished; });
        c.tell(*mediation.listener);
        // The optional starts empty, so a callback that was never called differs from one that
        // answered false.
        EXPECT_EQ(heard, c.finished) << c.outcome;
        EXPECT_EQ(tipText->Text(), c.tip.empty() ? "" : locale->Trans(c.tip)) << c.outcome;
        // The counter is not reset between cases: it stays at 0 through both unfinished videos and
        // reaches 1 with the finished one.
        EXPECT_EQ(done, c.finished ? 1 : 0) << c.outcome;
        EXPECT_EQ(button->IsTimerReady(), !c.finished) << c.outcome;
    }
    // An untranslated key would give the same text on both sides of the comparison above, so this
    // makes sure that the tip has a real translation.
    EXPECT_NE(locale->Trans("shop/watch_tip"), Quenzal::State::LocaleController::MissingText);
    // The shared cooldown rests the doubling video too, not the moves one.
    EXPECT_FALSE(Velmoran::State::AdController::Instance()->TimerIsReady(AdType::FINISH_LEVEL_X2));
    EXPECT_TRUE(Velmoran::State::AdController::Instance()->TimerIsReady(AdType::ADD_MOVES));
}

TEST_F(RewardButtonTest, AVideoElementFollowsItsButtonUnlessSwitchedOff) {
    struct Case {
        bool active;
        bool videoAvailable;
        bool shown;
    };
    // The element needs both conditions, the switch and an available video. Without a video it
    // stays hidden until one returns; switched off, it stays hidden even with one.
    for (const Case& c : std::vector<Case>{{true, true, true}, {true, false, false}, {false, true, false}}) {
        mediation.videoAvailable = c.videoAvailable;
        auto& holder = *Engine::GameObject::Create("Panel");
        auto& element = *Engine::GameObject::Create("Element");
        auto& panel = holder.AddComponent<Velmoran::Game::Ad::RewardVideoPanelDiactivator>();
        panel.rewardButton = button;
        panel.rewardVideoElement = &element;
        panel.activeRewardVideo = c.active;
        Frames(1);
        EXPECT_EQ(element.ActiveSelf(), c.shown) << c.active << c.videoAvailable;
        mediation.videoAvailable = true;
        Frames(2);
        // With a video available again, only the switch decides.
        EXPECT_EQ(element.ActiveSelf(), c.active) << c.active << c.videoAvailable;
        // Removes the panel so that it no longer follows the shared button while the next case
        // runs.
        Engine::Destroy(holder);
    }
}

// The cinema's window hands its button and label to the videos, which make
// it the cinema's button, once: it counts a finished video as the chain's
// next step and waits on the cinema's own cooldown, its label telling.
TEST_F(RewardButtonTest, TheWitchCinemaButtonCountsFinishedVideosOnTheCinemasCooldown) {
    auto& root = *Engine::GameObject::Create("Cinema");
    auto& watch = root.AddComponent<Engine::Button>();
    auto& watchLabel = root.AddComponent<Engine::Label>();
    Tovask::Tools::Ad::RewardedVideos videos;
    videos.MakeWitchCinemaWatchButton(watch, &watchLabel);
    videos.MakeWitchCinemaWatchButton(watch, &watchLabel);
    // Stops the test here on a wrong count, since the references taken below need the component to
    // exist.
    ASSERT_EQ(root.GetComponents<Velmoran::Game::Ad::RewardVideoWitchCinemaViews>().size(), 1u);
    auto& cinemaView = *root.GetComponent<RewardAdView>();
    auto& cinemaButton = *root.GetComponent<Velmoran::Game::Ad::RewardVideoWitchCinemaViews>();
    EXPECT_EQ(cinemaButton.RewardAdType(), AdType::WITCH_CINEMA);
    Frames(1);
    auto& cinema = *Velmoran::State::WitchCinemaController::Instance();
    ASSERT_TRUE(cinemaButton.IsTimerReady());
    // While the timer is ready the label invites to watch; only a running cooldown replaces that
    // text with a time.
    EXPECT_EQ(watchLabel.Text(), Quenzal::State::LocaleController::Instance()->Trans("shop/watch"));
    EXPECT_TRUE(watch.IsInteractable());

    // Clicking the view's button takes the whole path to the service. The early close counts no
    // view and starts no cooldown, which is why the second click can show a video again.
    cinemaView.MainButton()->Click();
    mediation.listener->OnRewardedVideoClosed();
    EXPECT_EQ(cinema.CurrentViews(), 0);
    cinemaView.MainButton()->Click();
    mediation.listener->OnRewardedVideoRewarded();
    EXPECT_EQ(cinema.CurrentViews(), 1);
    EXPECT_EQ(mediation.shown, (std::vector<std::string>{"witch_cinema", "witch_cinema"}));
    EXPECT_FALSE(cinemaButton.IsTimerReady());
    // No frame runs between the reward and this line, so the full cooldown is still left and the
    // two compare equal.
    EXPECT_EQ(cinemaButton.GetTimeDifference(), cinema.Cooldown());
    // The timer is already running, but the button and the label change only when a frame updates
    // the view.
    Frames(1);
    EXPECT_FALSE(watch.IsInteractable());
    EXPECT_EQ(watchLabel.Text(), cinemaButton.GetTimeDifference().Pretty());
}

}  // namespace
}  // namespace ServicesTesting
