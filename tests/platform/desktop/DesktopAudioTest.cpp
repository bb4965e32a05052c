/*
 * Plays clips through a DesktopAudio on SDL's dummy driver and checks the outcome in SDL_mixer's
 * own channel state. Play hands out a voice number, ChannelOf turns it into the mixer channel
 * holding that voice, and the Mix_ calls then tell whether the channel plays, is paused and how
 * loud it is. The port tests go the same way from an AudioSource and the engine's mixer. The last
 * two tests check volume arithmetic and generated sound data without opening a device.
 */
#include "platform/desktop/DesktopAudio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/GameObject.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/desktop/PlaceholderSound.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Engine::Desktop::DesktopAudio;
using Group = DesktopAudio::Group;

// SDL reads the driver's name when the audio starts.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

class DesktopAudioTest : public EngineTest {};

TEST_F(DesktopAudioTest, WithoutADeviceEverythingIsQuiet) {
    // Declared before the audio so that the name is set when the device opens. Locals end in
    // reverse order, so the audio closes first and the dummy driver's name is then put back for
    // the tests that follow.
    AudioDriver none("no-such-device");
    DesktopAudio audio;
    EXPECT_TRUE(audio.Silent());
    EXPECT_EQ(audio.Play("Sounds/click", Group::Sounds, false), -1);
    audio.SetGroupVolume(Group::Music, -80);
    audio.Stop(0);
    EXPECT_EQ(ErrorsLogged(), 0u);
    EXPECT_TRUE(LoggedContaining("running silently"));
}

TEST_F(DesktopAudioTest, MutedGroupsKeepPlayingAtNoVolume) {
    DesktopAudio audio;
    ASSERT_FALSE(audio.Silent()) << "the dummy driver is a device";
    // Channels below kMusicChannels belong to the music group and the rest to sounds, which is how
    // one group can be muted without the other.
    const int music = audio.ChannelOf(audio.Play("Music/mainTheme", Group::Music, true));
    const int click = audio.ChannelOf(audio.Play("Sounds/click", Group::Sounds, false));
    ASSERT_GE(music, 0);
    ASSERT_GE(click, 0);
    EXPECT_LT(music, DesktopAudio::kMusicChannels);
    EXPECT_GE(click, DesktopAudio::kMusicChannels);

    audio.SetGroupVolume(Group::Music, -80);
    // A volume of -1 asks Mix_Volume for the current level without changing it.
    EXPECT_EQ(Mix_Volume(music, -1), 0);
    EXPECT_EQ(Mix_Volume(click, -1), MIX_MAX_VOLUME) << "the other group is untouched";
    EXPECT_TRUE(Mix_Playing(music));
    audio.SetGroupVolume(Group::Music, 0);
    EXPECT_EQ(Mix_Volume(music, -1), MIX_MAX_VOLUME);
}

TEST_F(DesktopAudioTest, AVoiceThatEndedLeavesItsChannelsNextSoundAlone) {
    DesktopAudio audio;
    ASSERT_FALSE(audio.Silent());
    const int first = audio.Play("Sounds/click", Group::Sounds, false);
    const int channel = audio.ChannelOf(first);
    ASSERT_GE(channel, 0);
    // The dummy device plays in real time: the short blip ends by itself.
    for (int waited = 0; waited < 3000 && Mix_Playing(channel); waited += 10) SDL_Delay(10);
    // The wait gives up after 300 delays of 10 ms, so a blip that never ends fails here instead of
    // hanging the run.
    ASSERT_FALSE(Mix_Playing(channel)) << "the blip did not end";
    EXPECT_EQ(audio.ChannelOf(first), -1);

    // The music clip goes to the Sounds group so that it competes for the channel the click left,
    // and it loops so that it cannot end before the checks below.
    const int next = audio.Play("Music/mainTheme", Group::Sounds, true);
    ASSERT_EQ(audio.ChannelOf(next), channel) << "the free channel is reused";
    // The ended voice's number is used on purpose while its old channel carries another voice:
    // neither call may reach that channel.
    audio.SetPaused(first, true);
    audio.Stop(first);
    EXPECT_TRUE(Mix_Playing(channel)) << "the old voice's stop leaves the new sound playing";
    EXPECT_FALSE(Mix_Paused(channel));
    audio.SetPaused(next, true);
    EXPECT_TRUE(Mix_Paused(channel));
    EXPECT_EQ(audio.ChannelOf(next), channel) << "a paused voice keeps its channel";
    audio.Stop(next);
    EXPECT_FALSE(Mix_Playing(channel));
    EXPECT_EQ(audio.ChannelOf(next), -1);
}

// The engine's runtime heard through the desktop mixer.
class DesktopAudioPortTest : public EngineTest {
protected:
    DesktopAudioPortTest() {
        auto audio = std::make_unique<DesktopAudio>();
        // The runtime takes ownership of the audio below, so the plain pointer is taken before the
        // move and is only borrowed.
        audio_ = audio.get();
        Engine::RuntimeOptions options = Options();
        options.audio = std::move(audio);
        Restart(std::move(options));
    }

    static std::vector<int> PlayingChannels() {
        std::vector<int> playing;
        for (int channel = 0; channel < DesktopAudio::kChannels; ++channel)
            if (Mix_Playing(channel)) playing.push_back(channel);
        return playing;
    }

    DesktopAudio* audio_;
};

TEST_F(DesktopAudioPortTest, ASourcePlaysItsClipAndAMutedGroupKeepsItPlaying) {
    ASSERT_FALSE(audio_->Silent()) << "the dummy driver is a device";
    auto& source = Engine::GameObject::Create("Music")->AddComponent<Engine::AudioSource>();
    source.SetOutputGroup(Engine::Audio::Mixer().FindGroup("Music"));
    source.SetLoop(true);
    source.SetClip(Engine::Audio::LoadClip("Music/mainTheme"));
    source.Play();
    ASSERT_EQ(PlayingChannels(), std::vector<int>{0}) << "the music group's first channel";
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);

    Engine::Audio::Mixer().SetFloat("MusicVolume", -80);
    Frames(30);
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    EXPECT_EQ(Mix_Volume(DesktopAudio::kMusicChannels, -1), MIX_MAX_VOLUME) << "the sound group is untouched";
    EXPECT_EQ(PlayingChannels(), std::vector<int>{0});
    EXPECT_TRUE(source.IsPlaying());

    Engine::Audio::Mixer().SetFloat("MusicVolume", 0);
    // No frame runs between setting the level and reading it, so the mixer has to pass the change
    // on at once.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
    source.Stop();
    EXPECT_TRUE(PlayingChannels().empty());
    EXPECT_EQ(ErrorsLogged(), 0u);
}

TEST(DesktopAudioLevels, DecibelsToMixerVolume) {
    EXPECT_EQ(DesktopAudio::MixerVolume(0), MIX_MAX_VOLUME);
    EXPECT_EQ(DesktopAudio::MixerVolume(6), MIX_MAX_VOLUME);
    // Decibels become a factor of 10^(dB/20): -6 gives about 0.501, and 0.501 of the mixer's 128
    // steps is 64. At -80 the factor is 0.0001, which leaves 0, and gains above 0 dB are held at
    // the maximum.
    EXPECT_EQ(DesktopAudio::MixerVolume(-6), 64);
    EXPECT_EQ(DesktopAudio::MixerVolume(-80), 0);
}

TEST(PlaceholderSound, MusicLoopsForSecondsAndSoundsAreShortAndDiffer) {
    namespace Sound = Engine::Desktop::PlaceholderSound;
    // A plain WAV header takes 44 bytes and the rest is samples. At two bytes a sample the music
    // lasts exactly four seconds, and the click less than a quarter of one.
    const auto bytes = [](const std::vector<std::uint8_t>& wav) { return wav.size() - 44; };
    EXPECT_EQ(bytes(Sound::MakeWav("Music/mainTheme")), 4u * Sound::kSampleRate * 2);
    EXPECT_LT(bytes(Sound::MakeWav("Sounds/click")), Sound::kSampleRate * 2u / 4);
    EXPECT_NE(Sound::MakeWav("Sounds/click"), Sound::MakeWav("Sounds/swap"));
    EXPECT_EQ(Sound::MakeWav("Sounds/click"), Sound::MakeWav("Sounds/click"));
}

}  // namespace
}  // namespace Testing
