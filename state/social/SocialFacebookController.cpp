/*
 * Runs the social sign-in as a chain of replies. PostLocalLoad starts the service, whose reply
 * asks for the player's id if someone is still signed in; TryLogin reaches the same query through
 * OnLoginReply. OnPlayerQueried ends both paths by storing the id, passing it to the download
 * controller and saving. The replies are static and look up the service or the controller afresh,
 * so none of them holds a pointer to a controller that has since been replaced.
 */
#include "state/social/SocialFacebookController.h"

#include <exception>
#include <stdexcept>
#include <vector>

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "events/records/SceneEvents.h"
#include "platform/Debug.h"
#include "state/GameState.h"
#include "state/download/DownloadController.h"
#include "state/links/IAnalytics.h"
#include "state/links/Outlet.h"
#include "state/social/ILoginSdk.h"

namespace Quenzal::State {

using Events::EventManager;
using Utils::Log;
using Utils::LogTag;
using Velmoran::State::IAnalytics;
using Velmoran::State::Outlet;

namespace {

// The id is all the game uses of the player's profile, so nothing beyond
// the basic profile that carries it is asked for.
const std::vector<std::string> kReadPermissions{"public_profile"};
constexpr const char* kPlayerQuery = "/me?fields=id";

ILoginSdk* Sdk() { return Outlet<ILoginSdk>::Get(); }

}  // namespace

void SocialFacebookController::PostLocalLoad() {
    ILoginSdk* sdk = Sdk();
    if (sdk == nullptr) return;
    if (sdk->IsInitialized()) {
        sdk->ActivateApp();
        return;
    }
    // A service that replies at once runs OnInitialized before this call returns.
    sdk->Init(&SocialFacebookController::OnInitialized);
}

void SocialFacebookController::OnInitialized() {
    ILoginSdk* sdk = Sdk();
    if (sdk == nullptr) return;
    if (!sdk->IsInitialized()) {
        Engine::Debug::Log("Failed to Initialize the Facebook SDK");
        return;
    }
    EventManager::Fire(Tovask::Events::Social_FB_Init{});
    sdk->ActivateApp();
    if (sdk->IsLoggedIn()) RequestPlayer(false);
}

bool SocialFacebookController::IsLogged() const {
    const ILoginSdk* sdk = Sdk();
    return sdk != nullptr && sdk->IsLoggedIn();
}

void SocialFacebookController::TryLogin(const std::function<void()>& /*onDone*/) {
    if (IsLogged()) {
        Engine::Debug::Log("AlreadyLogged");
        return;
    }
    try {
        ILoginSdk* sdk = Sdk();
        // Thrown so that a missing service takes the same path as a sign-in that cannot start: the
        // catch block fires Social_LoginFailed and logs the text.
        if (sdk == nullptr) throw std::runtime_error("no login service");
        sdk->LogInWithReadPermissions(kReadPermissions, &SocialFacebookController::OnLoginReply);
    } catch (const std::exception& error) {
        EventManager::Fire(Tovask::Events::Social_LoginFailed{});
        Log::TraceErrorFormat(LogTag::Social, "cant log with permession: {0}", error.what());
    }
}

void SocialFacebookController::OnLoginReply() {
    ILoginSdk* sdk = Sdk();
    if (sdk == nullptr || !sdk->IsLoggedIn()) {
        EventManager::Fire(Tovask::Events::Social_LoginFailed{});
        return;
    }
    RequestPlayer(true);
}

void SocialFacebookController::RequestPlayer(bool fromLogin) {
    // The service must be set here; both callers have just found it signed in. `fromLogin` is
    // captured by value because the reply may come after this method has returned.
    Sdk()->GraphGet(kPlayerQuery, [fromLogin](const std::map<std::string, std::string>& result) {
        OnPlayerQueried(result, fromLogin);
    });
}

// Reached through Instance(): a reply may come after the game state was
// rebuilt, and then belongs to the new controller.
void SocialFacebookController::OnPlayerQueried(const std::map<std::string, std::string>& result, bool fromLogin) {
    auto* self = Instance();
    if (self == nullptr) return;
    const auto found = result.find("id");
    // A missing "id" and an empty one are treated alike, which also covers the empty map of a
    // failed query. The id stored earlier is then left as it was.
    const std::string id = found == result.end() ? std::string() : found->second;
    if (id.empty()) {
        if (fromLogin) Engine::Debug::LogError("fb id == null");
        return;
    }
    self->state_.FacebookId = id;
    if (auto* download = DownloadController::Instance()) download->SaveDownloadByFbId(id);
    EventManager::Fire(Tovask::Events::Social_LoginDone{});
    // A player still signed in at start-up gets the event and the save too, but only a fresh
    // sign-in is reported as a login.
    if (fromLogin)
        if (IAnalytics* analytics = Outlet<IAnalytics>::Get()) analytics->LoginFB();
    self->Owner().Save();
}

void SocialFacebookController::TryLogout() {
    ILoginSdk* sdk = Sdk();
    // With nobody signed in this does nothing and fires no event, so OnAppleLogin can call it
    // unconditionally.
    if (sdk == nullptr || !sdk->IsInitialized() || !sdk->IsLoggedIn()) return;
    sdk->LogOut();
    // The id must not outlive the sign-in in the plain save.
    state_.FacebookId.clear();
    // Without a download controller the save is written here, after the clear, so it no longer
    // carries the id.
    if (auto* download = DownloadController::Instance())
        download->LogoutProfile();
    else
        Owner().Save();
    EventManager::Fire(Tovask::Events::Social_Logout{});
    if (IAnalytics* analytics = Outlet<IAnalytics>::Get()) analytics->LogoutFB();
}

}  // namespace Quenzal::State
