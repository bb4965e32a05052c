#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine::Desktop {

// The desktop's stand-in sounds, made by the game itself: a clip's name picks
// a note, so different clips sound different and the same clip always alike.
// Clips under "Music/" are a soft four-second arpeggio that loops cleanly;
// every other clip is a short plucked blip.
namespace PlaceholderSound {

inline constexpr int kSampleRate = 22050;

// The clip as a whole WAV file (16-bit mono) in memory.
std::vector<std::uint8_t> MakeWav(std::string_view clipName);

}  // namespace PlaceholderSound
}  // namespace Engine::Desktop
