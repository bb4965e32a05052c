#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Asset.h"
#include "platform/Resources.h"
#include "platform/audio/AudioOutput.h"
#include "presentation/sound/SoundObjects.h"
#include "tests/core/logging/LoggingTest.h"

namespace Testing {

// An audio output that remembers every voice started on it and each group's
// volume.
class RecordingAudioOutput final : public Engine::AudioOutput {
public:
    struct Voice {
        std::string clip;
        std::string group;
        bool loop = false;
        bool stopped = false;
        bool paused = false;
    };

    int Play(std::string_view clip, std::string_view group, bool loop) override {
        voices.push_back({std::string(clip), std::string(group), loop});
        return static_cast<int>(voices.size()) - 1;
    }
    void Stop(int voice) override { voices.at(voice).stopped = true; }
    void SetPaused(int voice, bool paused) override { voices.at(voice).paused = paused; }
    void SetGroupVolume(std::string_view group, float decibels) override { volumes.push_back({std::string(group), decibels}); }

    // Voices ever started with that clip.
    int Started(std::string_view clip) const {
        int count = 0;
        for (const auto& voice : voices) count += voice.clip == clip;
        return count;
    }
    // Voices of that clip still sounding (not stopped by their source).
    int Sounding(std::string_view clip) const {
        int count = 0;
        for (const auto& voice : voices) count += voice.clip == clip && !voice.stopped;
        return count;
    }

    std::vector<Voice> voices;
    std::vector<std::pair<std::string, float>> volumes;
};

// An engine whose sources are heard on a RecordingAudioOutput, with a clip
// table and a catalogue of its own:
//   MenuClick: Sounds/click          Merge: Sounds/a, Sounds/b (pool-ready)
//   HatIdle: Music/one               PotionIdle: Music/two
//   WandIdle: Sounds/wind            Win: Sounds/gone (no such clip)
//   Bomb: an item without clips      every other event: none
class SoundTest : public LoggingTest {
protected:
    static constexpr const char* kCatalogue = R"(
        <root errorClip="Sounds/error">
          <item key="MenuClick"><clip path="Assets/Resources/Sounds/click.wav"/></item>
          <item key="Merge" bundle="sounds">
            <clip path="Assets/Resources/Sounds/a.wav"/><clip path="Assets/Resources/Sounds/b.wav"/>
          </item>
          <item key="HatIdle"><clip path="Assets/Resources/Music/one.ogg"/></item>
          <item key="PotionIdle"><clip path="Assets/Resources/Music/two.ogg"/></item>
          <item key="WandIdle"><clip path="Assets/Resources/Sounds/wind.wav"/></item>
          <item key="Win"><clip path="Assets/Resources/Sounds/gone.wav"/></item>
          <item key="Bomb"/>
        </root>)";

    SoundTest() {
        auto options = Options();
        auto output = std::make_unique<RecordingAudioOutput>();
        output_ = output.get();
        options.audio = std::move(output);
        Restart(std::move(options));
        // The new engine needs the logger's settings again.
        InstallSettings(std::make_shared<Quenzal::Utils::Logger::LogSettings>(Settings()));
        Quenzal::Utils::Log::ResetState();
        Engine::Resources::RegisterAsset(
            "Audio/Clips", std::make_shared<Engine::TextAsset>(R"({ "clips": {
                "Sounds/click": 0.2, "Sounds/a": 0.2, "Sounds/b": 0.2, "Sounds/error": 0.2,
                "Sounds/wind": 2.0, "Music/one": 3.0, "Music/two": 3.0, "Music/mainTheme": 4.0 } })"));
    }

    RecordingAudioOutput& output() { return *output_; }

    Quenzal::Common::SoundManager& MakeManager() {
        return Quenzal::Common::EnsureSoundManager(Quenzal::Utils::AudioClipsRuntimeConfig::FromXmlText(kCatalogue));
    }

private:
    RecordingAudioOutput* output_ = nullptr;
};

}  // namespace Testing
