/*
 * Checks that TypeName gives the bare name of a type: named and unnamed namespaces are dropped,
 * inside template arguments too, while the arguments themselves and built-in names such as int
 * stay.
 */
#include "platform/TypeName.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Quenzal::Common::UI {
class WindowManager {};
template <class T>
class Holder {};
}  // namespace Quenzal::Common::UI

namespace {
struct Local {};
}  // namespace

struct Global {};

TEST(TypeNameTest, DropsNamespacesEverywhere) {
    using namespace Quenzal::Common::UI;
    EXPECT_EQ(Engine::TypeName<WindowManager>(), "WindowManager");
    EXPECT_EQ(Engine::TypeName<Global>(), "Global");
    EXPECT_EQ(Engine::TypeName<Local>(), "Local");
    EXPECT_EQ(Engine::TypeName<Holder<WindowManager>>(), "Holder<WindowManager>");
    EXPECT_EQ(Engine::TypeName<int>(), "int");
}
