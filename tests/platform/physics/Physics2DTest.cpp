/*
 * Places box colliders on objects and asks which ones hold a point, comparing the names found, in
 * order, with those expected. MakeBox sets the object's position and the box's size, and NamesAt
 * turns the result of a query into names.
 */
#include "platform/physics/Physics2D.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "tests/support/EngineTest.h"

namespace {

using Engine::BoxCollider2D;
using Engine::GameObject;
using Engine::Vec2;

class Physics2DTest : public Testing::EngineTest {
protected:
    BoxCollider2D& MakeBox(const std::string& name, Vec2 at, Vec2 size, GameObject* parent = nullptr) {
        auto object = GameObject::Create(name, parent);
        object->SetPosition({at.x, at.y, 0});
        auto& box = object->AddComponent<BoxCollider2D>();
        box.SetSize(size);
        return box;
    }
    std::vector<std::string> NamesAt(Vec2 at) {
        std::vector<std::string> names;
        for (auto* c : Engine::Physics2D::OverlapPointAll(at)) names.push_back(c->Object().Name());
        return names;
    }
};

TEST_F(Physics2DTest, APointFindsEveryColliderHoldingItInTreeOrder) {
    // The board's touch area: (Cols + 1) x 0.7 by (Rows + 1) x 0.7 for 8 x 9 cells.
    auto& board = MakeBox("Board", {0, 0}, {9 * 0.7f, 10 * 0.7f});
    MakeBox("Cell", {1, 1}, {0.7f, 0.7f}, &board.Object());
    MakeBox("Later", {1.2f, 1}, {1, 1});
    EXPECT_EQ(NamesAt({1.1f, 1.1f}), (std::vector<std::string>{"Board", "Cell", "Later"}));
    // The board is 9 * 0.7 = 6.3 wide, so it reaches 3.15 from its centre: 3.14 is inside and 3.2
    // outside.
    EXPECT_EQ(NamesAt({3.14f, 0}), (std::vector<std::string>{"Board"}));
    EXPECT_TRUE(NamesAt({3.2f, 0}).empty());
}

TEST_F(Physics2DTest, CollidersTurnAndScaleWithTheirObjectsAndHiddenOnesAreSkipped) {
    auto& bar = MakeBox("Bar", {0, 0}, {4, 0.5f});
    bar.Object().SetLocalRotation(90);
    bar.Object().SetLocalScale({2, 1, 1});
    // Scaling makes the bar 4 * 2 = 8 long, and the turn stands it upright. It then reaches 4 up
    // but only 0.25 sideways, so (0, 3.9) is inside and (3, 0) is not.
    EXPECT_EQ(NamesAt({0, 3.9f}), (std::vector<std::string>{"Bar"}));
    EXPECT_TRUE(NamesAt({3, 0}).empty());
    bar.SetEnabled(false);
    EXPECT_TRUE(NamesAt({0, 1}).empty());
    // Switched on again so that the next check depends on the inactive object alone.
    bar.SetEnabled(true);
    bar.Object().SetActive(false);
    EXPECT_TRUE(NamesAt({0, 1}).empty());
}

}  // namespace
