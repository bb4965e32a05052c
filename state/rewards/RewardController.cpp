/*
 * Turns a reward kind and a count into calls on the controllers for lives, balance and boosters.
 * GetReward picks the target by kind, GetRewards runs it over a pack, and CanGrantAll tries the
 * same conversions beforehand without paying anything. A kind without a case of its own is taken
 * as a counted booster and matched by name. Counted rewards are told to RewardHold before they are
 * paid; unlimited periods are not held back.
 */
#include "state/rewards/RewardController.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/logging/Log.h"
#include "core/utils/EnumNames.h"
#include "state/DefsController.h"
#include "state/balance/BalanceController.h"
#include "state/boosters/BoostersController.h"
#include "state/lives/LivesController.h"
#include "state/rewards/RewardHold.h"
#include "state/locale/LocaleController.h"

namespace Velmoran::State {
namespace {

using Game::Rewards::RewardType;
using Quenzal::State::Common::TimeDelta;

// Values are matched by spelling, not by number, so renaming one in only one of the two
// enumerations still compiles and throws here at run time. `what` only names the caller in the
// exception text.
template <class To, class From>
To ConvertByName(From value, const char* what) {
    const std::string_view name = Quenzal::Utils::EnumName(value);
    if (const auto converted = Quenzal::Utils::EnumFromExactName<To>(name)) return *converted;
    throw std::invalid_argument(std::string("RewardController. ") + what + ". No match for " + std::string(name));
}

// The localized format of `key`; "x{0}" before the texts are there.
std::string LocalizedFormat(const std::string& key) {
    const auto* locale = Quenzal::State::LocaleController::Instance();
    return locale ? locale->Trans(key) : "x{0}";
}

}  // namespace

void RewardController::Load(pugi::xml_node node) { state_ = Rewards::RewardState{}.Load(node); }

void RewardController::Save(pugi::xml_node elem) { state_.Save(elem); }

void RewardController::GetReward(RewardType rewardType, int value) {
    auto& lives = *Quenzal::State::LivesController::Instance();
    auto& boosters = *BoostersController::Instance();
    // A lambda, so that only the kinds counted in minutes run the conversion. It throws for a
    // period too long for a span, and a large amount of gold must not fail on that.
    const auto minutes = [value] { return TimeDelta::FromMin(static_cast<float>(value)); };
    switch (rewardType) {
        case RewardType::LIVE:
            // The hold is told first because the lives controller announces its change while
            // adding. A counter redrawn at that moment already subtracts the amount; in the other
            // order it would jump up too early.
            RewardHold::OnPaid(rewardType, value);
            lives.ForceAddLive(value);
            return;
        case RewardType::CURRENCY:
            RewardHold::OnPaid(rewardType, value);
            BalanceController::Instance()->AddBalance(Common::PriceInfo::FromHardCurrency(value));
            return;
        // The only kind counted in hours: a value of 2 gives two hours here and two minutes in the
        // cases below.
        case RewardType::UNLIMITED_LIVES: lives.AddUnlimitedTime(TimeDelta::FromHours(static_cast<float>(value))); return;
        case RewardType::UNLIMITED_LIVES_MINUTES: lives.AddUnlimitedTime(minutes()); return;
        case RewardType::UNLIMITED_BOMBS_MINUTES: boosters.AddUnlimitedTime(BoosterName::STARTUP_BOMB, minutes()); return;
        case RewardType::UNLIMITED_ROCKETS_MINUTES:
            boosters.AddUnlimitedTime(BoosterName::STARTUP_ROCKET, minutes());
            return;
        case RewardType::UNLIMITED_LAMPS_MINUTES: boosters.AddUnlimitedTime(BoosterName::STARTUP_LAMP, minutes()); return;
        default: {
            // The name is resolved before the hold is told. An unknown booster throws here, so no
            // amount is held back for a reward that was never paid.
            const BoosterName booster = GetBoosterNameByRewardType(rewardType);
            RewardHold::OnPaid(rewardType, value);
            boosters.AddBooster(booster, value);
            return;
        }
    }
}

void RewardController::GetRewards(const RewardPackItemInfo& rewards) {
    // Items paid before a throwing one stay paid, so a caller that needs all or nothing asks
    // CanGrantAll first.
    for (const SingleRewardItemInfo& item : rewards.Rewards) GetReward(item.RewardType, item.Count);
}

bool RewardController::CanGrantAll(const RewardPackItemInfo& rewards) {
    // An empty pack passes, and the first item that fails ends the check.
    return std::all_of(rewards.Rewards.begin(), rewards.Rewards.end(), [](const SingleRewardItemInfo& item) {
        try {
            // These cases must follow those of GetReward. A new kind with a conversion of its own
            // needs a case here too, or the default looks for a booster of its name and refuses
            // the pack.
            switch (item.RewardType) {
                case RewardType::LIVE:
                case RewardType::CURRENCY: return true;
                // A period too long for a span throws when granted.
                case RewardType::UNLIMITED_LIVES: TimeDelta::FromHours(static_cast<float>(item.Count)); return true;
                case RewardType::UNLIMITED_LIVES_MINUTES:
                case RewardType::UNLIMITED_BOMBS_MINUTES:
                case RewardType::UNLIMITED_ROCKETS_MINUTES:
                case RewardType::UNLIMITED_LAMPS_MINUTES:
                    TimeDelta::FromMin(static_cast<float>(item.Count));
                    return true;
                default: GetBoosterNameByRewardType(item.RewardType); return true;
            }
        } catch (const std::exception&) {
            return false;
        }
    });
}

BoosterName RewardController::GetBoosterNameByRewardType(RewardType type) {
    return ConvertByName<BoosterName>(type, "GetBoosterNameByRewardType");
}

RewardType RewardController::GetRewardTypeByBoosterName(BoosterName name) {
    return ConvertByName<RewardType>(name, "GetRewardTypeByBoosterName");
}

std::string RewardController::GetRewardCountFormatString(RewardType type) {
    // The count goes in for {0}: 50 gold shows as "+50", three boosters as "x3".
    switch (type) {
        case RewardType::UNLIMITED_LIVES: return LocalizedFormat("common/hours_short_format");
        case RewardType::UNLIMITED_LIVES_MINUTES:
        case RewardType::UNLIMITED_BOMBS_MINUTES:
        case RewardType::UNLIMITED_ROCKETS_MINUTES:
        case RewardType::UNLIMITED_LAMPS_MINUTES: return LocalizedFormat("common/minutes_middle_format");
        case RewardType::CURRENCY: return "+{0}";
        default: return "x{0}";
    }
}

Common::PriceInfo RewardController::CalcRewardForLevel(bool repeated, int difficulty) const {
    const LevelRewardsInfo& rewards = DefsController::Instance()->Common().LevelRewards;
    const std::vector<Common::PriceInfo>& list = repeated ? rewards.RepeatedRewards : rewards.CompleteRewards;
    // The difficulty is a zero-based index: with three entries 0 to 2 are found, while 3 and -1
    // are logged and give zero.
    if (difficulty >= 0 && static_cast<std::size_t>(difficulty) < list.size())
        return list[static_cast<std::size_t>(difficulty)];
    Quenzal::Utils::Log::TraceErrorFormat(Quenzal::Utils::LogTag::Defs,
                                          "Can't find level reward difficulty: {0} repeated: {1}", difficulty, repeated);
    return Common::PriceInfo::Zero();
}

}  // namespace Velmoran::State
