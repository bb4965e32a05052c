/*
 * Takes a snapshot of an item under a moved, rotated and scaled parent, disturbs the item, then
 * restores it and compares parent and local transform. The parent is transformed so that world and
 * local values differ, and a restore that mixed the two would fail. The snapshot must be taken
 * before the first change.
 */
#include "core/pools/PoolableHelpers.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "tests/support/EngineTest.h"

namespace PoolableHelpersTests {

using Tovask::CommonCore::PoolableHelpers::GetCashedValues;
using Tovask::CommonCore::PoolableHelpers::RestoreCashedValues;

class PoolableHelpersTest : public Testing::EngineTest {};

TEST_F(PoolableHelpersTest, RestorePutsTheObjectBackUnderATransformedParent) {
    auto home = Engine::GameObject::Create("home");
    home->SetPosition({3, 4, 0});
    home->SetLocalRotation(90);
    home->SetLocalScale({2, 2, 2});
    auto away = Engine::GameObject::Create("away");
    auto item = Engine::GameObject::Create("item", home.get());
    item->SetLocalPosition({1, 2, 3});
    item->SetLocalRotation(15);
    item->SetLocalScale({0.5f, 0.5f, 1});

    const auto snapshot = GetCashedValues(*item);
    item->SetParent(away.get(), true);
    // Each local value is overwritten, so leftovers from before the snapshot cannot satisfy the
    // checks.
    item->SetLocalPosition({9, 9, 9});
    item->SetLocalRotation(0);
    item->SetLocalScale({1, 1, 1});
    RestoreCashedValues(*item, snapshot);

    EXPECT_EQ(item->Parent(), home.get());
    EXPECT_EQ(item->LocalPosition(), (Engine::Vec3{1, 2, 3}));
    EXPECT_FLOAT_EQ(item->LocalRotation(), 15);
    EXPECT_EQ(item->LocalScale(), (Engine::Vec3{0.5f, 0.5f, 1}));
}

}  // namespace PoolableHelpersTests
