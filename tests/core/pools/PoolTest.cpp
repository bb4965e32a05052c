/*
 * Tests the scene-wide object pool through its static calls. Adding a Pool component walks the
 * prepared objects, has each handler register itself and takes it back at once, so a fresh item
 * has already seen one Deinit. Get and PlaceTo then hand items out with Init, and Save or
 * TrySaveAll takes them back with Deinit. The fixture builds the tree before adding the pool and
 * counts log messages, which add up over a test.
 */
#include "core/pools/Pool.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/logging/Log.h"
#include "core/logging/LogSettings.h"
#include "core/pools/PoolPart.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "tests/support/EngineTest.h"

namespace PoolTests {

using Quenzal::Utils::Pool;
using Quenzal::Utils::PoolPart;

// Counts the pool's calls, so tests can tell an item that was handed out (inits) from one that was
// taken back (deinits).
class Token : public Engine::Component, public Quenzal::Utils::IPoolHandler {
public:
    explicit Token(int value) : value(value) {}
    void Register() override {
        ++registrations;
        Pool::Register(*this);
    }
    void Init() override { ++inits; }
    void Deinit() override { ++deinits; }

    int value;
    int registrations = 0;
    int inits = 0;
    int deinits = 0;
};

// Registered under no type.
class Stray : public Engine::Component {};

// Leaves the pool when it is taken back.
class Leaver : public Engine::Component, public Quenzal::Utils::IPoolHandler {
public:
    void Register() override { Pool::Register(*this); }
    void Init() override {}
    // The pool calls this while it is taking items back, so unregistering here changes the pool's
    // records in the middle of that work.
    void Deinit() override {
        if (leaveOnDeinit) Pool::UnRegister(*this);
    }
    bool leaveOnDeinit = false;
};

class PoolTest : public Testing::EngineTest {
protected:
    // The pool reports under two tags; let both through to the platform log.
    PoolTest() {
        auto settings = std::make_shared<Quenzal::Utils::Logger::LogSettings>();
        settings->SetTags(false, {Quenzal::Utils::LogTag::Pool, Quenzal::Utils::LogTag::Utils});
        settings->SetTypes(true, {});
        settings->EditorHandlers = settings->BuildHandlers = {Quenzal::Utils::HandlerType::PlatformHandler};
        Engine::Resources::RegisterAsset("LogSettings", settings);
        // Comes after the settings are registered so that the logger's next set-up reads them and
        // not an earlier state.
        Quenzal::Utils::Log::ResetState();
    }
    ~PoolTest() override {
        Engine::Resources::UnregisterAsset("LogSettings");
        Quenzal::Utils::Log::ResetState();
    }

    // root -> "tokens" -> one object per value, plus one object without a handler.
    std::shared_ptr<Engine::GameObject> Tree(const std::string& name, std::vector<int> values) {
        auto root = Engine::GameObject::Create(name);
        auto* collection = Engine::GameObject::Create("tokens", root.get()).get();
        for (int value : values) {
            auto object = Engine::GameObject::Create("token" + std::to_string(value), collection);
            // The x coordinate equals the value, which gives every token a home position of its
            // own: value 4 starts at (4, 1, 0).
            object->SetLocalPosition({float(value), 1, 0});
            tokens.push_back(&object->AddComponent<Token>(value));
        }
        return root;
    }
    Pool& MakePool(std::vector<int> values = {1, 2}) {
        auto root = Tree("pool", values);
        // The tree must be complete by now, because adding the component is what registers the
        // tokens. The local root pointer ends here, and the scene keeps the object.
        return root->AddComponent<Pool>();
    }
    std::vector<Token*> tokens;
};

TEST_F(PoolTest, WithoutAPoolEveryOperationDoesNothingAndLogsNothing) {
    Token& token = Engine::GameObject::Create("token")->AddComponent<Token>(1);

    Pool::Save(token);
    Pool::UnRegister(token);
    Pool::TrySaveAll<Token>();
    EXPECT_EQ(Pool::Get<Token>(), nullptr);
    EXPECT_EQ(Pool::PlaceTo<Token>(nullptr, {}), nullptr);
    EXPECT_EQ(Pool::GetAll<Token>(), nullptr);
    EXPECT_EQ(Pool::GetAllUsed<Token>(), nullptr);
    // Both counters must be zero: without a pool not even Save calls the handler.
    EXPECT_EQ(token.deinits + token.inits, 0);
    EXPECT_TRUE(Logged().empty());
}

TEST_F(PoolTest, PreparedObjectsRegisterAndAreTakenBackAtOnce) {
    auto root = Tree("pool", {1, 2});
    // Has no handler, so it is reported by its path and passed over, while the two tokens register
    // as usual.
    Engine::GameObject::Create("plain", root->FindChild("tokens"));
    Pool& pool = root->AddComponent<Pool>();

    EXPECT_EQ(Pool::Instance(), &pool);
    for (Token* token : tokens) {
        EXPECT_EQ(token->registrations, 1);
        EXPECT_EQ(token->deinits, 1);
        EXPECT_EQ(token->inits, 0);
    }
    EXPECT_EQ(ErrorsLogged("Utils: Can't find IPoolHandler on tokens/plain!"), 1u);
}

TEST_F(PoolTest, GetHandsOutFreeItemsUntilNoneIsLeft) {
    MakePool();
    Token* first = Pool::Get<Token>();
    Token* second = Pool::Get<Token>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->inits, 1);

    // Two tokens exist and both are out, so the third request fails and logs.
    EXPECT_EQ(Pool::Get<Token>(), nullptr);
    EXPECT_EQ(ErrorsLogged("No free items for type Token"), 1u);
    // The last argument silences the message, so the running total stays at 1.
    EXPECT_EQ(Pool::Get<Token>({}, true, true), nullptr);
    EXPECT_EQ(ErrorsLogged("No free items for type Token"), 1u) << "silenced";

    // Passing false lifts the free-only condition, so the selector finds token 2 although it was
    // handed out above.
    EXPECT_EQ(Pool::Get<Token>([](Token& t) { return t.value == 2; }, false), tokens[1]) << "in use or not";
}

TEST_F(PoolTest, UnknownTypeIsReportedEvenWhenSilenced) {
    MakePool();
    // Silencing covers only the "no free items" message; a type the pool has never seen is still
    // reported.
    EXPECT_EQ(Pool::Get<Stray>({}, true, true), nullptr);
    EXPECT_EQ(ErrorsLogged("Pool: No pool for type Stray"), 1u);
    EXPECT_EQ(ErrorsLogged("No free items"), 0u);
}

// What each operation reports for a type that was never registered.
TEST_F(PoolTest, UnknownTypeMessagesPerOperation) {
    struct Case {
        const char* name;
        std::function<void()> call;
        // The number of new messages each call should add, not totals.
        std::size_t noPool, noFreeItems, notRegistered;
    };
    // Declared before the table because the Save entry captures it by reference. It is filled in
    // after the pool exists and read only when that entry runs.
    Stray* stray = nullptr;
    const Case cases[] = {
        {"Get", [] { EXPECT_EQ(Pool::Get<Stray>(), nullptr); }, 1, 1, 0},
        {"PlaceTo", [] { EXPECT_EQ(Pool::PlaceTo<Stray>(nullptr, {}), nullptr); }, 1, 1, 0},
        {"GetAll", [] { EXPECT_EQ(Pool::GetAll<Stray>({}, false), nullptr); }, 1, 1, 0},
        {"GetAllUsed", [] { EXPECT_EQ(Pool::GetAllUsed<Stray>(), nullptr); }, 1, 1, 0},
        {"TrySaveAll", [] { Pool::TrySaveAll<Stray>(); }, 1, 0, 0},
        {"Save", [&stray] { Pool::Save(*stray); }, 0, 0, 1},
    };
    MakePool();
    stray = &Engine::GameObject::Create("stray")->AddComponent<Stray>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages from earlier cases remain in the log, so each case is judged by the difference
        // from these counts.
        const std::size_t before[] = {ErrorsLogged("Pool: No pool for type Stray"),
                                      ErrorsLogged("Pool: No free items for type Stray"),
                                      ErrorsLogged("Utils: Trying to save to pool item (stray)")};
        c.call();
        EXPECT_EQ(ErrorsLogged("Pool: No pool for type Stray") - before[0], c.noPool);
        EXPECT_EQ(ErrorsLogged("Pool: No free items for type Stray") - before[1], c.noFreeItems);
        EXPECT_EQ(ErrorsLogged("Utils: Trying to save to pool item (stray)") - before[2], c.notRegistered);
    }
}

TEST_F(PoolTest, UnregisteredItemIsNoLongerHandedOutAndStaysWhereItIs) {
    MakePool({1, 2});
    // Noted first to show that unregistering does not move the object.
    Engine::GameObject* home = tokens[0]->Object().Parent();
    Pool::UnRegister(*tokens[0]);

    EXPECT_EQ(tokens[0]->Object().Parent(), home);
    EXPECT_EQ(*Pool::GetAll<Token>({}, false), std::vector<Token*>{tokens[1]});
    // The pool no longer knows the item, so saving it is reported just as for an object that was
    // never registered.
    Pool::Save(*tokens[0]);
    EXPECT_EQ(ErrorsLogged("Trying to save to pool item (token1) which isn't registered!"), 1u);
}

TEST_F(PoolTest, ListLookupsShareOneListPerType) {
    MakePool({1, 2, 3});
    // Puts token 2 in use, so that the three lookups below have different answers: all three, the
    // one in use, the two free.
    Pool::Get<Token>([](Token& t) { return t.value == 2; });

    const auto* all = Pool::GetAll<Token>({}, false);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->size(), 3u);
    EXPECT_EQ(tokens[0]->inits + tokens[2]->inits, 0) << "nothing handed out";

    const auto* used = Pool::GetAllUsed<Token>();
    // The same list is refilled by each lookup of the type, so the earlier result now holds one
    // entry, not three. Copy a result or finish with it before the next lookup.
    EXPECT_EQ(used, all);
    EXPECT_EQ(*used, std::vector<Token*>{tokens[1]});

    // With its default arguments GetAll hands out what it finds: tokens 1 and 3 get Init, so the
    // next call has nothing left and returns an empty list, not null.
    const auto* taken = Pool::GetAll<Token>();
    EXPECT_EQ(taken->size(), 2u);
    EXPECT_EQ(tokens[0]->inits, 1);
    EXPECT_EQ(Pool::GetAll<Token>()->size(), 0u) << "an empty result is an empty list";
}

TEST_F(PoolTest, PlacedItemGoesHomeWhenTakenBack) {
    MakePool({4});
    auto slot = Engine::GameObject::Create("slot");
    slot->SetLocalScale({2, 2, 2});

    Token* token = Pool::PlaceTo<Token>(slot.get(), {7, 8, 5});
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(token->Object().Parent(), slot.get());
    // The requested z of 5 is dropped; an item placed under a parent lies at z 0.
    EXPECT_EQ(token->Object().LocalPosition(), (Engine::Vec3{7, 8, 0}));

    // Changed so that the reset to scale 1 shows up below.
    token->Object().SetLocalScale({3, 3, 3});
    Pool::Save(*token);
    // One Deinit came from registration and the second from this Save.
    EXPECT_EQ(token->deinits, 2);
    EXPECT_EQ(token->Object().Parent()->Name(), "tokens");
    // Parent, position and scale all return to what they were at registration, with x = 4 from the
    // token's value.
    EXPECT_EQ(token->Object().LocalPosition(), (Engine::Vec3{4, 1, 0}));
    EXPECT_EQ(token->Object().LocalScale(), (Engine::Vec3{1, 1, 1}));
}

TEST_F(PoolTest, ItemThatNeverMovedKeepsItsLocalValuesWhenTakenBack) {
    MakePool({4});
    Token* token = Pool::Get<Token>();
    // Moves the item without changing its parent. The pool restores local values only for an item
    // that has left its home parent, so z stays 9 after the save.
    token->Object().SetLocalPosition({0, 0, 9});

    Pool::TrySaveAll<Token>();
    EXPECT_EQ(token->deinits, 2);
    EXPECT_EQ(token->Object().LocalPosition(), (Engine::Vec3{0, 0, 9}));
    EXPECT_NE(Pool::Get<Token>(), nullptr) << "free again";
}

TEST_F(PoolTest, HandlerMayUnregisterItselfWhileBeingTakenBack) {
    auto root = Engine::GameObject::Create("pool");
    auto* collection = Engine::GameObject::Create("leavers", root.get()).get();
    Leaver& atOnce = Engine::GameObject::Create("at once", collection)->AddComponent<Leaver>();
    Leaver& later = Engine::GameObject::Create("later", collection)->AddComponent<Leaver>();
    // Set before the pool is added, because registration itself takes the item back and so
    // triggers the unregistering.
    atOnce.leaveOnDeinit = true;
    root->AddComponent<Pool>();
    EXPECT_EQ(*Pool::GetAll<Leaver>({}, false), std::vector<Leaver*>{&later}) << "left at registration";

    // Puts the item in use; TrySaveAll then has something to take back, and its Deinit removes the
    // entry while the pool is going through its items.
    ASSERT_EQ(Pool::Get<Leaver>(), &later);
    later.leaveOnDeinit = true;
    Pool::TrySaveAll<Leaver>();
    // The type is still known after its last item left, so the result is an empty list and not
    // null.
    EXPECT_TRUE(Pool::GetAll<Leaver>({}, false)->empty());
}

TEST_F(PoolTest, SavingAnUnregisteredObjectIsReported) {
    MakePool();
    Token& outsider = Engine::GameObject::Create("outsider")->AddComponent<Token>(9);
    Pool::Save(outsider);
    EXPECT_EQ(ErrorsLogged("Trying to save to pool item (outsider) which isn't registered!"), 1u);
}

TEST_F(PoolTest, SecondPoolStaysInertForItsWholeLife) {
    Pool& first = MakePool({1});
    auto secondRoot = Tree("second", {2});
    secondRoot->AddComponent<Pool>();

    EXPECT_EQ(ErrorsLogged("Pool: Already registered!"), 1u);
    // Index 1 is the second tree's token, since the fixture collects tokens in the order the trees
    // are built.
    EXPECT_EQ(tokens[1]->registrations, 0);
    Engine::Destroy(first.Object());
    // The second pool does not step in when the first is destroyed, so no pool is registered from
    // here on.
    EXPECT_EQ(Pool::Instance(), nullptr);
}

TEST_F(PoolTest, PoolPartRegistersOnlyWhenAPoolExistsAtItsCreation) {
    auto early = Tree("early", {1});
    // There is no pool at this moment, and the part does not catch up when one appears later.
    early->AddComponent<PoolPart>();
    MakePool({2});
    auto late = Tree("late", {3});
    late->AddComponent<PoolPart>();

    EXPECT_EQ(tokens[0]->registrations, 0);
    EXPECT_EQ(tokens[2]->registrations, 1);
    // Token 2 from the pool and token 3 from the late part; token 1 of the early part is absent.
    EXPECT_EQ(Pool::GetAll<Token>({}, false)->size(), 2u);
}

}  // namespace PoolTests
