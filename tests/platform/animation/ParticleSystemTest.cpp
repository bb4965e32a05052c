/*
 * Tests when a particle system counts as emitting, playing and stopped, using a root system with a
 * child below it. Calls on the root reach the child unless told otherwise, and a shared counter
 * records how often the root reports that it has stopped.
 */
#include "platform/animation/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

using Engine::ParticleSystem;

class ParticleSystemTest : public Testing::EngineTest {
protected:
    ParticleSystemTest() {
        root_ = &Engine::GameObject::Create("Burst")->AddComponent<ParticleSystem>();
        child_ = &Engine::GameObject::Create("Sparks", &root_->Object())->AddComponent<ParticleSystem>();
        root_->Configure().duration = 0.5f;
        root_->Configure().startLifetime = 0.25f;
        // The callback holds its own share of the counter, so it doesn't depend on the fixture's
        // member.
        root_->SetStoppedCallback([stops = stops_] { ++*stops; });
    }
    void Steps(int n) { Frames(n, 0.05); }

    ParticleSystem* root_;
    ParticleSystem* child_;
    std::shared_ptr<int> stops_ = std::make_shared<int>(0);
};

TEST_F(ParticleSystemTest, APlayedEffectEmitsForItsDurationAndStopsWhenItsParticlesAreGone) {
    root_->Play();
    EXPECT_TRUE(root_->IsPlaying());
    EXPECT_TRUE(child_->IsPlaying());
    // Ten steps use up the 0.5 s duration and end emission; the last particles live 0.25 s more,
    // which is the five steps that follow.
    Steps(10);
    EXPECT_FALSE(root_->IsEmitting());
    EXPECT_TRUE(root_->IsPlaying());
    Steps(5);
    EXPECT_FALSE(root_->IsPlaying());
    EXPECT_EQ(*stops_, 1);
}

TEST_F(ParticleSystemTest, StoppingLetsParticlesLiveOnAndClearingEndsThemAtOnce) {
    root_->Configure().loop = true;
    root_->Play(false);
    EXPECT_FALSE(child_->IsPlaying());
    Steps(30);
    root_->Stop();
    EXPECT_TRUE(root_->IsPlaying());
    // Only 0.1 s of the particles' 0.25 s has passed, so it is Clear that ends the effect, not
    // their age.
    Steps(2);
    root_->Clear();
    EXPECT_FALSE(root_->IsPlaying());
    EXPECT_EQ(*stops_, 1);
    root_->Play();
    root_->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(child_->IsPlaying());
    EXPECT_EQ(*stops_, 2);
    EXPECT_EQ(root_->Calls(), (std::vector<std::string>{"Play", "Stop", "Clear", "Play", "Stop and clear"}));
}

}  // namespace
