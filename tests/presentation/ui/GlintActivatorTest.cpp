/*
 * Checks that glints sign on to a shared registry while enabled, and that the animator kind shines
 * through a bool parameter. The static Registry pointer stands for the current level; while it is
 * null, a glint has nowhere to register.
 */
#include "presentation/ui/GlintActivator.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/GameObject.h"
#include "presentation/ui/AnimatorGlintActivator.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Tovask::Helpers::GlintActivator;

class Shine : public GlintActivator {
public:
    void ShowGlint() override { ++shown; }
    int shown = 0;
};

class Registry : public Tovask::Helpers::IGlintRegistry {
public:
    void Register(GlintActivator& glint) override { glints.insert(&glint); }
    void Unregister(GlintActivator& glint) override { glints.erase(&glint); }
    std::set<GlintActivator*> glints;
};

class GlintActivatorTest : public EngineTest {
protected:
    // The static pointer aims at a registry local to a test body, so it is reset here before
    // another test can follow it.
    ~GlintActivatorTest() override { GlintActivator::Registry = nullptr; }
};

TEST_F(GlintActivatorTest, AGlintIsRegisteredWhileEnabledInALevelOnly) {
    auto outside = Engine::GameObject::Create("Outside");
    // Enabled while no level is set. It stays out even once a registry is assigned, as the set
    // below holds only the second glint.
    outside->AddComponent<Shine>();
    Registry level;
    GlintActivator::Registry = &level;
    auto item = Engine::GameObject::Create("Item");
    auto& glint = item->AddComponent<Shine>();
    EXPECT_EQ(level.glints, std::set<GlintActivator*>{&glint});
    glint.SetEnabled(false);
    EXPECT_TRUE(level.glints.empty());
}

TEST_F(GlintActivatorTest, AnAnimatorGlintShinesBySettingItsBool) {
    Registry level;
    GlintActivator::Registry = &level;
    auto templ = Engine::GameObject::CreateTemplate("Gem");
    auto& animator = templ->AddComponent<Engine::Animator>();
    templ->AddComponent<Tovask::Helpers::AnimatorGlintActivator>()._paramName = "glint";
    auto gem = Engine::Instantiate(*templ);
    auto& glint = *gem->GetComponent<Tovask::Helpers::AnimatorGlintActivator>();
    // Only the copy is listed: a glint on a template does not register.
    EXPECT_EQ(level.glints, std::set<GlintActivator*>{&glint});
    glint.ShowGlint();
    EXPECT_TRUE(gem->GetComponent<Engine::Animator>()->GetBool("glint"));
    // The template's animator is untouched, so the copy drives the animator on its own object.
    EXPECT_FALSE(animator.GetBool("glint"));
}

}  // namespace
}  // namespace Testing
