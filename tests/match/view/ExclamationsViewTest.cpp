#include "match/view/ExclamationsView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/ui/Label.h"
#include "state/VelmoranGameState.h"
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

}  // namespace
