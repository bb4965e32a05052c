/*
 * Turns game happenings into named events with ordered parameters and passes them to the providers
 * held in one static table. Event methods build their list, reading state controllers where
 * needed, and hand it to FireAnalitics, which calls the providers one after another; the won and
 * lost events go to Facebook alone, and tutorial steps make their own calls. Reward flows first
 * narrow down to a gold or a booster flow. The small readers near the top give 0, false or an
 * empty text when their controller is missing. A provider has to be set before an event fires,
 * because events are not kept for later.
 */
#include "services/analytics/AnalyticsManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "core/logging/Log.h"
#include "core/utils/CompositeFormat.h"
#include "state/DefsController.h"
#include "state/balance/BalanceController.h"
#include "state/boosters/BoostersController.h"
#include "state/level/LevelAttemptStats.h"
#include "state/defs/level/LevelResultInfo.h"
#include "state/lives/LivesController.h"
#include "state/progress/ProgressController.h"
#include "state/tasks/TaskController.h"
#include "state/time/TimeController.h"
#include "state/winstreak/WinStreakController.h"

namespace Velmoran::Tools {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;
using Game::Rewards::RewardType;
using Source = INVENTORY_GOLD_FLOW_SOURCES;

namespace {

// One borrowed pointer per provider kind, null until SetProvider fills it. Slot uses the kind's
// number as the index without a bounds check, so a new kind needs a larger array.
std::array<IAnalyticsProvider*, 5> providers{};

IAnalyticsProvider*& Slot(AnalyticsProviderKind kind) { return providers[static_cast<std::size_t>(kind)]; }

// Raised outside Safely, so this error reaches the game code that passed the wrong argument,
// unlike a provider's own exception.
[[noreturn]] void Raise(const std::string& message) { throw std::runtime_error(message); }

// Runs one provider call; what the provider throws stays with it.
template <class Call>
void Safely(AnalyticsProviderKind kind, std::string_view eventName, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        // The exception ends here with a log line, which lets the fan-out go on to the next
        // provider. The event name is passed in just for this message.
        Log::TraceErrorFormat(LogTag::Statistics, "Analytics provider {0} failed on '{1}': {2}",
                              Quenzal::Utils::EnumName(kind), eventName, std::string_view(error.what()));
    }
}

// The provider when it is there and up.
IAnalyticsProvider* Ready(AnalyticsProviderKind kind) {
    IAnalyticsProvider* provider = Slot(kind);
    return provider && provider->IsReady() ? provider : nullptr;
}

// A failed answer of the engine's analytics goes to Firebase when it is up.
void ReportEngineResult(std::string_view eventName, const std::string& failure) {
    // An empty text means the engine's analytics accepted the event, so there is nothing to pass
    // on.
    if (failure.empty()) return;
    IAnalyticsProvider* firebase = Ready(AnalyticsProviderKind::Firebase);
    if (!firebase) return;
    // This calls Firebase directly rather than through FireAnalitics, which would send the report
    // to the engine again and could loop on a lasting failure.
    Safely(AnalyticsProviderKind::Firebase, eventName, [&] {
        firebase->LogEvent(eventName, {{std::string(AnalyticsManager::ENGINE_RESULT_STRING), failure}});
    });
}

// The Facebook-only events.
void FireFacebook(std::string_view eventName, const AnalyticsParams& params) {
    if (IAnalyticsProvider* facebook = Ready(AnalyticsProviderKind::Facebook))
        Safely(AnalyticsProviderKind::Facebook, eventName, [&] { facebook->LogEvent(eventName, params); });
}

std::string ActiveLevelId() {
    const auto* progress = State::ProgressController::Instance();
    return progress ? progress->GetActiveLevelId() : std::string();
}
bool AllLevelsCompleted() {
    const auto* progress = State::ProgressController::Instance();
    return progress && progress->AllLevelsCompleted();
}
int HardCurrency() {
    const auto* balance = State::BalanceController::Instance();
    return balance ? balance->GetHardCurrency() : 0;
}
const Quenzal::State::TimeController* Time() { return Quenzal::State::TimeController::Instance(); }
int SessionCount() { return Time() ? Time()->SessionCountValue() : 0; }
int TotalDaysInGame() { return Time() ? Time()->GetTotalDaysInGame() : 0; }
int WinStreakTier() {
    const auto* streak = State::WinStreakController::Instance();
    // A streak that exists but is not active counts as tier 0, the same as no streak controller.
    return streak && streak->IsActive() ? streak->CurrentTier() : 0;
}

[[noreturn]] void RaiseUnhandled(AnalyticsManager::FinishLevelResult result) {
    Raise(Quenzal::Utils::Format("event for result: {0} not handled", static_cast<int>(result)));
}

std::string_view ResultEventName(AnalyticsManager::FinishLevelResult result) {
    using R = AnalyticsManager::FinishLevelResult;
    // There is no default case, so a number cast from outside the enumeration falls past the
    // switch and raises instead of sending an event with a wrong name.
    switch (result) {
        case R::LEVEL_WIN: return "level_win";
        case R::LEVEL_FAIL: return "level_fail";
        case R::LEVEL_QUIT: return "level_quit";
        case R::LEVEL_RAGEQUIT: return "level_ragequit";
    }
    RaiseUnhandled(result);
}

std::string_view BoostersResultText(AnalyticsManager::FinishLevelResult result) {
    using R = AnalyticsManager::FinishLevelResult;
    switch (result) {
        case R::LEVEL_WIN: return "win";
        case R::LEVEL_FAIL: return "lose";
        case R::LEVEL_QUIT: return "exit";
        // A rage quit ends up here too and raises. OnLevelFinished therefore leaves out the
        // boosters event for that result, and any new caller must do the same.
        default: break;
    }
    RaiseUnhandled(result);
}

int UsedBoosters(const State::LevelAttemptStats* stats, State::BoosterName booster) {
    // Missing stats and a booster that was not used both read as 0, so the event still carries a
    // number for each booster.
    if (!stats) return 0;
    const auto found = stats->UsedBoosters.find(booster);
    return found == stats->UsedBoosters.end() ? 0 : found->second;
}

void SendLevelResult(AnalyticsManager::FinishLevelResult result, const State::LevelResultInfo& info) {
    using R = AnalyticsManager::FinishLevelResult;
    // The stats may be absent. The attempt, moves left and bought moves are then sent as 0, while
    // the level id and goal percent still come from info.
    const State::LevelAttemptStats* stats = info.AttemptStats.get();
    AnalyticsParams params{{"level", info.Id},
                           {"attempt", stats ? stats->Attempt : 0},
                           {"goal_percent", AnalyticsManager::GoalPercent(info.GoalsPercentage)}};
    // A failed level leaves this parameter out altogether rather than sending 0. For the other
    // results, 25 moves with 18 used send 7.
    if (result != R::LEVEL_FAIL) params.push_back({"moves_left", stats ? stats->LevelMovesCount - stats->UsedMoves : 0});
    // The parameters are appended one by one because the list is ordered: the optional ones must
    // land before the purchases and the gold.
    if (result == R::LEVEL_RAGEQUIT) params.push_back({"rage_quit_count", Time() ? Time()->GetRageQuitCountValue() : 0});
    params.push_back({"moves_purchases", stats ? stats->BoughtMovesCount : 0});
    params.push_back({"gold_current", HardCurrency()});
    AnalyticsManager::FireAnalitics(ResultEventName(result), params);
}

void SendLevelBoosters(AnalyticsManager::FinishLevelResult result, const State::LevelResultInfo& info) {
    using State::BoosterName;
    const State::LevelAttemptStats* stats = info.AttemptStats.get();
    AnalyticsParams params{{"level", info.Id},
                           {"result", std::string(BoostersResultText(result))},
                           {"winstreak_current", WinStreakTier()}};
    // The booster's text serves as the parameter's name here, and the order of this list is the
    // order sent. Unused boosters are sent as 0, so the event has nine parameters whatever was
    // used.
    for (const BoosterName booster : {BoosterName::STARTUP_BOMB, BoosterName::STARTUP_ROCKET, BoosterName::STARTUP_LAMP,
                                      BoosterName::WITCH_POTION, BoosterName::WITCH_HAT, BoosterName::MAGIC_WAND})
        params.push_back({std::string(AnalyticsManager::BoosterTypeText(booster)), UsedBoosters(stats, booster)});
    AnalyticsManager::FireAnalitics("level_boosters", params);
}

// A stage is ten levels of the definitions, counted from the first (index 0).
void SendStageCheck(const State::LevelResultInfo& info) {
    const auto* defs = State::DefsController::Instance();
    // Indexes 0, 10 and 20 pass this test, while 9 and 11 stop here. Once all levels are completed
    // no stage is reported, so replays stay silent.
    if (!defs || defs->GetLevelIndexById(info.Id) % 10 != 0 || AllLevelsCompleted()) return;
    AnalyticsManager::FireAnalitics("level_stage_finished", {{"level", info.Id},
                                                             {"session_count", SessionCount()},
                                                             {"total_days_in_game", TotalDaysInGame()}});
}

void SendMetaTaskStatus() {
    const auto* tasks = State::TaskController::Instance();
    const auto* progress = State::ProgressController::Instance();
    AnalyticsManager::FireAnalitics("meta_task_status",
                                    {{"level", ActiveLevelId()},
                                     {"active_task_index", tasks ? tasks->GetLastProgressTaskIndex() : 0},
                                     {"stars_count", progress ? progress->GetStarsOnCurrentMap() : 0}});
}

void FireWithSource(std::string_view eventName, std::string_view source) {
    AnalyticsManager::FireAnalitics(eventName, {{"source", std::string(source)}});
}

}  // namespace

void AnalyticsManager::SetProvider(AnalyticsProviderKind kind, IAnalyticsProvider* provider) { Slot(kind) = provider; }

IAnalyticsProvider* AnalyticsManager::Provider(AnalyticsProviderKind kind) { return Slot(kind); }

// The order of the calls is fixed and each provider gets the same event name. A provider that is
// missing, not ready or throwing does not stop the ones after it.
void AnalyticsManager::FireAnalitics(std::string_view eventName, const AnalyticsParams& params) {
    if (IAnalyticsProvider* amplitude = Ready(AnalyticsProviderKind::Amplitude))
        Safely(AnalyticsProviderKind::Amplitude, eventName, [&] { amplitude->LogEvent(eventName, params); });
    // Firebase gets the parameters in their text form; the other providers here get the typed
    // list.
    if (IAnalyticsProvider* firebase = Ready(AnalyticsProviderKind::Firebase))
        Safely(AnalyticsProviderKind::Firebase, eventName, [&] { firebase->LogEvent(eventName, AsTextParams(params)); });
    // The engine's analytics is checked for presence but not for IsReady, since it answers each
    // call with a failure text that can be passed on.
    if (IAnalyticsProvider* engine = Slot(AnalyticsProviderKind::Engine)) {
        // Stays empty when the call throws, so an exception is logged by Safely but not reported
        // to Firebase as an answer.
        std::string failure;
        Safely(AnalyticsProviderKind::Engine, eventName, [&] { failure = engine->LogEvent(eventName, params); });
        ReportEngineResult(eventName, failure);
    }
    FireFacebook(eventName, params);
}

void AnalyticsManager::OnLevelStart(const State::LevelAttemptStats& stats) {
    FireAnalitics("level_start", {{"level", stats.LevelId}, {"attempt", stats.Attempt}, {"gold_current", HardCurrency()}});
}

// Each result sends its result event first. A win, loss or plain quit adds the boosters event, and
// a win alone goes on to the stage check and the task status.
void AnalyticsManager::OnLevelFinished(FinishLevelResult result, const State::LevelResultInfo& info) {
    SendLevelResult(result, info);
    if (result != FinishLevelResult::LEVEL_RAGEQUIT) SendLevelBoosters(result, info);
    if (result != FinishLevelResult::LEVEL_WIN) return;
    SendStageCheck(info);
    SendMetaTaskStatus();
}

void AnalyticsManager::OnLevelWon(const State::LevelAttemptStats& stats, bool repeated) {
    // The postfix joins the id itself, so a replayed level appears to Facebook as a separate level
    // id.
    FireFacebook("Level Won", {{"levelId", stats.LevelId + GetRepeatedPostfixString(repeated)},
                               {"stepsCount", stats.UsedMoves},
                               {"attempts", stats.Attempt}});
}

void AnalyticsManager::OnLevelLose(const State::LevelResultInfo& info, bool repeated) {
    // The rounded percent goes out as text with its sign: a goals fraction of 0.5 sends "50%".
    FireFacebook("Level Lost", {{"levelId", info.Id + GetRepeatedPostfixString(repeated)},
                                {"close_to_win", std::to_string(GoalPercent(info.GoalsPercentage)) + "%"}});
}

void AnalyticsManager::OnAppQuit(ApplicationQuitTypes quitType, ApplicationSourceType sourceType) {
    const auto* lives = Quenzal::State::LivesController::Instance();
    // Milliseconds become whole minutes, then the full hours are dropped: 4,500,000 ms is 75
    // minutes and sends 15. The session is read as 0 without a time controller.
    const long long sessionMinutes = Time() ? Time()->GetSessionUseTime().MsLong() / 60000 % 60 : 0;
    const AnalyticsParams params{
        {"level", ActiveLevelId()},
        {"quit_type", quitType == ApplicationQuitTypes::SETTINGS_QUIT ? "settings_quit" : "ragequit"},
        {"source_type", sourceType == ApplicationSourceType::MAP ? "map" : "level"},
        {"lives_count", std::to_string(lives ? lives->Lives() : 0)},
        {"session_use_time", std::to_string(sessionMinutes)}};
    // The same list is used twice: as an event for the providers, then as a user property in
    // Amplitude. It is built once so that both carry equal values.
    FireAnalitics("application_quit", params);
    // Uses Slot rather than Ready, so the property is handed over even when Amplitude does not
    // report itself ready and the event above skipped it.
    if (IAnalyticsProvider* amplitude = Slot(AnalyticsProviderKind::Amplitude))
        Safely(AnalyticsProviderKind::Amplitude, "application_quit",
               [&] { amplitude->AppendUserProperty("application_quit", params); });
}

void AnalyticsManager::GoldFlow(int amount, INVENTORY_GOLD_FLOW_SOURCES source) {
    // The active level is read at the moment of the call. Gold that belongs to a level already
    // left must use the overload that takes the level.
    GoldFlow(amount, source, ActiveLevelId());
}

void AnalyticsManager::GoldFlow(int amount, INVENTORY_GOLD_FLOW_SOURCES source, std::string_view level) {
    // The current value is the balance as it stands now, so it includes this change only if the
    // caller has already applied it to the balance.
    FireAnalitics("gold_flow", {{"level", std::string(level)},
                                {"amount", amount},
                                {"source", source},
                                {"current_value", HardCurrency()}});
}

void AnalyticsManager::BoosterFlow(BoosterName booster, int amount, INVENTORY_GOLD_FLOW_SOURCES source,
                                   std::string_view purchaseId) {
    const auto* boosters = State::BoostersController::Instance();
    // The text lookup raises for a booster without one while the list is still being built, so no
    // provider sees a partial event. A missing boosters controller gives a count of 0.
    AnalyticsParams params{{"level", ActiveLevelId()},
                           {"amount", amount},
                           {"source", source},
                           {"type", std::string(BoosterTypeText(booster))},
                           {"current_value", boosters ? boosters->GetBoosterCount(booster) : 0}};
    // The key is left out when there is no purchase, rather than sent with an empty value.
    if (!purchaseId.empty()) params.push_back({"purchase_source", std::string(purchaseId)});
    FireAnalitics("boosters_flow", params);
}

void AnalyticsManager::BoosterGoldFlow(BoosterName booster, int amount) {
    // The lookup needs a source named exactly like the booster's text, such as level_booster_hat
    // for WITCH_HAT. The texts and the source names must therefore change together.
    const auto source = Quenzal::Utils::EnumFromExactName<Source>(BoosterTypeText(booster));
    GoldFlow(amount, *source);
}

void AnalyticsManager::RewardFlow(const State::RewardPackItemInfo& pack, INVENTORY_GOLD_FLOW_SOURCES source,
                                  std::string_view purchaseId) {
    // Each reward of the pack sends its own event in pack order, and an empty pack sends none. The
    // source is checked per reward further down, not here.
    for (const State::SingleRewardItemInfo& reward : pack.Rewards) RewardFlow(reward, source, purchaseId);
}

void AnalyticsManager::RewardFlow(const State::SingleRewardItemInfo& reward, INVENTORY_GOLD_FLOW_SOURCES source,
                                  std::string_view purchaseId) {
    RewardFlow(reward.RewardType, reward.Count, source, purchaseId);
}

void AnalyticsManager::RewardFlow(RewardType type, int count, INVENTORY_GOLD_FLOW_SOURCES source,
                                  std::string_view purchaseId) {
    // Checked before the type, so a missing source raises even for a reward that would send no
    // event.
    if (source == Source::none) Raise("source not specified");
    switch (type) {
        case RewardType::CURRENCY: GoldFlow(count, source); return;
        case RewardType::STARTUP_BOMB:
        case RewardType::STARTUP_ROCKET:
        case RewardType::STARTUP_LAMP:
        case RewardType::WITCH_HAT:
        case RewardType::MAGIC_WAND:
        case RewardType::WITCH_POTION:
            // The booster is found by the reward's own name, for example STARTUP_BOMB in both
            // enumerations. Renaming a member in one of them means renaming it in the other.
            BoosterFlow(*Quenzal::Utils::EnumFromExactName<BoosterName>(Quenzal::Utils::EnumName(type)), count, source,
                        purchaseId);
            return;
        // Reward types other than gold and the six boosters have no flow event and pass without an
        // error.
        default: return;
    }
}

// Tutorial steps do not go through FireAnalitics, since some providers have a tutorial call of
// their own that takes the kind of progress. Firebase and Facebook get a plain event with the step
// instead.
void AnalyticsManager::SetTutorialStep(int step) {
    const AnalyticsParams params{{"step", step}};
    if (IAnalyticsProvider* firebase = Ready(AnalyticsProviderKind::Firebase))
        Safely(AnalyticsProviderKind::Firebase, "tutorial_progress",
               [&] { firebase->LogEvent("tutorial_progress", AsTextParams(params)); });
    // Any value besides -2 and -1 is an ordinary step, 0 included. The raw step is passed on
    // beside the kind, so the markers stay visible to the provider.
    const TutorialProgress progress = step == -2   ? TutorialProgress::Complete
                                      : step == -1 ? TutorialProgress::Start
                                                   : TutorialProgress::Step;
    // FireAnalitics does not call this provider; it hears about the tutorial from here. Presence
    // is enough, as IsReady is not asked.
    if (IAnalyticsProvider* devtodev = Slot(AnalyticsProviderKind::DevToDev))
        Safely(AnalyticsProviderKind::DevToDev, "tutorial_progress", [&] { devtodev->LogTutorial(progress, step); });
    IAnalyticsProvider* facebook = Ready(AnalyticsProviderKind::Facebook);
    if (!facebook) return;
    Safely(AnalyticsProviderKind::Facebook, "tutorial_progress", [&] { facebook->LogEvent("tutorial_progress", params); });
    if (IAnalyticsProvider* engine = Slot(AnalyticsProviderKind::Engine)) {
        std::string failure;
        Safely(AnalyticsProviderKind::Engine, "tutorial_progress", [&] { failure = engine->LogTutorial(progress, step); });
        ReportEngineResult("tutorial_progress", failure);
    }
}

void AnalyticsManager::FirePolicySigned() { FireAnalitics("policy_signed", {}); }
// The three offer events differ by name alone, and the offer's id travels as the source parameter.
void AnalyticsManager::FireOfferStart(std::string_view offerId) { FireWithSource("offer_start", offerId); }
void AnalyticsManager::FireOfferEnd(std::string_view offerId) { FireWithSource("offer_end", offerId); }
void AnalyticsManager::FireOfferBuy(std::string_view offerId) { FireWithSource("offer_buy", offerId); }

void AnalyticsManager::FireFirstBuy(std::string_view purchaseId) {
    // A plus sign is added to the level id once all levels are completed, which tells a purchase
    // made after the end of the content from one made on that level.
    FireAnalitics("first_buy",
                  {{"source", std::string(purchaseId)}, {"level", ActiveLevelId() + (AllLevelsCompleted() ? "+" : "")}});
}

void AnalyticsManager::FireLoginFB() { FireAnalitics("fb_login", {{"result", "login"}}); }
void AnalyticsManager::FireLogoutFB() { FireAnalitics("fb_logout", {{"result", "logout"}}); }

void AnalyticsManager::FireABTest(std::string_view name, int variant) {
    FireAnalitics("ab_test", {{"name", std::string(name)}, {"value", variant}});
}

// The four ad events carry the placement as their source, so one placement's starts, skips,
// rewards and empty answers can be matched by that value.
void AnalyticsManager::FireRewardedAdStart(std::string_view placement) { FireWithSource("ad_start", placement); }
void AnalyticsManager::FireRewardedAdSkip(std::string_view placement) { FireWithSource("ad_skip", placement); }
void AnalyticsManager::FireRewardedAdReward(std::string_view placement) { FireWithSource("ad_reward", placement); }
void AnalyticsManager::FireRewardedAdEmpty(std::string_view placement) { FireWithSource("ad_empty", placement); }

void AnalyticsManager::FireEndContent() { FireAnalitics("content_end", {{"level", ActiveLevelId()}}); }

void AnalyticsManager::FireMetagameStageEnded(std::string_view episodeId) {
    // The id is sent as text although the parameter is called an index, so a provider should not
    // expect a number there.
    FireAnalitics("metagame_stage_ended", {{"level", ActiveLevelId()},
                                           {"episode_index", std::string(episodeId)},
                                           {"session_count", SessionCount()},
                                           {"total_days_in_game", TotalDaysInGame()}});
}

int AnalyticsManager::GoalPercent(float fraction) {
    // Counts steps of five percent: 0.63 gives 12.6, which rounds to 13 and yields 65. A half goes
    // to the even step, so 0.125 gives 2.5 and yields 10, while 0.375 gives 7.5 and yields 40.
    const float steps = fraction * 100.0f / 5.0f;
    // rint rounds halves to the even neighbour in the default rounding mode.
    const float percent = std::rint(steps) * 5.0f;
    // A fraction of 0 is sent as 5 and a fraction of 1 comes down from 100 to 95, so neither 0 nor
    // 100 is ever reported.
    return static_cast<int>(std::clamp(percent, 5.0f, 95.0f));
}

std::string AnalyticsManager::GetRepeatedPostfixString(bool repeated) { return repeated ? "_repeated" : ""; }

std::string_view AnalyticsManager::BoosterTypeText(BoosterName booster) {
    // These texts serve as parameter names in the boosters event, as the type in the booster flow
    // and as source names in BoosterGoldFlow. Changing one changes all three uses.
    switch (booster) {
        case BoosterName::WITCH_HAT: return "level_booster_hat";
        case BoosterName::MAGIC_WAND: return "level_booster_wand";
        case BoosterName::WITCH_POTION: return "level_booster_potion";
        case BoosterName::STARTUP_BOMB: return "start_booster_bomb";
        case BoosterName::STARTUP_ROCKET: return "start_booster_rocket";
        case BoosterName::STARTUP_LAMP: return "start_booster_lamp";
        // Boosters without a text leave the switch and raise below, so a new booster needs its own
        // case before it can appear in a flow.
        default: break;
    }
    Raise(Quenzal::Utils::Format("unknown booster type: {0}", Quenzal::Utils::EnumToString(booster)));
}

}  // namespace Velmoran::Tools
