#include "presentation/ui/GlintActivator.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/GameObject.h"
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
    ~GlintActivatorTest() override { GlintActivator::Registry = nullptr; }
};

TEST_F(GlintActivatorTest, AGlintIsRegisteredWhileEnabledInALevelOnly) {
    auto outside = Engine::GameObject::Create("Outside");
    outside->AddComponent<Shine>();
    Registry level;
    GlintActivator::Registry = &level;
    auto item = Engine::GameObject::Create("Item");
    auto& glint = item->AddComponent<Shine>();
    EXPECT_EQ(level.glints, std::set<GlintActivator*>{&glint});
    glint.SetEnabled(false);
    EXPECT_TRUE(level.glints.empty());
}

}  // namespace
}  // namespace Testing
