/*
 * Checks a canvas group's defaults, the limits on its alpha, and that instantiating a template
 * carries its settings to the copy.
 */
#include "platform/CanvasGroup.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

using Engine::CanvasGroup;
using Engine::GameObject;

using CanvasGroupTest = Testing::EngineTest;

TEST_F(CanvasGroupTest, ANewGroupIsOpaqueInteractableAndBlocksRaycasts) {
    auto& group = GameObject::Create("Panel")->AddComponent<CanvasGroup>();
    EXPECT_EQ(group.Alpha(), 1.0f);
    EXPECT_TRUE(group.Interactable());
    EXPECT_TRUE(group.BlocksRaycasts());
}

TEST_F(CanvasGroupTest, AlphaStaysBetweenTransparentAndOpaque) {
    struct Case {
        float given;
        float kept;
    };
    // Values outside 0 to 1 go to the nearer end, infinity included, while 0.37 comes back
    // exactly, so the comparison needs no tolerance.
    const Case cases[] = {{0.37f, 0.37f}, {-0.5f, 0.0f}, {1.5f, 1.0f}, {std::numeric_limits<float>::infinity(), 1.0f}};
    auto& group = GameObject::Create("Panel")->AddComponent<CanvasGroup>();
    for (const auto& c : cases) {
        group.SetAlpha(c.given);
        EXPECT_EQ(group.Alpha(), c.kept) << "given " << c.given;
    }
}

TEST_F(CanvasGroupTest, ACopyOfATemplateKeepsItsSettings) {
    auto templ = GameObject::CreateTemplate("Window");
    auto& original = templ->AddComponent<CanvasGroup>();
    // All three settings are moved off their defaults; otherwise a copy that lost them would still
    // pass.
    original.SetAlpha(0);
    original.SetInteractable(false);
    original.SetBlocksRaycasts(false);

    auto copy = Engine::Instantiate(*templ);

    auto* group = copy->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // The copy must own a separate component, or later changes to it would alter the template.
    EXPECT_NE(group, &original);
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());
}

}  // namespace
