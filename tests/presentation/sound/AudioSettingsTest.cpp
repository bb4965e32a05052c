/*
 * Checks that the music and sound switches in the settings drive two mixer volumes, 0 for on and
 * -80 for off. A base game supplies the settings and the manager supplies the mixer component,
 * which first takes over the current switches and then follows each change at once. Switching
 * music off this way mutes it without stopping it.
 */
#include "presentation/sound/AudioSettings.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/audio/Audio.h"
#include "presentation/sound/Sound.h"
#include "state/settings/SettingsController.h"
#include "tests/presentation/BaseGame.h"
#include "tests/presentation/sound/SoundRig.h"

namespace Testing {
namespace {

using Quenzal::State::SettingsController;
using Quenzal::Utils::AudioEvent;

class AudioSettingsTest : public SoundTest {
protected:
    static float Volume(const char* parameter) {
        // Starts at a value that no test expects, so an unread volume cannot pass for 0 or -80.
        float decibels = 1;
        EXPECT_TRUE(Engine::Audio::Mixer().GetFloat(parameter, decibels));
        return decibels;
    }
};

TEST_F(AudioSettingsTest, TheSwitchesSetTheMixerToFullOrSilentWhileTheMusicPlaysOn) {
    auto game = BaseGame::Load();
    auto& settings = *SettingsController::Instance();
    // The two switches are set to opposite values, so a mix-up between the two volumes would show.
    settings.SetMusicOn(false);
    settings.SetSoundsOn(true);
    MakeManager();
    Frames(1);  // the mixer component starts from the switches as they are
    EXPECT_EQ(Volume("MusicVolume"), -80);
    EXPECT_EQ(Volume("SoundVolume"), 0);

    Quenzal::Sound::PlayMusic(AudioEvent::HatIdle);
    Frames(2);
    settings.SetMusicOn(true);
    EXPECT_EQ(Volume("MusicVolume"), 0);
    settings.SetMusicOn(false);
    EXPECT_EQ(Volume("MusicVolume"), -80);
    // The audio output must hear of the change too, not just the mixer.
    EXPECT_EQ(output().volumes.back(), (std::pair<std::string, float>{"Music", -80}));
    settings.SetSoundsOn(false);
    EXPECT_EQ(Volume("SoundVolume"), -80);
    EXPECT_EQ(Volume("MusicVolume"), -80);
    // One start in all, and still sounding although muted: the track was never stopped or begun
    // again.
    EXPECT_EQ(output().Started("Music/one"), 1);
    EXPECT_EQ(output().Sounding("Music/one"), 1);
}

TEST_F(AudioSettingsTest, AComponentWithoutItsGroupsIsReportedAndChangesNothing) {
    auto game = BaseGame::Load();
    // Added without any groups, so it logs its error and the later switch leaves the volume at 0.
    Engine::GameObject::Create("Mixer")->AddComponent<Quenzal::Utils::AudioSettings>();
    Frames(1);
    EXPECT_EQ(ErrorsLogged("AudioSettings. Wrong description!"), 1u);
    SettingsController::Instance()->SetSoundsOn(false);
    EXPECT_EQ(Volume("SoundVolume"), 0);
}

}  // namespace
}  // namespace Testing
