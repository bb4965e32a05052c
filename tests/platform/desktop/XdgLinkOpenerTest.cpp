#include "platform/desktop/XdgLinkOpener.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/platform/desktop/FakeProgram.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

class XdgLinkOpenerTest : public EngineTest {
protected:
    FakeProgram xdgOpen{dataDir(), "xdg-open"};
    Engine::Desktop::XdgLinkOpener opener;
};

TEST_F(XdgLinkOpenerTest, TheAddressIsOneArgumentAndNoShellReadsIt) {
    const std::string url = "https://pages.test/privacy?a=1&b=$(touch x); echo pwned";
    opener.Open(url);
    EXPECT_EQ(xdgOpen.Heard(), "1|" + url + "|");
}

TEST_F(XdgLinkOpenerTest, AnythingButAWebAddressIsRefused) {
    opener.Open("file:///etc/passwd");
    opener.Open("-h");
    EXPECT_EQ(ErrorsLogged("Not a web address"), 2u);
    opener.Open("https://pages.test/terms");
    EXPECT_EQ(xdgOpen.Heard(), "1|https://pages.test/terms|");
}

}  // namespace
}  // namespace Testing
