/*
 * Exercises a factory that keeps ready-made copies of keyed templates and hands them out before
 * cloning new ones. Templates enter through the initial list or TryAddTemplate, TryPrespawn tops
 * the stock of a key up to a target, and Create takes from that stock or clones a template once it
 * is empty. The tests watch the stock as the children of the factory's object, or of a shelf. The
 * calls are static and look for a factory in the loaded scenes, so each test makes one first
 * unless its absence is the point.
 */
#include "core/pools/BasePrespawnFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "tests/support/EngineTest.h"

namespace PrespawnFactoryTests {

class Gem : public Engine::ClonableComponent<Gem> {
public:
    Gem(std::string id, int shade) : id(std::move(id)), shade(shade) {}
    std::string id;
    int shade;
};

class GemFactory : public Tovask::CommonCore::BasePrespawnFactory<std::string, Gem> {
public:
    // Read when the factory component is set up, so a test must fill it before MakeFactory. Being
    // static, it would otherwise carry pointers to one test's destroyed gems into the next.
    static inline std::vector<Gem*> initial;
    using BasePrespawnFactory::AllTemplates;

    // Counting children equals counting the stock only because this factory leaves waiting copies
    // under its own object and the tests put nothing else there.
    std::size_t Waiting() const { return Object().Children().size(); }
    Gem* WaitingAt(std::size_t index) const { return Object().Children().at(index)->GetComponent<Gem>(); }

protected:
    std::vector<Gem*> InitalTemplates() const override { return initial; }
    // An empty id yields no key, and a template without a key is refused.
    std::optional<std::string> KeySelector(const Gem& gem) const override {
        if (gem.id.empty()) return std::nullopt;
        return gem.id;
    }
};

// Keeps its waiting copies switched on, on a shelf of its own.
class ShelfFactory : public Tovask::CommonCore::BasePrespawnFactory<std::string, Gem> {
public:
    // Set after the component is added. That is early enough because this factory has no initial
    // templates, but it must happen before the first copies are made.
    Engine::GameObject* shelf = nullptr;

protected:
    std::vector<Gem*> InitalTemplates() const override { return {}; }
    std::optional<std::string> KeySelector(const Gem& gem) const override { return gem.id; }
    bool DeactivatePrespawnedObjects() const override { return false; }
    Engine::GameObject* PrespawnsParent() const override { return shelf; }
};

class BasePrespawnFactoryTest : public Testing::EngineTest {
protected:
    BasePrespawnFactoryTest() { GemFactory::initial.clear(); }

    // The vector owns the object and the reference points to its component, so the reference stays
    // valid when the vector grows.
    Gem& Template(const std::string& id, int shade = 0) {
        templates.push_back(Engine::GameObject::CreateTemplate("gem " + id));
        return templates.back()->AddComponent<Gem>(id, shade);
    }
    static GemFactory& MakeFactory() { return Engine::GameObject::Create("factory")->AddComponent<GemFactory>(); }

    std::vector<std::shared_ptr<Engine::GameObject>> templates;
};

TEST_F(BasePrespawnFactoryTest, InitialTemplatesAreRegisteredWithoutCopies) {
    // Being in the initial list registers a template but stocks nothing: one template, zero
    // waiting. The Create below therefore has to clone.
    GemFactory::initial = {&Template("red")};
    GemFactory& factory = MakeFactory();
    EXPECT_EQ(factory.AllTemplates.size(), 1u);
    EXPECT_EQ(factory.Waiting(), 0u);

    Gem* made = GemFactory::Create("red");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->id, "red");
    EXPECT_FALSE(made->Object().IsTemplate());
}

TEST_F(BasePrespawnFactoryTest, TemplateRegistration) {
    GemFactory& factory = MakeFactory();
    Gem& red = Template("red");

    EXPECT_TRUE(GemFactory::TryAddTemplate(&red, 0));
    // Adding the same template again still succeeds but leaves a single entry, so true means
    // "registered", not "newly added".
    EXPECT_TRUE(GemFactory::TryAddTemplate(&red, 0));
    EXPECT_EQ(factory.AllTemplates.size(), 1u) << "registered once";
    EXPECT_FALSE(GemFactory::TryAddTemplate(&Template(""), 0)) << "no key";
    EXPECT_FALSE(GemFactory::TryAddTemplate(nullptr, 0));
    EXPECT_EQ(factory.Waiting(), 0u);

    // A positive count stocks copies right away, so two are waiting as soon as the call returns.
    EXPECT_TRUE(GemFactory::TryAddTemplate(&Template("blue"), 2));
    EXPECT_EQ(factory.Waiting(), 2u);
}

TEST_F(BasePrespawnFactoryTest, PrespawnCountIsATargetNotAnAddition) {
    GemFactory& factory = MakeFactory();
    GemFactory::TryAddTemplate(&Template("red"), 0);

    EXPECT_TRUE(GemFactory::TryPrespawn("red", 50));
    // The target of 50 is already met, so this call makes nothing and still returns true.
    EXPECT_TRUE(GemFactory::TryPrespawn("red", 50));
    EXPECT_EQ(factory.Waiting(), 50u);

    // Ten takes leave 40 of the 50, and the next call with the same target makes just the ten that
    // are lacking.
    for (int i = 0; i < 10; ++i) GemFactory::Create("red");
    EXPECT_EQ(factory.Waiting(), 40u);
    EXPECT_TRUE(GemFactory::TryPrespawn("red", 50));
    EXPECT_EQ(factory.Waiting(), 50u);

    // A target of zero is refused even though the key is known and its stock is full.
    EXPECT_FALSE(GemFactory::TryPrespawn("red", 0));
    EXPECT_FALSE(GemFactory::TryPrespawn("green", 5)) << "no template of the key";
}

TEST_F(BasePrespawnFactoryTest, WaitingCopiesAreTakenInOrderOfMakingThenTemplatesAreCloned) {
    GemFactory& factory = MakeFactory();
    GemFactory::TryAddTemplate(&Template("red"), 2);
    // Both pointers are noted before any take, since a taken copy leaves the factory and shifts
    // the indices of the rest.
    Gem* firstMade = factory.WaitingAt(0);
    Gem* secondMade = factory.WaitingAt(1);

    EXPECT_EQ(GemFactory::Create("red"), firstMade);
    EXPECT_EQ(factory.Waiting(), 1u);
    EXPECT_EQ(GemFactory::Create("red"), secondMade);
    // Two copies were stocked and both are gone, so this one must be a fresh clone, different from
    // either.
    Gem* cloned = GemFactory::Create("red");
    ASSERT_NE(cloned, nullptr);
    EXPECT_NE(cloned, firstMade);
    EXPECT_NE(cloned, secondMade);
}

TEST_F(BasePrespawnFactoryTest, StockStaysInOrderOfMakingThroughTakesAndTopUps) {
    GemFactory& factory = MakeFactory();
    GemFactory::TryAddTemplate(&Template("red"), 5);
    // Three takes leave 2 of 5 and destroying the oldest leaves 1, so the target of 6 adds five.
    // The survivor must come first, ahead of the newer five.
    for (int i = 0; i < 3; ++i) GemFactory::Create("red");
    Engine::Destroy(factory.WaitingAt(0)->Object());
    GemFactory::TryPrespawn("red", 6);
    std::vector<Gem*> made;
    for (std::size_t i = 0; i < factory.Waiting(); ++i) made.push_back(factory.WaitingAt(i));
    ASSERT_EQ(made.size(), 6u);

    std::vector<Gem*> taken;
    // The bound is the size of the snapshot; Waiting() would shrink with each take and end the
    // loop halfway.
    for (std::size_t i = 0; i < made.size(); ++i) taken.push_back(GemFactory::Create("red"));
    EXPECT_EQ(taken, made);
    EXPECT_EQ(factory.Waiting(), 0u);
}

TEST_F(BasePrespawnFactoryTest, DestroyedWaitingCopiesAreSkippedAndReplaced) {
    GemFactory& factory = MakeFactory();
    GemFactory::TryAddTemplate(&Template("red"), 2);
    // Picked out before its neighbour is destroyed, as it moves to index 0 afterwards.
    Gem* survivor = factory.WaitingAt(1);
    Engine::Destroy(factory.WaitingAt(0)->Object());

    // Only one live copy counts towards the target of 2, so one replacement is made and the
    // survivor stays first in line.
    EXPECT_TRUE(GemFactory::TryPrespawn("red", 2));
    EXPECT_EQ(factory.Waiting(), 2u);
    EXPECT_EQ(GemFactory::Create("red"), survivor);
}

TEST_F(BasePrespawnFactoryTest, WaitingCopiesAreInactiveUntilTakenUnlessTheirTemplateIs) {
    GemFactory& factory = MakeFactory();
    GemFactory::TryAddTemplate(&Template("red"), 1);
    Gem& dormant = Template("grey");
    // Switched off before registration so that its copies inherit the state. Taking a copy
    // restores the template's own activity and does not switch every copy on: the red one wakes,
    // the grey one stays off.
    dormant.Object().SetActive(false);
    GemFactory::TryAddTemplate(&dormant, 1);

    EXPECT_FALSE(factory.WaitingAt(0)->Object().ActiveSelf());
    EXPECT_TRUE(GemFactory::Create("red")->Object().ActiveSelf());
    EXPECT_FALSE(GemFactory::Create("grey")->Object().ActiveSelf());
}

TEST_F(BasePrespawnFactoryTest, WaitingCopiesFollowTheFactorysParentAndActivationChoices) {
    auto shelf = Engine::GameObject::Create("shelf");
    auto& factory = Engine::GameObject::Create("factory")->AddComponent<ShelfFactory>();
    factory.shelf = shelf.get();
    ShelfFactory::TryAddTemplate(&Template("red", 1), 0);
    // Both templates share the key, and the one registered second is the one wanted below. Taking
    // merely the first template of the key would give shade 1.
    ShelfFactory::TryAddTemplate(&Template("red", 2), 0);

    EXPECT_TRUE(ShelfFactory::TryPrespawn("red", [](Gem& gem) { return gem.shade == 2; }, 2));
    ASSERT_EQ(shelf->Children().size(), 2u);
    Gem* waiting = shelf->Children()[0]->GetComponent<Gem>();
    EXPECT_EQ(waiting->shade, 2) << "copies of the template the selector picked";
    EXPECT_TRUE(waiting->Object().ActiveSelf());
    // The copies went to the shelf instead of the factory's object, so the factory has no
    // children.
    EXPECT_EQ(factory.Object().Children().size(), 0u);

    Gem* taken = ShelfFactory::Create("red");
    EXPECT_EQ(taken, waiting);
    EXPECT_TRUE(taken->Object().ActiveSelf());
}

TEST_F(BasePrespawnFactoryTest, TakenCopiesArePlacedUnderTheCallersParent) {
    MakeFactory();
    GemFactory::TryAddTemplate(&Template("red"), 2);
    auto board = Engine::GameObject::Create("board");
    board->SetPosition({10, 0, 0});

    Gem* loose = GemFactory::Create("red");
    // Without a parent argument the copy becomes a root object, but it still belongs to a scene.
    EXPECT_EQ(loose->Object().Parent(), nullptr) << "moved out from under the factory";
    EXPECT_NE(loose->Object().GetScene(), nullptr);

    Gem* placed = GemFactory::Create("red", board.get(), Engine::Vec3{12, 3, 0});
    EXPECT_EQ(placed->Object().Parent(), board.get());
    EXPECT_EQ(placed->Object().Position(), (Engine::Vec3{12, 3, 0}));
    // The requested position is in world space: 12 less the board's 10 gives a local x of 2.
    EXPECT_EQ(placed->Object().LocalPosition(), (Engine::Vec3{2, 3, 0}));
}

TEST_F(BasePrespawnFactoryTest, SelectorPicksATemplateAndPrefersAWaitingCopyOfItsKey) {
    MakeFactory();
    GemFactory::TryAddTemplate(&Template("red", 1), 0);
    // Only this template has a waiting copy; the first one, shade 1, was registered with a count
    // of zero.
    GemFactory::TryAddTemplate(&Template("red", 2), 1);

    // The selector matches the shade 1 template first, but that only settles the key. The waiting
    // copy of "red" is then taken, even though it came from the shade 2 template.
    Gem* taken = GemFactory::Create([](Gem& gem) { return gem.id == "red"; });
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->shade, 2) << "the waiting copy of another template of the key";

    // The stock is empty by now, so the template the selector picked is cloned itself and the
    // shade is exact.
    Gem* shaded = GemFactory::Create([](Gem& gem) { return gem.shade == 1; });
    ASSERT_NE(shaded, nullptr);
    EXPECT_EQ(shaded->shade, 1);
}

TEST_F(BasePrespawnFactoryTest, FailedCreations) {
    MakeFactory();
    GemFactory::TryAddTemplate(&Template("red"), 0);

    // Has to come before the keyed call, because the empty log checked next would otherwise hold
    // that call's error.
    EXPECT_EQ(GemFactory::Create([](Gem& gem) { return gem.id == "blue"; }), nullptr);
    EXPECT_TRUE(Logged().empty()) << "the selector form is silent";

    EXPECT_EQ(GemFactory::Create("blue"), nullptr);
    ASSERT_EQ(Logged().size(), 1u);
    EXPECT_EQ(Logged()[0].text, "Can't create Gem with key = 'blue' custom selector: False");
    EXPECT_EQ(Logged()[0].type, Engine::LogType::Error);
}

TEST_F(BasePrespawnFactoryTest, WithoutAFactoryInTheScenesNothingIsMadeAndTheAbsenceIsLogged) {
    Gem& red = Template("red");

    EXPECT_EQ(GemFactory::Create("red"), nullptr);
    EXPECT_FALSE(GemFactory::TryAddTemplate(&red, 1));
    EXPECT_FALSE(GemFactory::TryPrespawn("red", 1));
    // Three failed calls, three lines: each operation reports the missing factory for itself.
    EXPECT_EQ(Logged().size(), 3u);
    EXPECT_TRUE(LoggedContaining("No factory of Gem in the loaded scenes"));
}

}  // namespace PrespawnFactoryTests
