/*
 * Tests clip loading, playback and mixer volume without real sound: the fixture registers a table
 * of clip paths and lengths, and a source counts as playing for as long as that length says. Time
 * moves in steps of 0.05 s, so the 0.2 s click lasts four steps and the 3 s music outlasts its
 * tests.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/audio/Audio.h"
#include "tests/support/EngineTest.h"

namespace {

using Engine::AudioSource;
namespace Audio = Engine::Audio;

class AudioSourceTest : public Testing::EngineTest {
protected:
    AudioSourceTest() {
        Engine::Resources::RegisterAsset("Audio/Clips", std::make_shared<Engine::TextAsset>(
                                                            R"({ "clips": { "Sounds/ui/click": 0.2,
                                                                            "Music/map": 3.0 } })"));
        source_ = &Engine::GameObject::Create("Sound")->AddComponent<AudioSource>();
    }
    ~AudioSourceTest() override { Engine::Resources::UnregisterAsset("Audio/Clips"); }
    void Steps(int n) { Frames(n, 0.05); }

    AudioSource* source_;
};

TEST_F(AudioSourceTest, ClipsReportTheirLengthsAndAnUnlistedOneIsMissing) {
    auto click = Audio::LoadClip("Sounds/ui/click");
    ASSERT_NE(click, nullptr);
    EXPECT_FLOAT_EQ(click->Length(), 0.2f);
    EXPECT_EQ(Audio::LoadClip("Sounds/none"), nullptr);
    EXPECT_EQ(Audio::LoadClip("Sounds/none"), nullptr);
    EXPECT_TRUE(LoggedContaining("no clip \"Sounds/none\""));
    // The clip was asked for twice, but a missing path is reported only the first time, which
    // keeps repeated requests from filling the log.
    EXPECT_EQ(ErrorsLogged("Sounds/none"), 1u);
}

TEST_F(AudioSourceTest, AnAsyncLoadCompletesOnTheNextFrame) {
    auto request = Audio::LoadClipAsync("Music/map");
    EXPECT_FALSE(request->IsDone());
    Steps(1);
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result()->Path(), "Music/map");
    auto missing = Audio::LoadClipAsync("Music/none");
    Steps(1);
    // A failed load still completes, so whoever waits on it isn't left hanging; the null result is
    // what tells failure from success.
    EXPECT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->Result(), nullptr);
}

TEST_F(AudioSourceTest, ASourcePlaysItsClipToTheEndOrLoopsOnRealTime) {
    source_->SetClip(Audio::LoadClip("Sounds/ui/click"));
    source_->Play();
    Engine::Time::SetTimeScale(0);  // paused game: sound goes on
    Steps(3);
    EXPECT_TRUE(source_->IsPlaying());
    Steps(1);
    EXPECT_FALSE(source_->IsPlaying());
    source_->SetLoop(true);
    source_->Play();
    // Ten steps are 0.5 s, two and a half times the clip's length, so only looping can keep it
    // playing.
    Steps(10);
    EXPECT_TRUE(source_->IsPlaying());
    source_->Pause();
    EXPECT_FALSE(source_->IsPlaying());
    // Resumed first, so that the silence after the next line comes from disabling the source and
    // not from the pause.
    source_->UnPause();
    source_->SetEnabled(false);
    EXPECT_FALSE(source_->IsPlaying());
}

// The clicks start at 0 and 0.1 s and last 0.2 s each. Both sound after two steps, the first ends
// after four and the second after six, when nothing is left playing.
TEST_F(AudioSourceTest, OneShotsOverlapEachOther) {
    auto click = Audio::LoadClip("Sounds/ui/click");
    source_->PlayOneShot(click);
    Steps(2);
    source_->PlayOneShot(click);
    EXPECT_EQ(source_->OneShotsPlaying(), 2);
    Steps(2);
    EXPECT_EQ(source_->OneShotsPlaying(), 1);
    Steps(2);
    EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioSourceTest, AMutedGroupSilencesItsSourcesWhileTheyKeepPlaying) {
    auto& mixer = Audio::Mixer();
    auto* music = mixer.FindGroup("Music");
    ASSERT_NE(music, nullptr);
    ASSERT_NE(mixer.FindGroup("Sound"), nullptr);
    source_->SetOutputGroup(music);
    source_->SetClip(Audio::LoadClip("Music/map"));
    source_->SetLoop(true);
    source_->Play();
    EXPECT_FLOAT_EQ(source_->AudibleVolume(), 1);
    ASSERT_TRUE(mixer.SetFloat("MusicVolume", -80));
    Steps(5);
    EXPECT_TRUE(source_->IsPlaying());
    // Muting changes only what is heard: the source goes on playing, so setting the value back to
    // 0 brings the full volume back without another Play.
    EXPECT_FLOAT_EQ(source_->AudibleVolume(), 0);
    mixer.SetFloat("MusicVolume", 0);
    EXPECT_FLOAT_EQ(source_->AudibleVolume(), 1);
    EXPECT_FALSE(mixer.SetFloat("NoSuchVolume", 0));
}

TEST_F(AudioSourceTest, AnUnloadedClipFallsSilentUntilLoadedAgain) {
    auto map = Audio::LoadClip("Music/map");
    source_->SetClip(map);
    source_->Play();
    Audio::UnloadClip(*map);
    EXPECT_FALSE(source_->IsPlaying());
    // Loading again gives the same clip object, so the source still has its clip and needs only a
    // new Play, not another SetClip.
    EXPECT_EQ(Audio::LoadClip("Music/map"), map);
    source_->Play();
    EXPECT_TRUE(source_->IsPlaying());
}

}  // namespace
