/*
 * Synthesises a clip from its name alone and returns it as WAV bytes. MakeWav picks the arpeggio
 * or the blip by the name's prefix, both take their pitch from NoteFrequency, and Wav puts the
 * header in front of the samples.
 */
#include "platform/desktop/PlaceholderSound.h"

#include <cmath>
#include <functional>
#include <string>

namespace Engine::Desktop::PlaceholderSound {

namespace {

constexpr double kPi = 3.14159265358979;

void Put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    // Low byte first, as WAV requires, whatever the byte order of the machine.
    out.push_back(value & 0xff);
    out.push_back(value >> 8);
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xffff);
    Put16(out, value >> 16);
}
void PutText(std::vector<std::uint8_t>& out, const char* text) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(text[i]));
}

std::vector<std::uint8_t> Wav(const std::vector<std::int16_t>& samples) {
    std::vector<std::uint8_t> out;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    PutText(out, "RIFF");
    // The RIFF size leaves out its own eight bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    Put32(out, 36 + dataBytes);
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kSampleRate);
    // Bytes per second, 22050 * 2 = 44100; then bytes per sample frame and bits per sample. All
    // three must change together with the sample type.
    Put32(out, kSampleRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    PutText(out, "data");
    Put32(out, dataBytes);
    for (std::int16_t sample : samples) Put16(out, static_cast<std::uint16_t>(sample));
    return out;
}

// A note of the pentatonic scale above A3, picked by the name.
double NoteFrequency(std::string_view name, int offset = 0) {
    static constexpr int kSteps[] = {0, 2, 4, 7, 9, 12, 14, 16};
    // The hash picks the first step and the offset walks on, wrapping round. Index 5 is 12
    // semitones up, so 220 Hz becomes 440 Hz; offsets 0 to 7 visit each step once.
    const int index = static_cast<int>((std::hash<std::string_view>{}(name) + offset) % std::size(kSteps));
    return 220.0 * std::pow(2.0, (kSteps[index] + 12 * (offset / 8)) / 12.0);
}

std::vector<std::int16_t> Blip(std::string_view name) {
    const double frequency = NoteFrequency(name) * 2;
    // 22050 * 18 / 100 = 3969 samples, 0.18 seconds.
    std::vector<std::int16_t> samples(kSampleRate * 18 / 100);
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The second factor ramps up over the first 2.5 ms to avoid a click at the start; the
        // exponential has fallen to about 2% by the end.
        const double envelope = std::exp(-t * 22) * std::min(1.0, t * 400);
        samples[i] = static_cast<std::int16_t>(9000 * envelope * std::sin(2 * kPi * frequency * t));
    }
    return samples;
}

// Eight notes of half a second; each fades in and out, so the loop has no click.
std::vector<std::int16_t> Arpeggio(std::string_view name) {
    constexpr int kNotes = 8;
    // 11025 samples a note, so eight notes make 88200 samples, four seconds.
    const int noteLength = kSampleRate / 2;
    std::vector<std::int16_t> samples(static_cast<size_t>(kNotes) * noteLength);
    for (int note = 0; note < kNotes; ++note) {
        const double frequency = NoteFrequency(name, note);
        for (int i = 0; i < noteLength; ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            const double envelope = std::sin(kPi * i / noteLength);
            samples[static_cast<size_t>(note) * noteLength + i] =
                static_cast<std::int16_t>(4000 * envelope * std::sin(2 * kPi * frequency * t));
        }
    }
    return samples;
}

}  // namespace

std::vector<std::uint8_t> MakeWav(std::string_view clipName) {
    // The whole name is hashed, prefix included.
    return Wav(clipName.starts_with("Music/") ? Arpeggio(clipName) : Blip(clipName));
}

}  // namespace Engine::Desktop::PlaceholderSound
