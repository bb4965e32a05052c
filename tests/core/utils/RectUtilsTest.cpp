/*
 * Checks that moving a plain object, by an offset or to a position, sets its depth to zero: (0, 0,
 * 5) moved by (1, 0) ends at (1, 0, 0).
 */
#include "core/utils/RectUtils.h"

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

namespace {

namespace RectUtils = Quenzal::Utils::RectUtils;

class RectUtilsTest : public Testing::EngineTest {};

TEST_F(RectUtilsTest, MovingAPlainObjectFlattensItsDepth) {
    auto object = Engine::GameObject::Create("item");
    object->SetLocalPosition({0, 0, 5});
    RectUtils::AddToLocalPosition(*object, {1, 0});
    EXPECT_EQ(object->LocalPosition(), (Engine::Vec3{1, 0, 0}));
    RectUtils::UpdateLocalPosition(*object, {2, 3});
    EXPECT_EQ(RectUtils::GetLocalPosition(*object), (Engine::Vec3{2, 3, 0}));
}

}  // namespace
