#include "windows/RewardCountText.h"

#include "state/locale/LocaleController.h"

namespace Velmoran::Game::UI {

using Rewards::RewardType;

std::string RewardCountText(RewardType type, int count) {
    auto* locale = Quenzal::State::LocaleController::Instance();
    switch (type) {
        case RewardType::UNLIMITED_LIVES:
            if (locale) return locale->TransFormat("common/hours_short_format", count);
            break;
        case RewardType::UNLIMITED_LIVES_MINUTES:
        case RewardType::UNLIMITED_BOMBS_MINUTES:
        case RewardType::UNLIMITED_ROCKETS_MINUTES:
        case RewardType::UNLIMITED_LAMPS_MINUTES:
            if (locale) return locale->TransFormat("common/minutes_middle_format", count);
            break;
        case RewardType::CURRENCY: return "+" + std::to_string(count);
        default: break;
    }
    return "x" + std::to_string(count);
}

std::string LowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace Velmoran::Game::UI
