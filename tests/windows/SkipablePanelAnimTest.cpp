/*
 * Plays a panel's drop in, stay and drop out frame by frame and compares position, overlay
 * darkness and the end of the awaited routine with expected values. The fixture builds the panel
 * by hand, its content resting at height 40 and its overlay at alpha 0.6, and a small routine
 * raises a flag once ShowThenHide has finished. One test samples the whole run; the other hides
 * the panel before the drop begins.
 */
#include "windows/SkipablePanelAnim.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

constexpr double kStep = 1.0 / 60;

// The panel's content and overlay as the template has them, dropping in
// from 700 above and out to 700 below.
class SkipablePanelAnimTest : public EngineTest {
protected:
    SkipablePanelAnimTest() {
        root = Engine::GameObject::Create("Panel");
        content = Engine::GameObject::Create("Content", root.get()).get();
        auto& overlay = Engine::GameObject::Create("Vorlisk", root.get())->AddComponent<Engine::Image>();
        overlay.SetAlpha(0.6f);
        content->SetLocalPosition({0, 40, 0});
        panel = &root->AddComponent<Velmoran::Game::UI::SkipablePanelAnim>();
        panel->_content = content;
        panel->_vorlisk = &overlay;
    }
    // The routine holds both references across its waits, so the flag passed in is a fixture
    // member, not a temporary.
    static Engine::Routine Run(Velmoran::Game::UI::SkipablePanelAnim& anim, bool& done) {
        co_await anim.ShowThenHide();
        done = true;
    }
    float OverlayAlpha() const { return panel->_vorlisk->Alpha(); }
    std::shared_ptr<Engine::GameObject> root;
    Engine::GameObject* content = nullptr;
    Velmoran::Game::UI::SkipablePanelAnim* panel = nullptr;
    bool done = false;
};

TEST_F(SkipablePanelAnimTest, ItDropsInStaysAndDropsOut) {
    panel->StartRoutine(Run(*panel, done));
    // Time from the start: where the content is, how dark the overlay (its
    // fades keep the tweens' default slow-down).
    struct Moment {
        double at;
        float y, alpha;
        bool done;
    };
    // Times must rise, as one clock runs through the rows. 0.0375 is 0.6 times 0.25 squared: a
    // quadratic slow-down with a quarter of its time left.
    const Moment moments[] = {{0.2, 700, 0, false},   {1.3, 40, 0.6f, false}, {3.7, 40, 0.6f, false},
                              {4.5, -525, 0.0375f, false}, {4.9, -700, 0, true}};
    double t = 0;
    for (const auto& m : moments) {
        for (; t < m.at; t += kStep) Frames(1, kStep);
        SCOPED_TRACE(m.at);
        EXPECT_NEAR(content->LocalPosition().y, m.y, 15) << "within a frame";
        EXPECT_NEAR(OverlayAlpha(), m.alpha, 0.01);
        EXPECT_EQ(done, m.done);
    }
}

TEST_F(SkipablePanelAnimTest, ASkipBeforeTheDropLeavesThePanelAboveAndEndsTheWait) {
    panel->StartRoutine(Run(*panel, done));
    // Six frames make 0.1 s, while the content still waits above: the other test finds it there at
    // 0.2 s.
    Frames(6, kStep);
    panel->ForceHide();
    EXPECT_FALSE(panel->IsShowing());
    Frames(3, kStep);
    EXPECT_TRUE(done);
    EXPECT_NEAR(content->LocalPosition().y, 700, 1e-3);
    EXPECT_NEAR(OverlayAlpha(), 0, 1e-3);
}

}  // namespace
}  // namespace Testing
