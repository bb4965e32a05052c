/*
 * Gives the wheel window its free-spin side: the reward of each sector, the spin request, the
 * prize and the window that may follow.
 */
#include "windows/wheel/FortuneWheelWindow.h"

#include <optional>

#include "presentation/windows/WindowManager.h"
#include "state/fortunewheel/FortuneWheelController.h"
#include "windows/wheel/PremiumWheelWindow.h"

namespace Velmoran::Game::UI {

using State::FortuneWheelController;

void FortuneWheelWindow::ConfigureItems() {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (auto* item = items[i].Get()) item->Configure(FortuneWheelController::GetFreeRewardInfo(static_cast<int>(i)));
}

int FortuneWheelWindow::DefinedRewards() const {
    return static_cast<int>(FortuneWheelController::Info().FreeRewards.size());
}

void FortuneWheelWindow::OnSpinPressed() {
    auto* wheel = FortuneWheelController::Instance();
    if (!wheel) return;
    // The spin is requested between CollectPrize and StopCollectingPrize, with the spin time kept
    // beforehand. When no sector comes back, ReleaseSpinTime and DropPrize take both preparations
    // back.
    KeepSpinTime();
    CollectPrize();
    const auto sector = wheel->SpinFree(Sectors());
    StopCollectingPrize();
    // Tests whether there is a result, not its value, so sector 0 spins like the others.
    if (sector) {
        StartSpin(*sector);
        return;
    }
    ReleaseSpinTime();
    DropPrize();
}

State::RewardPackItemInfo FortuneWheelWindow::Prize(int sector) const {
    State::RewardPackItemInfo prize;
    // Wraps the sector's single reward in a pack, the form Prize has to return.
    prize.Rewards.push_back(FortuneWheelController::GetFreeRewardInfo(sector));
    return prize;
}

const char* FortuneWheelWindow::PrizeSource() const { return FortuneWheelController::FREE_SOURCE; }

void FortuneWheelWindow::AfterHide() {
    const auto* wheel = FortuneWheelController::Instance();
    // The premium wheel follows only when a paid spin exists and can be bought now.
    if (!wheel || !wheel->HasPaidSpin() || !FortuneWheelController::IsAvailableToPurchase()) return;
    // The window manager opens it once this one is gone.
    Quenzal::Common::UI::WindowManager::ShowWindow<PremiumWheelWindow>([](PremiumWheelWindow& window) { window.Show(); });
}

}  // namespace Velmoran::Game::UI
