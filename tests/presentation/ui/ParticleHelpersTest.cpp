/*
 * Checks three small particle components by the calls their systems record and the settings they
 * end up with. The activator passes play, stop and clear on to a system picked by index, the
 * timeline player starts systems after a chain of waits, and the randomizer turns a frame number
 * into a fraction of the sprite sheet as an object is instantiated. Only the timeline needs frames
 * to pass; the other two act at once.
 */
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/animation/ParticleSystem.h"
#include "presentation/ui/ParticleStartframeRandomizer.h"
#include "presentation/ui/ParticlesSystemsActivator.h"
#include "presentation/ui/TimeLineParticlePlayer.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Engine::ParticleSystem;
using namespace Tovask::Helpers;

class ParticleHelpersTest : public EngineTest {
protected:
    ParticleSystem& System(const std::string& name, Engine::GameObject* parent) {
        return Engine::GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
    }
};

TEST_F(ParticleHelpersTest, TheActivatorActsOnTheSystemAtTheIndexAndNamesTheObjectOfABadOne) {
    auto root = Engine::GameObject::Create("Board");
    auto effects = Engine::GameObject::Create("Effects", root.get());
    auto& activator = effects->AddComponent<ParticlesSystemsActivator>();
    auto& sparks = System("Sparks", effects.get());
    auto& gone = System("Gone", effects.get());
    activator.particleSystems = {&sparks, &gone};
    // The list keeps its two entries, so index 1 is still in range but has no living system. That
    // gives the third bad case below its own message, apart from the two range errors.
    Engine::Destroy(gone.Object());

    activator.PlayByIndex(0);
    activator.StopByIndex(0);
    activator.ClearByIndex(0);
    EXPECT_EQ(sparks.Calls(), (std::vector<std::string>{"Play", "Stop", "Stop and clear"}));

    struct Case {
        int index;
        std::string error;
    };
    for (const Case& c : {Case{-1, "index -1 out of range, obj:/Board/Effects"},
                          Case{2, "index 2 out of range, obj:/Board/Effects"},
                          Case{1, "/Board/Effects ParticlesSystemsActivator index 1 was null"}}) {
        // Errors are counted by their text and compared with the count before, so every bad index
        // must add exactly one of its own message.
        const size_t before = ErrorsLogged(c.error);
        activator.PlayByIndex(c.index);
        EXPECT_EQ(ErrorsLogged(c.error), before + 1) << c.index;
    }
    // Still the three calls made with index 0: a bad index must not fall back to another system.
    EXPECT_EQ(sparks.Calls().size(), 3u);
}

TEST_F(ParticleHelpersTest, TheTimelineWaitsEachTimeAfterThePlayBeforeAcrossItsEvents) {
    auto player = Engine::GameObject::Create("Player");
    auto& a = System("A", player.get());
    auto& b = System("B", player.get());
    auto& timeline = player->AddComponent<TimeLineParticlePlayer>();
    // Each wait starts when the play before it happens, even across events: A plays at 1 and at 1
    // + 1 = 2, then B at 2 + 0.5 = 2.5.
    timeline.timeLineEvents = {{{1, 1}, &a}, {{0.5f}, &b}};
    std::vector<std::pair<std::string, double>> plays;
    // Lets the player begin before the clock is read, so that the waits are measured from its own
    // start.
    Frames(1);
    const double start = Engine::Time::TimeSinceStart();
    // 200 frames of a sixtieth of a second are about 3.3 seconds, enough to pass the last play at
    // 2.5 and to catch a fourth one if the timeline ran again.
    for (int frame = 0; frame < 200; ++frame) {
        const size_t aPlays = a.Calls().size(), bPlays = b.Calls().size();
        Frames(1);
        // A system whose call count grew during this frame has just been played, so the frame's
        // time is taken as the time of the play.
        if (a.Calls().size() > aPlays) plays.emplace_back("A", Engine::Time::TimeSinceStart() - start);
        if (b.Calls().size() > bPlays) plays.emplace_back("B", Engine::Time::TimeSinceStart() - start);
    }
    ASSERT_EQ(plays.size(), 3u);
    const std::vector<std::pair<std::string, double>> expected{{"A", 1.0}, {"A", 2.0}, {"B", 2.5}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(plays[i].first, expected[i].first);
        // A wait can only end on a frame, so lateness may add up over the three waits. Two and a
        // half frames are allowed for it.
        EXPECT_NEAR(plays[i].second, expected[i].second, 2.5 / 60) << i;
    }
}

TEST_F(ParticleHelpersTest, TheStartFrameIsAFractionOfTheWholeSheet) {
    auto templ = Engine::GameObject::CreateTemplate("Smoke");
    auto& system = templ->AddComponent<ParticleSystem>();
    system.Configure().sheetTilesX = 4;
    system.Configure().sheetTilesY = 2;
    // The sheet has 4 x 2 = 8 frames, so frame 2 becomes 2 / 8 = 0.25.
    templ->AddComponent<ParticleStartframeRandomizer>().StartFrames = {2};
    auto smoke = Engine::Instantiate(*templ);
    EXPECT_FLOAT_EQ(smoke->GetComponent<ParticleSystem>()->GetSettings().startFrame, 0.25f);

    // With no frames to choose from, the copy keeps the start frame of 0.
    templ->GetComponent<ParticleStartframeRandomizer>()->StartFrames.clear();
    auto plain = Engine::Instantiate(*templ);
    EXPECT_FLOAT_EQ(plain->GetComponent<ParticleSystem>()->GetSettings().startFrame, 0);
}

}  // namespace
}  // namespace Testing
