/*
 * Builds objects that lack a source, a mixer group or a clip, and checks that the audio checker
 * logs the matching error for each, and none for a complete object. The errors pile up in one log
 * over the cases, so each case compares counts.
 */
#include "presentation/sound/AudioChecker.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "tests/presentation/sound/SoundRig.h"

namespace Testing {
namespace {

class AudioCheckerTest : public SoundTest {};

TEST_F(AudioCheckerTest, AnObjectMissingWhatASoundNeedsIsReported) {
    struct Case {
        bool source;
        bool group;
        bool clip;
        const char* error;
    };
    const Case cases[] = {
        {false, false, false, "AudioChecker. Wrong description!"},
        {true, false, true, "AudioChecker. Mixer wrong description!"},
        {true, true, false, "AudioChecker. Clip wrong description!"},
        {true, true, true, nullptr},
    };
    for (const Case& c : cases) {
        // Taken before the object exists, so the difference below holds this case's errors alone.
        const std::size_t before = ErrorsLogged("AudioChecker.");
        auto object = Engine::GameObject::Create("Pan");
        if (c.source) {
            auto& source = object->AddComponent<Engine::AudioSource>();
            if (c.group) source.SetOutputGroup(Engine::Audio::Mixer().FindGroup("Sound"));
            if (c.clip) source.SetClip(Engine::Audio::LoadClip("Sounds/click"));
        }
        // Added last, so that the checker finds the source already set up.
        object->AddComponent<Quenzal::Utils::AudioChecker>();
        Frames(1);
        EXPECT_EQ(ErrorsLogged("AudioChecker.") - before, c.error ? 1u : 0u);
        if (c.error) {
            // The three messages differ, so the count over the whole log is still 1.
            EXPECT_EQ(ErrorsLogged(c.error), 1u);
        }
    }
}

}  // namespace
}  // namespace Testing
