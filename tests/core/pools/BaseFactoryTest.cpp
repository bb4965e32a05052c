/*
 * Checks that a factory component in the scene copies the first template its selector accepts,
 * places the copy, and logs a failure unless asked to be silent. The templates sit in a static
 * list which the fixture fills before each test and empties after it. A test therefore only has to
 * add the factory component and call the static Create.
 */
#include "core/pools/BaseFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "tests/support/EngineTest.h"

namespace BaseFactoryTests {

class Badge : public Engine::ClonableComponent<Badge> {
public:
    explicit Badge(int level) : level(level) {}
    int level;
};

class BadgeFactory : public Tovask::CommonCore::BaseFactory<Badge> {
public:
    static inline std::vector<Engine::Ref<Badge>> templates;

protected:
    std::vector<Engine::Ref<Badge>> Templates() const override { return templates; }
};

class BaseFactoryTest : public Testing::EngineTest {
protected:
    BaseFactoryTest() {
        for (int level : {1, 2}) {
            owned.push_back(Engine::GameObject::CreateTemplate("badge"));
            BadgeFactory::templates.push_back(&owned.back()->AddComponent<Badge>(level));
        }
    }
    // The body runs before the members are destroyed, so the static list lets go of the badges
    // before owned releases their objects. Without the clear, the next test would start with
    // leftover entries.
    ~BaseFactoryTest() override { BadgeFactory::templates.clear(); }

    std::vector<std::shared_ptr<Engine::GameObject>> owned;
};

TEST_F(BaseFactoryTest, CopiesTheFirstPassingTemplateAndPlacesIt) {
    Engine::GameObject::Create("factory")->AddComponent<BadgeFactory>();
    auto shelf = Engine::GameObject::Create("shelf");
    shelf->SetPosition({5, 5, 0});

    // Both templates pass level >= 1, so getting level 1 shows that list order decides. The
    // position is a world one: under a shelf at (5, 5, 0) the badge still ends at (6, 7, 0), not
    // (11, 12, 0).
    Badge* badge = BadgeFactory::Create([](Badge& b) { return b.level >= 1; }, shelf.get(), Engine::Vec3{6, 7, 0}, false);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->level, 1);
    EXPECT_FALSE(badge->Object().IsTemplate());
    EXPECT_EQ(badge->Object().Parent(), shelf.get());
    EXPECT_EQ(badge->Object().Position(), (Engine::Vec3{6, 7, 0}));
}

TEST_F(BaseFactoryTest, NoPassingTemplateLogsOnceUnlessSilent) {
    // The returned pointer is dropped at once, yet Create still finds the factory, so the scene
    // keeps the object alive.
    Engine::GameObject::Create("factory")->AddComponent<BadgeFactory>();
    auto none = [](Badge& b) { return b.level > 5; };

    EXPECT_EQ(BadgeFactory::Create(none, Engine::Vec3{1, 1, 0}, false), nullptr);
    ASSERT_EQ(Logged().size(), 1u);
    EXPECT_EQ(Logged()[0].text, "Can't create Badge");

    EXPECT_EQ(BadgeFactory::Create(none, nullptr, true), nullptr);
    EXPECT_EQ(Logged().size(), 1u);
}

TEST_F(BaseFactoryTest, WithoutAFactoryNothingIsMade) {
    EXPECT_EQ(BadgeFactory::Create([](Badge&) { return true; }, nullptr, false), nullptr);
    EXPECT_TRUE(LoggedContaining("No factory of Badge in the loaded scenes"));
}

}  // namespace BaseFactoryTests
