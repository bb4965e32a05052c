/*
 * Checks how the entry scene brings in the title: at once when consent is stored, or held behind
 * the consent screen until it is confirmed. The fixture registers the scenes, and a test stores
 * the consent it wants before loading scene 0. RunUntilReady then steps frames until the title's
 * load is ready but perhaps not yet allowed to activate, which is the point where the cases part.
 * The progress bar is followed over the same stretch.
 */
#include "app/scenes/EntryController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/GameStarter.h"
#include "app/road/HeadlessConsentScreen.h"
#include "app/scenes/GameScenes.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/SceneManager.h"
#include "platform/ui/Label.h"
#include "state/ScenesController.h"
#include "state/VelmoranGameState.h"
#include "tests/state/StateLog.h"
#include "tests/support/EngineTest.h"

namespace AppTesting {
namespace {

using Velmoran::Consent;
using Velmoran::EntryController;
using Velmoran::HeadlessConsentScreen;
using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;

class EntryControllerTest : public Testing::EngineTest {
protected:
    // The default is what the plain fixture gets; the derived one passes false to leave the
    // consent screen builder empty.
    explicit EntryControllerTest(bool withScreen = true) {
        StateTesting::EnableStateLogging();
        Velmoran::SceneBuilders builders;
        if (withScreen)
            builders.consentScreen = [] {
                return &Engine::GameObject::Create("PrivacyPolicy")->AddComponent<HeadlessConsentScreen>();
            };
        Velmoran::RegisterGameScenes(builders);
    }
    ~EntryControllerTest() override { Container::Destroy(); }

    static void StoreConsent(int state) { Engine::Prefs::SetInt(Consent::STATE_PREF, state); }
    // Looked up afresh on each call, because the controller may be gone once the title has
    // replaced its scene. RunUntilReady therefore checks for null before using it.
    static EntryController* Entry() { return Engine::FindFirstOfType<EntryController>(); }
    static HeadlessConsentScreen* Screen() { return Engine::FindFirstOfType<HeadlessConsentScreen>(); }
    static bool OnTitle() { return Velmoran::State::ScenesController::CurSceneName() == "GameStarter"; }

    // Frames until the title scene's load reports ready; false when it never does.
    bool RunUntilReady() {
        // The limit of 600 frames is 10 s at 60 frames a second.
        for (int frame = 0; frame < 600; ++frame) {
            Frames(1);
            const EntryController* entry = Entry();
            // Ready means a progress of 0.9, not 1: at this point the activation can still be held
            // back, which the tests read from AllowActivation.
            if (entry && entry->LoadOperation() && entry->LoadOperation()->Progress() >= 0.9f) return true;
        }
        return false;
    }
};

class EntryWithoutScreenTest : public EntryControllerTest {
protected:
    EntryWithoutScreenTest() : EntryControllerTest(false) {}
};

TEST_F(EntryControllerTest, WithConsentGivenTheTitleIsLetThroughOnTheFrameTheLoadIsReady) {
    StoreConsent(1);
    Engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(RunUntilReady());

    // No frame is run between readiness and this check, so the permission must come on the very
    // same frame. One more frame then brings the title.
    EXPECT_TRUE(Entry()->LoadOperation()->AllowActivation());
    EXPECT_FALSE(Screen()->IsShown());
    Frames(1);
    EXPECT_TRUE(OnTitle());
    EXPECT_NE(Velmoran::GameStarter::Instance(), nullptr);
}

TEST_F(EntryControllerTest, WithoutConsentTheScreenHoldsTheTitleUntilConfirmedAndAMomentMore) {
    // Only 1 counts as consent. Besides 0, the other stored numbers must show the screen too, and
    // confirming turns each of them into 1.
    for (const int stored : {0, 2, 3, 7}) {
        SCOPED_TRACE(stored);
        // Each round starts from a restarted engine, so the scenes are registered again before the
        // load, and the game state is destroyed at the end of the round.
        Restart();
        Velmoran::RegisterGameScenes({.consentScreen =
                                          [] {
                                              return &Engine::GameObject::Create("PrivacyPolicy")
                                                          ->AddComponent<HeadlessConsentScreen>();
                                          },
                                      .titleScreen = {},
                                      .levelScene = {}});
        StoreConsent(stored);
        Engine::SceneManager::LoadScene(0);
        ASSERT_TRUE(RunUntilReady());
        // Two more seconds after readiness show that the title waits for the player and not for a
        // timer.
        Frames(120);
        ASSERT_TRUE(Screen()->IsShown());
        EXPECT_FALSE(Entry()->LoadOperation()->AllowActivation());
        EXPECT_FALSE(OnTitle());

        Screen()->Confirm();
        // The title is still held 0.2 s after the confirmation and is in after 24 frames, or 0.4
        // s, so the delay lies between the two.
        Frames(12);  // 0.2 s
        EXPECT_FALSE(OnTitle());
        Frames(12);
        EXPECT_TRUE(OnTitle());
        EXPECT_EQ(Engine::Prefs::GetInt(Consent::STATE_PREF), 1);
        Container::Destroy();
    }
}

TEST_F(EntryControllerTest, TheBarCreepsToAHalfThenFollowsTheLoadAndNeverGoesBack) {
    StoreConsent(1);
    Engine::SceneManager::LoadScene(0);
    // One frame lets the entry scene appear, since the loop below uses Entry() without a null
    // check.
    Frames(1);
    // The value before the frame that starts the load is where the fake
    // phase ended; that frame's first load step already moves it on.
    float fakeEnd = 0;
    float last = 0;
    bool backwards = false;
    for (int frame = 0; frame < 600 && !Entry()->LoadOperation(); ++frame) {
        fakeEnd = Entry()->SliderValue();
        Frames(1);
        // Once set, the flag stays set, so a single drop is remembered even if the bar rises again
        // later.
        backwards |= Entry()->SliderValue() < last;
        last = Entry()->SliderValue();
    }
    ASSERT_TRUE(Entry()->LoadOperation());
    // The fake phase may end anywhere from 0.5 to 0.7; the small margin allows for float rounding.
    EXPECT_GE(fakeEnd, 0.5f);
    EXPECT_LE(fakeEnd, 0.7f + 1e-6f);
    ASSERT_TRUE(RunUntilReady());
    EXPECT_GE(Entry()->SliderValue(), last);
    EXPECT_FALSE(backwards);
    // The bar shows the value as a whole percentage.
    const float shown = Entry()->slider->Value();
    EXPECT_FLOAT_EQ(shown, Entry()->SliderValue());
    const auto* label = Engine::FindFirstOfType<Engine::Label>();
    ASSERT_NE(label, nullptr);
    // The value is rounded to the nearest whole: 0.956 gives 95.6 and is shown as "96%".
    EXPECT_EQ(label->Text(), std::to_string(static_cast<int>(std::lround(shown * 100))) + "%");
}

TEST_F(EntryWithoutScreenTest, WithoutAConsentScreenTheTitleStaysHeld) {
    Engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(RunUntilReady());
    // A second of waiting shows that the title is never let through by default, and the count of 1
    // that the error is logged once and not on every frame.
    Frames(60);
    EXPECT_FALSE(OnTitle());
    EXPECT_EQ(ErrorsLogged("EntryController. No consent screen"), 1u);
}

}  // namespace
}  // namespace AppTesting
