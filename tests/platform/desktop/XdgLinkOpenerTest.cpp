/*
 * Opens addresses through a fake xdg-open that records how it was called, and checks what reached
 * it, what was refused and what was logged. The fake must be in place before an address is opened,
 * so the fixture creates it first.
 */
#include "platform/desktop/XdgLinkOpener.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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
    EXPECT_TRUE(opener.Open(url));
    // The record holds the number of arguments and then each one, so a shell splitting or
    // expanding the address would change it.
    EXPECT_EQ(xdgOpen.Heard(), "1|" + url + "|");
}

TEST_F(XdgLinkOpenerTest, AnythingButAWebAddressIsRefused) {
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_FALSE(opener.Open("-h"));
    EXPECT_EQ(ErrorsLogged("Not a web address"), 2u);
    EXPECT_TRUE(opener.Open("https://pages.test/terms"));
    // A single run is on record, so the refused addresses never started the program.
    EXPECT_EQ(xdgOpen.Heard(), "1|https://pages.test/terms|");
}

// A machine without xdg-open (no browser set up): the opening is reported
// as failed, so the window can tell the player.
TEST_F(XdgLinkOpenerTest, WithoutXdgOpenOnThePathTheOpeningFails) {
    const std::filesystem::path empty = dataDir() / "empty-bin";
    std::filesystem::create_directories(empty);
    // Copied into a string because setenv may invalidate the pointer getenv returned.
    const std::string path = std::getenv("PATH");
    setenv("PATH", empty.c_str(), 1);
    const bool opened = opener.Open("https://pages.test/privacy");
    setenv("PATH", path.c_str(), 1);
    EXPECT_FALSE(opened);
    EXPECT_EQ(ErrorsLogged("Could not start xdg-open"), 1u);
    EXPECT_FALSE(xdgOpen.WasRun());
}

}  // namespace
}  // namespace Testing
