#include "match/view/LogoAnim.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "tests/support/EngineTest.h"

namespace {

using Velmoran::Game::Match::LogoAnim;

// A logo whose intro lasts 1.5 s and outro 1 s, over an overlay, shown from
// another object.
class LogoAnimTest : public Testing::EngineTest {
protected:
    LogoAnimTest() {
        auto& object = *Engine::GameObject::Create("Logo");
        skeleton = &object.AddComponent<Engine::SkeletonAnimation>();
        skeleton->SetClipSet("Prefabs/Level/Logo");
        logo = &object.AddComponent<LogoAnim>();
        overlay = &Engine::GameObject::Create("Overlay")->AddComponent<Engine::Image>();
        overlay->SetColor({0, 0, 0, 0});
        overlay->SetEnabled(false);
        logo->_vorlisk = overlay;
        object.SetActive(false);
    }

    // What shows at this moment: the logo's animation at its speed, or
    // "hidden", and the overlay's alpha.
    std::string Now() const {
        if (!logo->Object().ActiveSelf()) return std::string("hidden, overlay ") + (overlay->Enabled() ? "on" : "off");
        const Engine::TrackEntryHandle entry = skeleton->Current(0);
        char text[64];
        std::snprintf(text, sizeof text, "%s x%.1f, overlay %.2f", entry ? entry->animation.c_str() : "none",
                      entry ? entry->timeScale : 0.0f, overlay->GetColor().a);
        return text;
    }

    Engine::SkeletonAnimation* skeleton = nullptr;
    LogoAnim* logo = nullptr;
    Engine::Image* overlay = nullptr;
    Engine::Component& host = Engine::GameObject::Create("Host")->AddComponent<Engine::Image>();
};

// The intro darkens the overlay over its own length, the logo holds a
// second, the outro clears it, and the logo goes away: every wait by the
// animations' lengths, not their slowed play.
TEST_F(LogoAnimTest, IntroHoldOutroAndAwayByTheAnimationsOwnLengths) {
    EXPECT_EQ(Now(), "hidden, overlay off");
    host.StartRoutine(logo->Show());
    EXPECT_EQ(Now(), "intro x0.9, overlay 0.00");
    Frames(15, 0.1);
    EXPECT_EQ(Now(), "intro x0.9, overlay 1.00");
    Frames(9, 0.1);
    EXPECT_EQ(Now(), "intro x0.9, overlay 1.00");
    Frames(2, 0.1);
    EXPECT_EQ(Now().substr(0, 10), "outro x0.9");
    Frames(8, 0.1);
    EXPECT_EQ(Now().substr(0, 10), "outro x0.9");
    Frames(2, 0.1);
    EXPECT_EQ(Now(), "hidden, overlay off");
}

}  // namespace
