/*
 * Clicks buttons and checks which tooltip bubbles show and with what text. Each panel is
 * instantiated from a template with a button and a bubble, and the tooltip ties the two together.
 * At most one bubble shows at a time, even across separate panels, so a click on one tooltip can
 * change another.
 */
#include "presentation/ui/Tooltip.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "tests/presentation/BaseGame.h"
#include "tests/core/logging/LoggingTest.h"

namespace Testing {
namespace {

using Quenzal::Common::UI::Tooltip;

class TooltipTest : public LoggingTest {
protected:
    // The raw pointers lead into the panel, so they are good only as long as root is alive.
    struct Made {
        std::shared_ptr<Engine::GameObject> root;
        Tooltip* tooltip;
        Engine::Button* button;
        Engine::Label* label;
    };
    // A panel holding a button and its bubble.
    Made Make(const std::string& key) {
        auto templ = Engine::GameObject::CreateTemplate("Panel");
        auto& button = Engine::GameObject::Create("Button", templ.get())->AddComponent<Engine::Button>();
        auto bubble = Engine::GameObject::Create("Bubble", templ.get());
        auto& label = bubble->AddComponent<Engine::Label>();
        auto& tooltip = bubble->AddComponent<Tooltip>();
        tooltip.Element = &button;
        tooltip.TextLabel = &label;
        tooltip.TextId = key;
        auto root = Engine::Instantiate(*templ);
        // The template's own button and label were given to the tooltip above, but the test needs
        // those of the copy, so they are looked up by name under the new root.
        auto* bubbleCopy = root->FindChild("Bubble");
        return {root, bubbleCopy->GetComponent<Tooltip>(), root->FindChild("Button")->GetComponent<Engine::Button>(),
                bubbleCopy->GetComponent<Engine::Label>()};
    }
    std::unique_ptr<BaseGame> game = BaseGame::Load();
};

TEST_F(TooltipTest, TapsToggleTheBubbleAndShowingOneHidesTheOthers) {
    Made first = Make("windows/buttons/ok");
    Made second = Make("no/such/key");
    EXPECT_FALSE(first.tooltip->Shown());
    // A hidden bubble is an inactive object, yet the tooltip on it must still hear its button.
    EXPECT_FALSE(first.tooltip->Object().ActiveSelf());
    first.button->Click();
    EXPECT_TRUE(first.tooltip->Shown());
    EXPECT_EQ(first.label->Text(), "OK");
    // The two bubbles have no common parent, so hiding the first depends on what the tooltips
    // share and not on the object tree.
    second.button->Click();
    EXPECT_FALSE(first.tooltip->Shown());
    EXPECT_TRUE(second.tooltip->Shown());
    // An unknown text key shows dashes and doesn't keep the bubble from opening.
    EXPECT_EQ(second.label->Text(), "---");
    second.button->Click();
    EXPECT_FALSE(second.tooltip->Shown());
}

TEST_F(TooltipTest, ATapWhileThePanelIsInactiveDoesNothing) {
    Made made = Make("windows/buttons/ok");
    // The whole panel is switched off. The bubble is inactive whenever it is hidden, so its own
    // state can't be what makes the tooltip ignore the tap.
    made.root->SetActive(false);
    made.button->Click();
    EXPECT_FALSE(made.tooltip->Shown());
}

TEST_F(TooltipTest, ATooltipWithoutLabelIsReported) {
    auto templ = Engine::GameObject::CreateTemplate("Bubble");
    // Neither button, label nor key is set. The report has to come as the copy is made, because no
    // frame runs before the check.
    templ->AddComponent<Tooltip>();
    Engine::Instantiate(*templ);
    EXPECT_TRUE(LoggedContaining("Tooltip: Wrong description!"));
}

}  // namespace
}  // namespace Testing
