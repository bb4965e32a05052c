/*
 * Keeps a record per defined booster and tells the game and the save about changes through
 * Changed. A lookup goes from enum name to lower-case id, then to the definition, and only then to
 * the record, which is made on first asking. An unlimited period is a flag plus a timer:
 * AddUnlimitedTime starts or lengthens it, and Update ends it through EndElapsedPeriod. Load needs
 * the definitions, and PostLocalLoad needs the level progress as well. Opening and buying hold a
 * save group so that their several changes are stored together.
 */
#include "state/boosters/BoostersController.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/utils/Saturating.h"
#include "core/utils/EnumHelpers.h"
#include "events/EventManager.h"
#include "events/records/EconomyEvents.h"
#include "state/DefsController.h"
#include "state/GameState.h"
#include "state/balance/BalanceController.h"
#include "state/links/IAnalytics.h"
#include "state/links/Outlet.h"
#include "state/migrations/StateMigrationHelpers.h"
#include "state/progress/ProgressController.h"

namespace Velmoran::State {
namespace {

using Boosters::BoosterState;
using Common::PriceInfo;
using Quenzal::State::Common::OffTimer;
using Quenzal::State::Common::TimeDelta;

constexpr const char* kBuySource = "booster_level_buy";
// A tick is 100 ns, so ten million make a second and 600,000,000 a minute.
constexpr std::int64_t kTicksPerMinute = 60LL * 10'000'000;

// The in-level boosters a tutorial introduces, with that tutorial's id, in
// the order they are opened after a load.
constexpr std::array<std::pair<BoosterName, const char*>, 3> kTutorialBoosters{{
    {BoosterName::WITCH_POTION, "witch_potion"},
    {BoosterName::WITCH_HAT, "witch_hat"},
    {BoosterName::MAGIC_WAND, "magic_wand"},
}};

}  // namespace

void BoostersController::Load(pugi::xml_node node) {
    // Read into a fresh State and then assigned, so nothing of the previous state survives, and an
    // exception on the way leaves it untouched.
    state_ = Boosters::State{}.Load(node, DefsController::Instance()->Defs().LongestUnlimitedGrant);
    // FireChange rather than Changed: announcing what was just read must not ask for a save.
    for (const auto& [id, booster] : state_.BoosterStates) FireChange(booster.Name, booster);

    const int version = Owner().Version;
    StateMigrationHelpers::TryMigrateBoosters(version, state_.BoosterStates);
    // The helper is handed the bare map and not this controller, so the save is asked for here,
    // and only when it reports an exchange.
    if (StateMigrationHelpers::TryExchangeRocketToLamp(state_.BoosterStates)) Owner().Save();
    // Opening goes through TryOpenBoosters, so a migrated booster gets its start count, its start
    // unlimited time and its events like any other.
    StateMigrationHelpers::TryMigrateStartupBoosters(
        version, [this](const std::vector<BoosterName>& names) { return TryOpenBoosters(names); });
}

void BoostersController::PostLocalLoad() {
    StateController::PostLocalLoad();
    const DefsController& defs = *DefsController::Instance();
    const ProgressController& progress = *ProgressController::Instance();
    auto batch = Owner().BeginUnsaveGroup();
    for (const auto& [booster, tutorialId] : kTutorialBoosters) {
        const TutorialInfo* tutorial = defs.FindTutorialInfo(tutorialId);
        // A tutorial that is undefined or names no level opens nothing. A booster opened on an
        // earlier start is refused by TryOpenBooster, so repeating this after every load grants
        // the start count once.
        if (tutorial && !tutorial->LevelId.empty() && progress.IsLevelCompleted(tutorial->LevelId))
            TryOpenBooster(booster);
    }
}

void BoostersController::Save(pugi::xml_node elem) { state_.Save(elem); }

void BoostersController::Update() {
    for (auto& [id, booster] : state_.BoosterStates)
        if (EndElapsedPeriod(booster)) Changed(booster.Name, booster);
}

const BoosterInfo* BoostersController::FindBoosterInfo(BoosterName name) const {
    const DefsController* defs = DefsController::Instance();
    return defs ? defs->FindBoosterInfo(BoosterTypeConvert(name)) : nullptr;
}

// The pointer leads into the map, so writing through it changes the stored record with no event or
// save; the methods here that do so call Changed afterwards. A record made by a mere question is
// not announced and is written with whichever save comes next.
BoosterState* BoostersController::FindBoosterState(BoosterName name) const {
    if (!HasBoosterInfo(name)) return nullptr;
    const std::string id = BoosterTypeConvert(name);
    auto found = state_.BoosterStates.find(id);
    if (found == state_.BoosterStates.end()) {
        BoosterState fresh;
        // Without this the record would keep the default WITCH_HAT, and Load and Update, which
        // announce by the record's own name, would report the wrong booster.
        fresh.Name = name;
        found = state_.BoosterStates.emplace(id, fresh).first;
    }
    return &found->second;
}

bool BoostersController::TryFindBoosterState(BoosterName name, BoosterState*& state) const {
    state = FindBoosterState(name);
    return state != nullptr;
}

int BoostersController::GetBoosterCount(BoosterName name) const {
    const BoosterState* state = FindBoosterState(name);
    if (!state) return 0;
    return state->IsUnlimited ? UNLIMITED_COUNT : state->Count;
}

bool BoostersController::HasBooster(BoosterName name) const {
    const BoosterState* state = FindBoosterState(name);
    return state && (state->IsUnlimited || state->Count > 0);
}

bool BoostersController::IsUnlimitedBooster(BoosterName name) const {
    const BoosterState* state = FindBoosterState(name);
    // Reads the flag and not the clock: after the time is up it stays true until Update or a
    // further AddUnlimitedTime ends the period.
    return state && state->IsUnlimited;
}

int BoostersController::GetUnlimitedMinutes(BoosterName name) const {
    const BoosterState* state = FindBoosterState(name);
    if (!state) return 0;
    const std::int64_t left = state->UnlimitedTimer.NextTickDelta().Span().count();
    if (left <= 0) return 0;
    // Adding a minute less one tick rounds up: 61 s are 610,000,000 ticks, and 1,209,999,999 /
    // 600,000,000 gives 2, while exactly 60 s stay 1. The cap keeps the cast within int.
    return static_cast<int>(std::min<std::int64_t>((left + kTicksPerMinute - 1) / kTicksPerMinute, UNLIMITED_COUNT));
}

bool BoostersController::IsBoosterOpened(BoosterName name) const {
    const BoosterState* state = FindBoosterState(name);
    return state && state->Opened;
}

int BoostersController::GetBoosterStartCount(BoosterName name) const {
    const BoosterInfo* info = FindBoosterInfo(name);
    return info ? std::max(0, info->StartCount) : 0;
}

TimeDelta BoostersController::GetBoosterStartUnlimitedTime(BoosterName name) const {
    const BoosterInfo* info = FindBoosterInfo(name);
    return info ? info->StartUnlimitedTime : TimeDelta::Zero;
}

PriceInfo BoostersController::GetOneBoosterPrice(BoosterName name) const {
    const BoosterInfo* info = FindBoosterInfo(name);
    return info ? info->Price : PriceInfo::Zero();
}

const std::vector<BoosterName>& BoostersController::AllBoosters() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<BoosterName> all = [] {
        std::vector<BoosterName> names;
        for (const auto& entry : Quenzal::Utils::EnumEntries<BoosterName>()) names.push_back(entry.value);
        return names;
    }();
    return all;
}

std::vector<BoosterName> BoostersController::GetBoostersByType(BoosterType type) {
    return GetBoostersOfType(AllBoosters(), type);
}

std::vector<BoosterName> BoostersController::GetBoostersOfType(const std::vector<BoosterName>& boosters,
                                                               BoosterType type) {
    std::vector<BoosterName> result;
    std::copy_if(boosters.begin(), boosters.end(), std::back_inserter(result),
                 [type](BoosterName name) { return GetBoosterType(name) == type; });
    return result;
}

std::vector<BoosterName> BoostersController::GetAvailableBoostersByType(BoosterType type) const {
    return GetAvailableBoostersOfType(AllBoosters(), type);
}

std::vector<BoosterName> BoostersController::GetAvailableBoostersOfType(const std::vector<BoosterName>& boosters,
                                                                        BoosterType type) const {
    std::vector<BoosterName> result = GetBoostersOfType(boosters, type);
    // Available means that a definition exists; a booster the player has not opened yet is kept.
    std::erase_if(result, [this](BoosterName name) { return !IsAvailableBooster(name); });
    return result;
}

std::vector<BoosterName> BoostersController::GetOpenedBoostersByType(BoosterType type) const {
    std::vector<BoosterName> result = GetBoostersByType(type);
    // The check goes through FindBoosterState, so asking makes the missing records of the defined
    // boosters of this type.
    std::erase_if(result, [this](BoosterName name) { return !IsBoosterOpened(name); });
    return result;
}

bool BoostersController::HasOpenedBoosterOfType(BoosterType type) const {
    return !GetOpenedBoostersByType(type).empty();
}

BoosterName BoostersController::BoosterNameConvert(const std::string& text) {
    if (const auto name = Quenzal::Utils::EnumFromName<BoosterName>(text)) return *name;
    throw std::invalid_argument("BoosterController. BoosterNameConvert. Booster name (" + text + ") is incorrect!");
}

std::string BoostersController::BoosterTypeConvert(BoosterName name) {
    // WITCH_HAT gives "witch_hat", the key of both the definition and the saved record. Renaming
    // an enumerator would cut the booster off from existing saves.
    return Tovask::Helpers::EnumHelpers::ToLower(name);
}

void BoostersController::AddBooster(BoosterName name, int count) {
    BoosterState* state = FindBoosterState(name);
    if (!state) return;
    state->Count = Quenzal::Utils::AddToCount(state->Count, count);
    Changed(name, *state);
}

void BoostersController::AddBooster(const std::string& id, int count) {
    const DefsController* defs = DefsController::Instance();
    // Checked before the conversion, which throws on unknown text. An id that is defined but
    // matches no enumerator still throws.
    if (!defs || !defs->FindBoosterInfo(id)) return;
    AddBooster(BoosterNameConvert(id), count);
}

void BoostersController::SubBooster(BoosterName name, int count) {
    BoosterState* state = FindBoosterState(name);
    // Leaves before Changed, so using an unlimited booster costs nothing and fires no event.
    if (!state || state->IsUnlimited) return;
    state->Count = Quenzal::Utils::AddToCount(state->Count, -std::int64_t{count});
    Changed(name, *state);
}

void BoostersController::SubBoosters(const std::vector<BoosterName>& names) {
    for (const BoosterName name : names) SubBooster(name, 1);
}

void BoostersController::AddUnlimitedTime(BoosterName name, TimeDelta time) {
    BoosterState* state = FindBoosterState(name);
    if (!state) return;
    // Must come before the sum below. A 10-minute period begun 30 minutes ago plus 15 would make
    // 25 minutes from the old start, over at once; cleared first, the 15 minutes run from now.
    EndElapsedPeriod(*state);
    OffTimer& timer = state->UnlimitedTimer;
    // No period, no unlimited booster: a flag without one would never end.
    if ((timer.DeltaTime + time).MsLong() <= 0) return;
    // A zero length means that no period runs, so the start is set to now. A running period keeps
    // its start: 10 minutes begun 4 minutes ago plus 15 become 25 in length, with 21 left.
    if (timer.DeltaTime.IsZero()) timer.StartTime = timer.CurrentTimerTime();
    timer.DeltaTime = timer.DeltaTime + time;
    state->IsUnlimited = true;
    Changed(name, *state);
}

bool BoostersController::TryOpenBooster(BoosterName name) {
    BoosterState* state = FindBoosterState(name);
    if (!state || state->Opened) return false;
    auto batch = Owner().BeginUnsaveGroup();
    state->Opened = true;
    state->Count = Quenzal::Utils::AddToCount(state->Count, GetBoosterStartCount(name));
    const TimeDelta unlimited = GetBoosterStartUnlimitedTime(name);
    // The opened flag and start count are already set, so the event fired inside carries the final
    // count. The Changed below then fires a second one, within the same save group.
    if (!unlimited.IsZero()) AddUnlimitedTime(name, unlimited);
    Changed(name, *state);
    return true;
}

bool BoostersController::TryOpenBoosters(const std::vector<BoosterName>& names) {
    auto batch = Owner().BeginUnsaveGroup();
    bool all = true;
    // The call stands left of && on purpose: the other way round, the first failure would leave
    // the remaining boosters untried. An empty list gives true.
    for (const BoosterName name : names) all = TryOpenBooster(name) && all;
    return all;
}

bool BoostersController::IsCanBuyOneBooster(BoosterName name) const {
    return BalanceController::Instance()->IsEnough(GetOneBoosterPrice(name));
}

bool BoostersController::IsCanBuyBoosterSet(const BoosterSetInfo& set) const {
    return BalanceController::Instance()->IsEnough(set.Price);
}

bool BoostersController::TryBuyOneBooster(BoosterName name) { return TryBuy(name, GetOneBoosterPrice(name), 1); }

bool BoostersController::TryBuyBoosterSet(const BoosterSetInfo& set) { return TryBuy(set.Booster, set.Price, set.Count); }

bool BoostersController::TryBuy(BoosterName name, const PriceInfo& price, int count) {
    // An undefined booster has price zero, which a balance at zero or above covers; without this
    // line the purchase would be reported and succeed while AddBooster added nothing.
    if (!HasBoosterInfo(name)) return false;
    BalanceController& balance = *BalanceController::Instance();
    if (!balance.IsEnough(price)) return false;
    // Reported before the purchase: the events quote the gold and boosters held as it was made.
    if (IAnalytics* analytics = Outlet<IAnalytics>::Get()) {
        analytics->BoosterGoldFlow(name, price.HardCurrency());
        analytics->BoosterFlow(name, count, kBuySource);
    }
    // The gold and the boosters it buys are one save.
    auto batch = Owner().BeginUnsaveGroup();
    balance.SubBalance(price);
    AddBooster(name, count);
    return true;
}

// Call it after the record is written, since the event takes its count and flag from there.
void BoostersController::Changed(BoosterName name, const BoosterState& state) {
    FireChange(name, state);
    Owner().Save();
}

void BoostersController::FireChange(BoosterName name, const BoosterState& state) const {
    Quenzal::Events::EventManager::Fire(Tovask::Events::Booster_CountChange{name, state.Count, state.IsUnlimited});
}

bool BoostersController::EndElapsedPeriod(BoosterState& state) {
    // Check moves the start past the elapsed periods, so a second call would no longer see this
    // end; the result has to be acted on right here.
    if (state.UnlimitedTimer.Check() <= 0) return false;
    state.IsUnlimited = false;
    // The zero length is what AddUnlimitedTime takes as no period, so the next grant gets a start
    // of its own.
    state.UnlimitedTimer = OffTimer::Zero();
    return true;
}

}  // namespace Velmoran::State
