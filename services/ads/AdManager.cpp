/*
 * Keeps the ad state in one process-wide Manager, which the static functions of AdManager read and
 * change through M(). A video request records the placement, stores the callback and sets
 * videoPending before it calls the service; the service answers through Listener, where Settle
 * passes the first outcome to that callback. Closing the offerwall requests the credits, whose
 * answer may raise the stored total and runs the change handlers. SetMediation has to come before
 * Init, which does nothing without a service.
 */
#include "services/ads/AdManager.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/logging/Log.h"
#include "core/utils/EnumHelpers.h"
#include "core/utils/InvariantNumber.h"
#include "core/xml/XmlAttributes.h"
#include "core/xml/XmlDocuments.h"
#include "services/ads/IAdMediation.h"
#include "services/analytics/AnalyticsManager.h"

namespace Tovask::Tools::Ad {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;
using Velmoran::Tools::AnalyticsManager;

namespace {

constexpr const char* SETTINGS_PATH = "Configs/AdSettings";

struct Handlers {
    void Run() const {
        // A handler may add or remove handlers: run over a copy.
        const auto copy = list;
        // A handler removed during this run is still called from the copy; one added waits for the
        // next run.
        for (const auto& [token, handler] : copy) handler();
    }
    std::vector<std::pair<int, std::function<void()>>> list;
};

// What the service tells, turned into the manager's outcomes and events.
class Listener final : public IAdMediationListener {
public:
    void OnRewardedVideoRewarded() override { Settle(AdManager::Result::Finished); }
    // After a reward this changes nothing, because Settle has already turned videoPending off;
    // without one the close counts as Skiped.
    void OnRewardedVideoClosed() override { Settle(AdManager::Result::Skiped); }
    void OnRewardedVideoShowFailed(const std::string& error) override {
        Log::TraceErrorFormat(LogTag::Common, "RewardedVideoShowFailed {0}", error);
        Settle(AdManager::Result::Failed);
    }
    void OnOfferwallAvailable(bool canShow) override {
        Log::TraceFormat(LogTag::Common, "OfferwallAvailableEvent canShowOfferwall:{0}", canShow);
    }
    void OnOfferwallOpened() override { Log::Trace(LogTag::Common, "OfferwallOpenedEvent"); }
    void OnOfferwallShowFailed(const std::string& error) override {
        Log::TraceErrorFormat(LogTag::Common, "OfferwallShowFailedEvent {0}", error);
    }
    void OnOfferwallClosed() override;
    void OnOfferwallCredited(const std::map<std::string, std::string>& credits) override;
    void OnGetOfferwallCreditsFailed(const std::string& error) override {
        Log::TraceErrorFormat(LogTag::Common, "GetOfferwallCreditsFailedEvent {0}", error);
    }

    // The video handlers are on only between a show and its first outcome.
    bool videoPending = false;

private:
    void Settle(AdManager::Result result);
};

struct Manager {
    IAdMediation* mediation = nullptr;
    Listener listener;
    AdManager::Callback callbackResult;
    std::string rewardType;
    int offerwallTotalCredits = 0;
    Handlers offerwallClosed;
    Handlers offerwallCreditsChange;
    int nextToken = 0;
};

Manager& M() {
    static Manager manager;
    return manager;
}

void Listener::Settle(AdManager::Result result) {
    if (!videoPending) return;
    // Turned off before the callback runs: a video shown from inside the callback sets it again,
    // and clearing it afterwards would lose that video's outcome.
    videoPending = false;
    // The slot keeps its callback: a copy runs, so the callback may show
    // another video.
    const AdManager::Callback callback = M().callbackResult;
    if (callback) callback(result);
    // A failed show fires no analytics event here; the listener has already logged its error.
    if (result == AdManager::Result::Finished) AnalyticsManager::FireRewardedAdReward(M().rewardType);
    if (result == AdManager::Result::Skiped) AnalyticsManager::FireRewardedAdSkip(M().rewardType);
}

void Listener::OnOfferwallClosed() {
    Log::Trace(LogTag::Common, "OfferwallClosedEvent");
    // The total is requested before the handlers run, but it arrives through OnOfferwallCredited,
    // so a closed handler may still read the old one.
    if (M().mediation) M().mediation->GetOfferwallCredits();
    M().offerwallClosed.Run();
}

void Listener::OnOfferwallCredited(const std::map<std::string, std::string>& credits) {
    auto value = [&](const char* key) {
        const auto found = credits.find(key);
        return found == credits.end() ? std::string() : found->second;
    };
    Log::TraceErrorFormat(LogTag::Common, "I got OfferwallAdCreditedEvent, current credits = {0}totalCredits = {1}",
                          value("credits"), value("totalCredits"));
    const auto total = Quenzal::Utils::InvariantNumber::ParseInt32(value("totalCredits"));
    // Text that does not parse throws before the total changes or a handler runs.
    if (!total)
        throw std::runtime_error("OfferwallAdCreditedEvent can't parse 'totalCredits' = '" + value("totalCredits") + "'");
    // The total never falls while the same service is set: with 50 stored, an answer of 30 keeps
    // 50. The handlers run even when the number stays the same.
    M().offerwallTotalCredits = std::max(M().offerwallTotalCredits, *total);
    M().offerwallCreditsChange.Run();
}

// Both lists draw tokens from one counter that starts at 1, so a token names a single handler
// whichever list holds it.
int Add(Handlers& handlers, std::function<void()> handler) {
    const int token = ++M().nextToken;
    handlers.list.emplace_back(token, std::move(handler));
    return token;
}

// The key of the setting, or "" when it is missing or broken.
std::string AppKey() {
    const auto document = Quenzal::Utils::XmlUtils::LoadXmlDocumentFromAssets(SETTINGS_PATH);
    if (!document) return {};
    return Quenzal::Utils::XmlUtils::GetAttrValue(document->document_element(), "app_key", "");
}

}  // namespace

void AdManager::SetMediation(IAdMediation* mediation) {
    Manager& m = M();
    m.mediation = mediation;
    // A late outcome from the previous service is dropped by this. The offerwall handlers and the
    // token counter are kept, so tokens given out earlier can still be removed.
    m.listener.videoPending = false;
    m.callbackResult = nullptr;
    m.rewardType.clear();
    m.offerwallTotalCredits = 0;
}

void AdManager::Init() {
    Manager& m = M();
    if (!m.mediation) return;
    const std::string appKey = AppKey();
    if (appKey.empty()) {
        Log::TraceError(LogTag::Common, std::string("AdManager. No application key in ") + SETTINGS_PATH);
        return;
    }
    m.mediation->Start(appKey, m.listener);
}

void AdManager::ShowRewardedAd(Callback callback, Type type) {
    Manager& m = M();
    // Placement and start event come before the availability check, so a request that shows
    // nothing still counts as a start and changes RewardType().
    m.rewardType = GetPlacementName(type);
    AnalyticsManager::FireRewardedAdStart(m.rewardType);
    Log::TraceFormat(LogTag::Common, "AdManager. Rewarded video requested for '{0}'", m.rewardType);
    if (!IsRewardedVideoAvailable()) {
        Log::TraceFormat(LogTag::Common, "AdManager. No rewarded video available for '{0}'", m.rewardType);
        return;
    }
    // Reached only with a video available; otherwise the slot keeps the callback it had.
    m.callbackResult = std::move(callback);
    // Subscribed once however often a video is asked for before the first
    // outcome: that outcome reaches the latest callback exactly once.
    m.listener.videoPending = true;
    // Comes last because the service could report from inside this call, and Settle ignores an
    // outcome while videoPending is off.
    m.mediation->ShowRewardedVideo(m.rewardType);
}

bool AdManager::IsRewardedVideoAvailable() { return M().mediation && M().mediation->IsRewardedVideoAvailable(); }

std::string AdManager::GetPlacementName(Type type) { return Tovask::Helpers::EnumHelpers::ToLower(type); }

const std::string& AdManager::RewardType() { return M().rewardType; }

bool AdManager::IsOfferwallAvailable() { return M().mediation && M().mediation->IsOfferwallAvailable(); }

bool AdManager::TryShowOfferwall() {
    if (!IsOfferwallAvailable()) return false;
    M().mediation->ShowOfferwall();
    // True means the service was asked to show it; a failure to open arrives later and is only
    // logged.
    return true;
}

int AdManager::OfferwallTotalCredits() { return M().offerwallTotalCredits; }

int AdManager::AddOfferwallClosed(std::function<void()> handler) { return Add(M().offerwallClosed, std::move(handler)); }

int AdManager::AddOfferwallCreditsChange(std::function<void()> handler) {
    return Add(M().offerwallCreditsChange, std::move(handler));
}

void AdManager::RemoveHandler(int token) {
    for (Handlers* handlers : {&M().offerwallClosed, &M().offerwallCreditsChange})
        std::erase_if(handlers->list, [token](const auto& entry) { return entry.first == token; });
}

}  // namespace Tovask::Tools::Ad
