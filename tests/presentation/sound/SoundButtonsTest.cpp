/*
 * Presses the music and sound buttons and checks the setting, the picture, the click and the mixer
 * volume that follow. The fixture loads a game, sets music on and sounds off, makes the sound
 * manager and loads the click beforehand. Further tests cover the music player, which pauses and
 * resumes with the setting and lives as a single instance, and a component that gives a plain
 * button its click.
 */
#include "presentation/sound/MusicButton.h"
#include "presentation/sound/SoundButton.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Image.h"
#include "presentation/sound/ClickingSound.h"
#include "presentation/sound/MusicPlayer.h"
#include "presentation/sound/Sound.h"
#include "state/settings/SettingsController.h"
#include "tests/presentation/BaseGame.h"
#include "tests/presentation/sound/SoundRig.h"

namespace Testing {
namespace {

using Quenzal::State::SettingsController;
using Tovask::Tools::MusicPlayer;

class SoundButtonsTest : public SoundTest {
protected:
    // The game member is built before this body runs, although it is declared last, so the
    // settings are available here.
    SoundButtonsTest() {
        settings().SetMusicOn(true);
        settings().SetSoundsOn(false);
        MakeManager();
        // Loads the click ahead of time, so that tests can count it right after a press without
        // running frames.
        Quenzal::Sound::Caching(Quenzal::Utils::AudioEvent::MenuClick);
        Frames(2);
    }

    static SettingsController& settings() { return *SettingsController::Instance(); }
    int clicks() { return output().Started("Sounds/click"); }

    // The button and image are added before the audio button, and its two pictures are set before
    // the frame after which tests read the shown one.
    template <class T>
    std::pair<Engine::Button*, Engine::Image*> MakeSwitch() {
        auto object = Engine::GameObject::Create("Switch");
        auto& image = object->AddComponent<Engine::Image>();
        auto& button = object->AddComponent<Engine::Button>();
        auto& audioButton = object->AddComponent<T>();
        audioButton.disabledImage = "switch_off";
        audioButton.enabledImage = "switch_on";
        Frames(1);
        return {&button, &image};
    }
    MusicPlayer* MakePlayer() {
        auto& player = Quenzal::Common::EnsureMusicPlayer();
        Frames(1);
        return &player;
    }
    // Call after MakePlayer, since it reads the living instance.
    static Engine::AudioSource& PlayerSource() { return *MusicPlayer::Instance()->Object().GetComponent<Engine::AudioSource>(); }

    std::unique_ptr<BaseGame> game = BaseGame::Load();
};

TEST_F(SoundButtonsTest, TheMusicButtonSwitchesTheMusicOffSilentlyAndBackOnWithAClick) {
    MakePlayer();
    auto [button, image] = MakeSwitch<Tovask::Tools::MusicButton>();
    EXPECT_EQ(image->OverrideSprite(), "switch_on");
    ASSERT_TRUE(PlayerSource().IsPlaying());

    // Sounds are still off, so this press must be silent. The music is both muted in the mixer and
    // paused at its source.
    button->Click();
    EXPECT_FALSE(settings().MusicOn());
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(image->OverrideSprite(), "switch_off");
    float music = 0;
    Engine::Audio::Mixer().GetFloat("MusicVolume", music);
    EXPECT_EQ(music, -80);
    EXPECT_TRUE(PlayerSource().IsPaused());

    // Turned on so that the press that brings the music back can be heard.
    settings().SetSoundsOn(true);
    button->Click();
    EXPECT_TRUE(settings().MusicOn());
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(image->OverrideSprite(), "switch_on");
    EXPECT_TRUE(PlayerSource().IsPlaying());
    EXPECT_EQ(output().Started("Music/mainTheme"), 1);  // resumed, not started again
}

TEST_F(SoundButtonsTest, TheSoundButtonSwitchingSoundsOnClicksWithSoundsOn) {
    auto [button, image] = MakeSwitch<Tovask::Tools::SoundButton>();
    EXPECT_EQ(image->OverrideSprite(), "switch_off");
    // Sounds are off when the button is pressed, so a counted click means that the setting changed
    // before the click was played.
    button->Click();
    EXPECT_TRUE(settings().SoundsOn());
    EXPECT_EQ(clicks(), 1);
    float sound = 1;
    Engine::Audio::Mixer().GetFloat("SoundVolume", sound);
    EXPECT_EQ(sound, 0);
    EXPECT_EQ(image->OverrideSprite(), "switch_on");
}

TEST_F(SoundButtonsTest, ALaterMusicPlayerRemovesItselfAndTheFirstPlaysOn) {
    auto* first = MakePlayer();
    auto* second = &Quenzal::Common::EnsureMusicPlayer();  // one already lives: the same
    EXPECT_EQ(second, first);
    // Copying the object gets round EnsureMusicPlayer and really makes a second player, which must
    // be gone after one frame.
    auto copy = Engine::Instantiate(first->Object());
    Frames(1);
    EXPECT_TRUE(copy->IsDestroyed());
    EXPECT_EQ(MusicPlayer::Instance(), first);
    EXPECT_TRUE(PlayerSource().IsPlaying());
    EXPECT_EQ(output().Started("Music/mainTheme"), 1);
}

TEST_F(SoundButtonsTest, WithMusicOffThePlayerWaitsForTheSwitch) {
    settings().SetMusicOn(false);
    MakePlayer();
    EXPECT_EQ(output().Started("Music/mainTheme"), 0);
    // The player already waits, so the switch starts the theme at once, with no frame in between.
    settings().SetMusicOn(true);
    EXPECT_EQ(output().Started("Music/mainTheme"), 1);
    EXPECT_TRUE(output().voices.back().loop);
    EXPECT_EQ(output().voices.back().group, "Music");
}

TEST_F(SoundButtonsTest, AClickingSoundGivesItsButtonTheClick) {
    settings().SetSoundsOn(true);
    auto object = Engine::GameObject::Create("Close");
    auto& button = object->AddComponent<Engine::Button>();
    object->AddComponent<Quenzal::Utils::ClickingSound>();
    // No frame has run since the component was added, so it must have hooked into the button at
    // that moment.
    button.Click();
    EXPECT_EQ(clicks(), 1);
}

}  // namespace
}  // namespace Testing
