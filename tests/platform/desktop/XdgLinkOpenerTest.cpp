#include "platform/desktop/XdgLinkOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

// xdg-open replaced on PATH by a script that writes its argument count and
// first argument to a file.
class XdgLinkOpenerTest : public EngineTest {
protected:
    XdgLinkOpenerTest() : bin(dataDir() / "bin"), heard(dataDir() / "heard.txt") {
        std::filesystem::create_directories(bin);
        std::ofstream script(bin / "xdg-open");
        script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << heard.string() << ".tmp' && mv '" << heard.string()
               << ".tmp' '" << heard.string() << "'\n";
        script.close();
        std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
        const char* old = std::getenv("PATH");
        oldPath = old ? old : "";
        setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
    }
    ~XdgLinkOpenerTest() override { setenv("PATH", oldPath.c_str(), 1); }

    // What the script heard, once it has written it (the guard ends a hung test).
    std::string Heard() const {
        const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!std::filesystem::exists(heard) && std::chrono::steady_clock::now() < guard) {
        }
        std::ifstream in(heard);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path bin;
    std::filesystem::path heard;
    std::string oldPath;
};

TEST_F(XdgLinkOpenerTest, TheAddressIsOneArgumentAndNoShellReadsIt) {
    Engine::Desktop::XdgLinkOpener opener;
    const std::string url = "https://pages.test/privacy?a=1&b=$(touch x); echo pwned";
    opener.Open(url);
    EXPECT_EQ(Heard(), "1|" + url);
}

TEST_F(XdgLinkOpenerTest, AnythingButAWebAddressIsRefused) {
    Engine::Desktop::XdgLinkOpener opener;
    opener.Open("file:///etc/passwd");
    opener.Open("-h");
    EXPECT_EQ(ErrorsLogged("Not a web address"), 2u);
    opener.Open("https://pages.test/terms");
    EXPECT_EQ(Heard(), "1|https://pages.test/terms");
}

}  // namespace
}  // namespace Testing
