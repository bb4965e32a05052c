/*
 * Formats a reward's count with the format string of its type, and lowers the case of ids.
 */
#include "windows/RewardCountText.h"

#include "core/logging/Log.h"
#include "core/utils/CompositeFormat.h"
#include "state/rewards/RewardController.h"

namespace Velmoran::Game::UI {

std::string RewardCountText(Rewards::RewardType type, int count) {
    // The type picks the format: with "x{0}" a count of 5 gives "x5".
    const std::string format = State::RewardController::GetRewardCountFormatString(type);
    try {
        return Quenzal::Utils::Format(format, count);
    } catch (const Quenzal::Utils::FormatError& error) {
        // A broken translation shows the bare count rather than nothing.
        Quenzal::Utils::Log::TraceErrorFormat(Quenzal::Utils::LogTag::UI, "RewardCountText. Format \"{0}\": {1}",
                                              format, error.what());
        return std::to_string(count);
    }
}

std::string LowerCase(std::string text) {
    // Only the letters A to Z change, whatever the C locale, so "Gold_2" becomes "gold_2" and
    // other bytes stay as they are.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace Velmoran::Game::UI
