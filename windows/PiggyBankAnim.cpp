/*
 * Plays the coins of a finished level flying to the piggy bank, as one routine that runs from the
 * first pause to the shut lid. Animate starts CoinsFly, which reads the bank's previous and
 * current totals once and derives from them whether the bank is full. That flag decides the lid,
 * the counting and, through CoinPath, whether a coin ends in the pot or bounces on. Missing
 * widgets are skipped, so the timing stays the same without them.
 */
#include "windows/PiggyBankAnim.h"

#include <string>

#include "core/utils/RandUtils.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "presentation/helpers/AnimHelper.h"
#include "state/piggybank/PiggyBankController.h"
#include "windows/CountingText.h"
#include "windows/RewardCountText.h"

namespace Velmoran::Game::UI {
namespace {

using Quenzal::Utils::RandUtils::GetRandomFloat;
using Tovask::Helpers::AnimHelper;

constexpr int kPathPoints = 10;
constexpr float kFadeSeconds = 0.3f;
constexpr float kPunchSeconds = 0.65f;
constexpr float kEndPause = 0.5f;

void FadeOut(const Engine::Ref<Engine::Image>& image, float seconds) {
    if (auto* i = image.Get()) Engine::Tweens::Fade(*i, 0, seconds);
}

}  // namespace

void PiggyBankAnim::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(Coins, InitCoins, CoinsShade, CoinsBack, cap, plashka, totalValue, rewardValue, targetPot, targetMiss);
}

void PiggyBankAnim::Animate(int addGold) { routine_ = StartRoutine(CoinsFly(addGold)); }

Engine::Routine PiggyBankAnim::CoinsFly(int addGold) {
    const auto* bank = State::PiggyBankController::Instance();
    const int current = bank ? bank->CollectedGold() : 0;
    const int previous = bank ? bank->PrevCollectedGold : 0;
    // No growth counts as full: 800 to 1000 opens the lid and counts up, 1000 to 1000 does not.
    // Without a controller both are 0, which also counts as full.
    const bool full = current <= previous;
    if (auto* plate = plashka.Get()) plate->SetAlpha(0);
    if (auto* total = totalValue.Get()) total->SetText(std::to_string(previous));
    if (auto* reward = rewardValue.Get()) reward->SetText(RewardCountText(Rewards::RewardType::CURRENCY, addGold));

    co_await Engine::WaitForSeconds{prepause};
    // The count and the shade's fade last as long as the coin loop: 10 coins at 0.2 seconds take 2
    // seconds.
    const float duration = interval * static_cast<float>(Coins.size());
    if (!full) {
        if (auto* lid = cap.Get()) Engine::Tweens::LocalRotate(*lid, LID_ANGLE, LID_SECONDS);
        CountTo(totalValue, previous, current, 0, duration);
    }
    FadeOut(CoinsShade, duration);
    const Engine::Vec3 pot = targetPot ? targetPot->Position() : Object().Position();
    const Engine::Vec3 miss = targetMiss ? targetMiss->Position() : pot;

    for (std::size_t i = 0; i < Coins.size(); ++i) {
        if (auto* coin = Coins[i].Get()) {
            // The path starts at the coin's present position, so it is worked out before StartFly
            // moves the coin.
            auto path = CoinPath(*coin, pot, miss, full);
            coin->Object().SetActive(true);
            if (i < InitCoins.size()) FadeOut(InitCoins[i], kFadeSeconds);
            coin->StartFly(std::move(path));
        }
        // Waits for a missing coin too, which keeps the loop in step with `duration`.
        co_await Engine::WaitForSeconds{interval};
    }

    FadeOut(CoinsBack, kFadeSeconds);
    if (auto* reward = rewardValue.Get()) reward->SetText("");
    if (auto* plate = plashka.Get()) {
        Engine::Tweens::Fade(*plate, 1, kFadeSeconds);
        Engine::Tweens::PunchPosition(plate->Object(), {0, -15, 0}, kPunchSeconds, 10, 1);
    }
    // The plate's punch ends before the lid closes. The last pause, 0.5 seconds, outlasts the
    // lid's 0.25, so the routine ends with the lid shut.
    co_await Engine::WaitForSeconds{kPunchSeconds};
    if (!full)
        if (auto* lid = cap.Get()) Engine::Tweens::LocalRotate(*lid, 0, LID_SECONDS);
    co_await Engine::WaitForSeconds{kEndPause};
}

std::vector<Engine::Vec3> PiggyBankAnim::CoinPath(const FlyingIcon& coin, Engine::Vec3 pot, Engine::Vec3 miss,
                                                   bool full) const {
    // With a variation of 1 the magnitude lies between -1.25 and 0.75, so the arcs differ from
    // coin to coin and lean to the negative side.
    const float magnitude = GetRandomFloat(-startRadiusVarition, startRadiusVarition) - 0.25f;
    std::vector<Engine::Vec3> path = AnimHelper::ArcPath(coin.Object().Position(), pot, kPathPoints, magnitude, false);
    if (full) {
        const Engine::Vec3 past{miss.x + GetRandomFloat(-missRadiusVarition, missRadiusVarition),
                                miss.y + GetRandomFloat(-missRadiusVarition, missRadiusVarition), miss.z};
        const auto bounce = AnimHelper::ArcPath(pot, past, kPathPoints, 0.25f, true);
        // The bounce starts where the first arc ends.
        path.insert(path.end(), bounce.begin() + 1, bounce.end());
    }
    return path;
}

}  // namespace Velmoran::Game::UI
