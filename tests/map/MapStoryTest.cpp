#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "events/Subscription.h"
#include "events/records/SceneEvents.h"
#include "map/DialogueHolder.h"
#include "map/MapCharacterRandomDialogue.h"
#include "map/MapHolder.h"
#include "map/PetHolder.h"
#include "map/StartLevelButton.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/SystemLanguage.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Label.h"
#include "state/GameStateOf.h"
#include "state/VelmoranGameState.h"
#include "state/daily/DailyRewardsController.h"
#include "state/dialogues/DialoguesContoller.h"
#include "state/level/LevelController.h"
#include "state/locale/LocaleController.h"
#include "state/map/MapController.h"
#include "state/pets/PetController.h"
#include "state/tasks/TaskController.h"
#include "tests/map/LoadedMap.h"
#include "tests/map/MapScenes.h"
#include "tests/map/SeenIntroductions.h"
#include "tests/support/EngineTest.h"
#include "game/GameWindowOutlets.h"

namespace Testing {
namespace {

using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;
using Quenzal::Events::EventManager;
using Velmoran::Game::Map::DialogueHolder;
using Velmoran::Game::Map::MapCharacterRandomDialogue;
using Velmoran::Game::Map::MapHolder;
using Velmoran::Game::Map::PetHolder;
using Velmoran::State::DialogueState;
using Velmoran::State::PetController;

// The shipped first map on a fresh save, with a level scene to start.
class MapStoryTest : public EngineTest {
protected:
    Velmoran::GameWindowOutlets windowLinks_;

    MapStoryTest() {
        Engine::Application::SetDevelopmentBuild(true);
        Quenzal::Utils::Log::ResetState();
        Quenzal::Utils::Log::SetActiveTags({Quenzal::Utils::LogTag::Map});
        RegisterMapScenes([](Engine::Scene&) {});
        subscriptions_.push_back(
            EventManager::Subscribe<Tovask::Events::OnMapInited>(this, &MapStoryTest::OnMapInited));
        LoadMap();
    }
    ~MapStoryTest() override {
        subscriptions_.clear();
        Container::Destroy();
        Engine::Application::SetDevelopmentBuild(false);
    }
    void LoadMap() {
        Engine::SceneManager::LoadScene("map_01");
        Frames(30);
        // Today's bonus is taken: its window stays out of the map's chain.
        Quenzal::State::DailyRewardsController::Instance()->SaveTimeAfterRewarded();
        SeeMapIntroductions();
        SeeTheWitchCinema();
    }
    // Through the loading screen, as after a level.
    void ReloadMap() {
        Velmoran::State::MapController::Instance()->GoToMap(Velmoran::State::LoadingMode::Tip);
        Frames(150);
    }
    void OnMapInited(const Tovask::Events::OnMapInited&) { ++mapInited; }

    static DialogueHolder& Panel() { return *Testing::LoadedMap()->dialogueHolder.Get(); }
    static bool Playing() { return Panel().windowAnimator->Object().ActiveSelf(); }
    static std::string Phrase() { return Panel().phrase->Text(); }
    static DialogueState StateOf(const std::string& id) {
        return Velmoran::State::DialoguesContoller::Instance()->GetDialogueProgress(id).State;
    }
    static PetHolder& Owl() { return *Testing::LoadedMap()->petsManager->petHolders.at(0).Get(); }
    static bool PlayButtonTakesPresses() {
        return Velmoran::Game::Map::StartLevelButton::Instance()->Object().GetComponent<Engine::Button>()->Interactable();
    }
    static bool BubbleShown() {
        for (const auto& call : Owl().Object().FindChild("SpeechBubble")->GetComponent<Engine::Animator>()->Calls())
            if (call == "SetTrigger show") return true;
        return false;
    }
    // Every dialogue but these as shown.
    static void ShowEveryDialogueBut(const std::vector<std::string>& due) {
        ShowEveryDialogue();
        for (const auto& id : due) Velmoran::State::DialoguesContoller::Instance()->ResetDialogue(id);
    }

    int mapInited = 0;

private:
    std::vector<Quenzal::Events::Subscription> subscriptions_;
};

// The witch arrives after the first win: her two dialogues open one after
// the other in one run of the chain, the first one's end sets the map up
// again (the caged owl now shows), and the map is ready only after both.
TEST_F(MapStoryTest, TheFirstWinPlaysTheOpeningDialoguesAndTheFirstSetsTheMapUpAgain) {
    EXPECT_FALSE(Owl().Object().ActiveSelf()) << "no pet before the first win";
    EXPECT_EQ(mapInited, 1);
    WinActiveLevels(1);
    Testing::LoadedMap()->UpdateState();
    Frames(5);
    ASSERT_TRUE(Playing());
    EXPECT_EQ(Phrase(), "What a grey meadow! A curse lies on it, but a few stars will lift it.");
    EXPECT_FALSE(Testing::LoadedMap()->IsReady());
    EXPECT_FALSE(PlayButtonTakesPresses());
    Panel().nextButton->Click();
    Frames(2);
    EXPECT_EQ(Phrase(), "Please help us, good witch! The dragon has put our village to sleep.");
    Panel().nextButton->Click();
    Frames(30);
    EXPECT_EQ(StateOf("unlock_zone_01"), DialogueState::SHOWN);
    EXPECT_TRUE(Owl().Object().ActiveSelf()) << "set up again: the owl's rule holds now";

    ASSERT_TRUE(Playing()) << "the second check of the same run opens the next one";
    EXPECT_EQ(Phrase(), "Win levels to earn stars, then spend them on tasks to bring the village back.");
    Panel().skipButton->Click();
    Frames(120);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(StateOf("unlock_zone_01_02"), DialogueState::SHOWN);
    EXPECT_EQ(StateOf("unlock_characters_zone_01"), DialogueState::NOT_SHOWN);
    EXPECT_TRUE(Testing::LoadedMap()->IsReady());
    EXPECT_TRUE(PlayButtonTakesPresses());
    EXPECT_EQ(mapInited, 3) << "the run that opened them, and the one the set-up asked for";

    // The owl idles in its cage and, its phrase rule done, starts speaking.
    PetHolder& owl = Owl();
    EXPECT_TRUE(owl.cageView->Object().ActiveSelf());
    EXPECT_FALSE(owl.petAnimation->skeletonAnimation->Current(0)->animation.empty());
    Frames(90);
    EXPECT_TRUE(BubbleShown());
    Testing::LoadedMap()->UpdateState();
    Frames(10);
    EXPECT_FALSE(Playing()) << "shown dialogues do not open again";
}

// The fourth level's dialogue starts the fifth level once it is shown.
TEST_F(MapStoryTest, TheMilestoneDialogueStartsItsLevelOnceShown) {
    WinActiveLevels(4);
    ShowEveryDialogueBut({"level_004_01_won"});
    Testing::LoadedMap()->UpdateState();
    Frames(5);
    ASSERT_TRUE(Playing());
    EXPECT_FALSE(Velmoran::State::LevelController::Instance()->IsLevelActive());
    for (int phrase = 0; phrase < 3; ++phrase) {
        Panel().nextButton->Click();
        Frames(2);
    }
    Frames(30);
    ASSERT_TRUE(Velmoran::State::LevelController::Instance()->IsLevelActive());
    EXPECT_EQ(Velmoran::State::LevelController::Instance()->GetCurLevelInfo().Name, "level_005_01");

    // Shown again while that level runs: the start is refused and logged.
    EventManager::Fire(Tovask::Events::OnDialogueShown{"level_004_01_won"});
    EXPECT_EQ(ErrorsLogged("the level level_005_01 after dialogue level_004_01_won did not start"), 1u);
}

// A dialogue hides the map's buttons while it plays; the owl's line, which
// follows its bubble in the world, stays, so the bubble never shows empty.
TEST_F(MapStoryTest, ADialogueHidesTheMapsButtonsButNotTheOwlsLine) {
    WinActiveLevels(1);
    ShowEveryDialogueBut({"unlock_zone_01_02"});
    Testing::LoadedMap()->UpdateState();
    Frames(5);
    ASSERT_TRUE(Playing());
    Engine::GameObject& line = Owl().Object().GetComponent<MapCharacterRandomDialogue>()->bubleText->Object();
    line.SetActive(true);
    EXPECT_FALSE(Panel().buttonElements->ActiveSelf());
    EXPECT_TRUE(line.ActiveInHierarchy());
}

// Freed by its task: received at once, the cage gone 0.2 s later,
// the owl faded out between 3.4 s and 3.65 s, and hidden on the next map.
TEST_F(MapStoryTest, TheOwlIsFreedByItsTaskAndNoLongerCagedOnTheNextMap) {
    WinActiveLevels(1);
    ShowEveryDialogue();
    ReloadMap();
    PetHolder& owl = Owl();
    ASSERT_TRUE(owl.Object().ActiveSelf());
    const Velmoran::State::TaskInfo* task = nullptr;
    ASSERT_TRUE(Velmoran::State::TaskController::TryGetTaskInfo("unlock_pet_owl", task));

    EventManager::Fire(Tovask::Events::OnTaskAnimationComplete{*task});
    EXPECT_TRUE(PetController::Instance()->IsPetReceived("owl"));
    Frames(10);
    EXPECT_TRUE(owl.cageView->Object().ActiveSelf());
    Frames(4);
    EXPECT_FALSE(owl.cageView->Object().ActiveSelf());
    EXPECT_EQ(owl.petAnimation->skeletonAnimation->Current(0)->animation.substr(0, 6), "flying");
    Engine::SkeletonAnimation& skeleton = *owl.petAnimation->skeletonAnimation.Get();
    Frames(190);  // 3.4 s after the task
    EXPECT_FLOAT_EQ(skeleton.Alpha(), 1);
    Frames(20);
    EXPECT_FLOAT_EQ(skeleton.Alpha(), 0);
    EXPECT_TRUE(owl.Object().ActiveSelf()) << "gone from sight, not from the scene";

    ReloadMap();
    EXPECT_FALSE(Owl().Object().ActiveSelf()) << "the next map has no owl";
}

// Each of the owl's lines, in each language, lies inside the body of its
// bubble (the bubble's plate above its tail), shrunk or wrapped to fit.
TEST_F(MapStoryTest, EachOfTheOwlsLinesStaysInsideItsBubbleInEachLanguage) {
    WinActiveLevels(1);
    ShowEveryDialogue();
    ReloadMap();
    ASSERT_TRUE(Owl().Object().ActiveSelf());
    Engine::GameObject& bubble = *Owl().Object().FindChild("SpeechBubble");
    auto* label = Owl().Object().GetComponent<Velmoran::Game::Map::MapCharacterRandomDialogue>()->bubleText.Get();
    ASSERT_NE(label, nullptr);
    Engine::GameObject* line = &label->Object();
    auto* locale = Quenzal::State::LocaleController::Instance();
    for (const auto language : {Engine::SystemLanguage::English, Engine::SystemLanguage::Russian}) {
        locale->SetCurrentLocale(language);
        for (const char* key : {"pets/owl/phrase_1", "pets/owl/phrase_2", "pets/owl/phrase_3"}) {
            line->SetActive(true);
            label->SetText(locale->Trans(key));
            Frames(1);
            const Engine::DrawList frame = Engine::BuildDrawList();
            const Engine::DrawItem* drawnBubble = nullptr;
            const Engine::DrawItem* drawnLine = nullptr;
            for (const auto& item : frame.Items()) {
                if (item.source == &bubble) drawnBubble = &item;
                if (item.source == line) drawnLine = &item;
            }
            ASSERT_TRUE(drawnBubble && drawnLine) << key;
            // The plate of the bubble's look: its middle 95 % across, 75 % of
            // its height a little above its middle.
            const Engine::Rect whole = drawnBubble->screenRect;
            const Engine::Rect body{whole.x + whole.width * 0.025f, whole.y + whole.height * 0.2f, whole.width * 0.95f,
                                    whole.height * 0.75f};
            const Engine::Rect text = drawnLine->TextRect();
            EXPECT_TRUE(text.x >= body.x && text.XMax() <= body.XMax() && text.y >= body.y && text.YMax() <= body.YMax())
                << Engine::SystemLanguageName(language) << " " << key << ": \"" << label->Text() << "\" at " << text.x
                << "," << text.y << " " << text.width << "x" << text.height << " in " << body.x << "," << body.y << " "
                << body.width << "x" << body.height;
        }
    }
}

// Every phrase of every dialogue, in each language, fits the panel's phrase
// box (shrunk or wrapped as far as the label allows) and lies on its plate.
TEST_F(MapStoryTest, EveryDialoguePhraseStaysOnItsPlateInEachLanguage) {
    Engine::Label& label = *Panel().phrase.Get();
    Engine::GameObject& plate = *label.Object().Parent();
    Panel().windowAnimator->Object().SetActive(true);
    auto* locale = Quenzal::State::LocaleController::Instance();
    int checked = 0;
    for (const auto language : {Engine::SystemLanguage::English, Engine::SystemLanguage::Russian}) {
        locale->SetCurrentLocale(language);
        for (const auto& [id, dialogue] : Velmoran::State::DefsController::Instance()->Defs().Dialogues)
            for (const auto& phrase : dialogue.Phrases) {
                label.SetText(locale->Trans(phrase.Text));
                Frames(1);
                const Engine::DrawList frame = Engine::BuildDrawList();
                const Engine::DrawItem* drawnPlate = frame.Find(plate.Name());
                const Engine::DrawItem* drawnPhrase = frame.Find(label.Object().Name());
                ASSERT_TRUE(drawnPlate && drawnPhrase) << id;
                const Engine::Rect text = drawnPhrase->TextRect();
                const auto inside = [&](const Engine::Rect& outer) {
                    return text.x >= outer.x - 0.5f && text.XMax() <= outer.XMax() + 0.5f && text.y >= outer.y - 0.5f &&
                           text.YMax() <= outer.YMax() + 0.5f;
                };
                EXPECT_TRUE(inside(drawnPhrase->unturnedRect) && inside(drawnPlate->screenRect))
                    << Engine::SystemLanguageName(language) << " " << id << ": \"" << label.Text() << "\"";
                ++checked;
            }
    }
    EXPECT_GT(checked, 20);
}

}  // namespace
}  // namespace Testing
