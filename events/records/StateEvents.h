#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/NetBundleTags.h"
#include "platform/SystemLanguage.h"
#include "platform/Vector.h"
#include "common/TimeDelta.h"

// The player's lives and settings, the application's focus, content loading,
// tutorial progress and the tutorial overlay.
namespace Quenzal::Events {

// The life count after a change.
struct Lives_CountChange {
    const int32_t Lives;
};

struct Lives_TimerChange {
    const bool IsAvailable;  // the refill timer can count on the game clock
    // Time left to the next refill: zero when the lives are full, negative
    // when a refill is overdue.
    const State::Common::TimeDelta Timer;
};

// Errors are empty on success, otherwise the failure's message; progress is
// the loaded share, 0 to 1.
struct Loading_BundleFinish {
    const std::string BundleName;
    const std::string Error;
};

struct Loading_BundleProgressChange {
    const std::string BundleName;
    const float Progress;
};

// The record owns its own copy of the tags.
struct Loading_Started {
    explicit Loading_Started(std::span<const Utils::NetBundleTags> tags) : Tags(tags.begin(), tags.end()) {}
    explicit Loading_Started(Utils::NetBundleTags tag) : Tags{tag} {}

    const std::vector<Utils::NetBundleTags> Tags;
};

struct Loading_TagFinish {
    const Utils::NetBundleTags Tag;
    const std::string Error;
};

struct Loading_TagProgressChange {
    const Utils::NetBundleTags Tag;
    const float Progress;
};

// The game language now chosen (English or Russian).
struct Settings_LanguageChange {
    const Engine::SystemLanguage Language;
};

// Fired again when switched to the value it already had.
struct Settings_MusicChange {
    const bool Enabled;
};

struct Settings_SoundChange {
    const bool Enabled;
};

// The application gained (true) or lost (false) focus.
struct State_AppFocus {
    const bool Focus;
};

struct Tutorial_Change {
    const std::string TutorialName;
    const int32_t StepIndex;  // the step now current
};

struct Tutorial_Finish {
    const std::string TutorialName;
    const bool Skip;  // the player skipped it
};

struct Tutorial_Show {};
struct Tutorial_Hide {};

// The offset of the overlay's main hole changed; the new one is stored already.
struct Tutorial_HoleScreenOffsetChange {
    const Engine::Vec2 OldOffset;
    const Engine::Vec2 NewOffset;
};

}  // namespace Quenzal::Events
