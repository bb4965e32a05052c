#include "match/view/ExclamationsView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/SystemLanguage.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Label.h"
#include "state/VelmoranGameState.h"
#include "state/locale/LocaleController.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmoran::Game::Match;
using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;

// Three praise pop-ups over a scene, with the shipped English words.
class ExclamationsViewTest : public Testing::EngineTest {
protected:
    ExclamationsViewTest() {
        Container::TryCreate();
        made.emplace(scene, 4);
    }
    ~ExclamationsViewTest() override { Container::Destroy(); }

    std::string Showing() const {
        std::string shown;
        for (int tier = 0; tier < view.PopupCount(); ++tier) {
            const ExclamationPopup* popup = view.Popup(tier);
            if (popup == nullptr || !popup->IsShowing() || !popup->Object().ActiveInHierarchy()) continue;
            shown += popup->Object().GetComponentInChildren<Engine::Label>()->Text();
        }
        return shown.empty() ? "nothing" : shown;
    }

    Engine::GameObject& scene = *Engine::GameObject::Create("LevelStarter");
    std::optional<ExclamationsView> made;  // after the game state, whose locale gives the words
    ExclamationsView& view = *made;
};

// A pop-up shows its tier's word until its appear animation ends (1.2 s),
// then tells its listener; a higher tier puts away the one still up; a tier
// past the shipped words shows the last word.
TEST_F(ExclamationsViewTest, APopUpShowsItsWordUntilItsAppearAnimationEnds) {
    std::vector<ExclamationPopup*> completed;
    for (int tier = 0; tier < view.PopupCount(); ++tier)
        view.Popup(tier)->ShowComplete = [&](ExclamationPopup& popup) { completed.push_back(&popup); };
    Frames(1);
    EXPECT_EQ(Showing(), "nothing");

    view.ShowPopup(0);
    EXPECT_EQ(Showing(), "Good!");
    Frames(30);
    view.ShowPopup(1);
    EXPECT_EQ(Showing(), "Great!");
    EXPECT_EQ(completed, (std::vector<ExclamationPopup*>{view.Popup(0)}));

    Frames(70);
    EXPECT_EQ(Showing(), "Great!");
    Frames(3);
    EXPECT_EQ(Showing(), "nothing");
    EXPECT_EQ(completed.back(), view.Popup(1));

    view.ShowPopup(3);
    EXPECT_EQ(Showing(), "Excellent!");
}

// Each word, in each language, lies across its burst, never past its sides.
TEST_F(ExclamationsViewTest, EachWordStaysOnItsBurstInEachLanguage) {
    for (const Engine::SystemLanguage language : {Engine::SystemLanguage::English, Engine::SystemLanguage::Russian}) {
        Quenzal::State::LocaleController::Instance()->SetCurrentLocale(language);
        for (int tier = 0; tier < view.PopupCount(); ++tier) {
            view.ShowPopup(tier);
            Frames(30);
            const Engine::DrawList frame = Engine::BuildDrawList();
            const std::string popup = view.Popup(tier)->Object().Name();
            const Engine::DrawItem* burst = frame.Find("Burst");
            const Engine::DrawItem* word = frame.Find("Word");
            ASSERT_TRUE(burst && word) << popup;
            const Engine::Rect text = word->TextRect();
            EXPECT_GT(text.width, 0) << popup;
            EXPECT_GE(text.XMin(), burst->screenRect.XMin()) << popup << " in " << Engine::SystemLanguageName(language);
            EXPECT_LE(text.XMax(), burst->screenRect.XMax()) << popup << " in " << Engine::SystemLanguageName(language);
            Frames(100);
        }
    }
}

}  // namespace
