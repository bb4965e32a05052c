/*
 * Moves the save between the device and the backend and settles which copy wins. A download
 * request ends in OnSaveDownloaded, which checks the reply, keeps the text in lastLoadedSave_ and
 * opens the conflict window. The player's choice then comes back through ResolveUsingLocalSave or
 * ResolveUsingRemoteSave. IsResolved, which is part of the save, closes the cycle: while it is
 * true replies are dropped, until LogoutProfile clears it.
 */
#include "state/download/DownloadController.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "core/logging/Log.h"
#include "core/utils/DateTime.h"
#include "core/utils/TimeUtils.h"
#include "core/xml/SaveSlot.h"
#include "events/EventManager.h"
#include "platform/Application.h"
#include "platform/Debug.h"
#include "state/GameState.h"
#include "state/download/SaveDownloadPath.h"
#include "state/download/StateMainValues.h"
#include "state/links/ISaveConflictWindow.h"
#include "state/links/Outlet.h"
#include "state/social/SocialFacebookController.h"

namespace Quenzal::State {

using Events::EventManager;
using Tovask::Events::ResolveSaveConflicts_UsingRemoteSave;
using Utils::Log;
using Utils::LogTag;
using Velmoran::State::ISaveConflictWindow;
using Velmoran::State::Outlet;
using Velmoran::State::StateMainValues;

namespace {

// A save travels as a JSON string, where escaping can nearly double it; a
// reply beyond that cannot hold a save this build would accept, so it is
// not parsed at all.
constexpr std::size_t kMaxReplyBytes = 2 * Utils::XmlUtils::MaxSaveBytes;

ISaveBackend* Backend() { return Outlet<ISaveBackend>::Get(); }

// The text of a string member, empty when it is missing or not a string.
std::string StringMember(const nlohmann::json& object, const char* name) {
    // Lets callers pass the null value of an absent member, since find is asked only of objects.
    if (!object.is_object()) return {};
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

void DownloadController::Init() {
    // The subscription matters most after a rebuild: the new controller learns through this event
    // that the remote save was chosen.
    resolveSaveConflicts_ = EventManager::Subscribe<ResolveSaveConflicts_UsingRemoteSave>(
        this, &DownloadController::OnResolveSaveConflicts);
}

void DownloadController::Reset() {
    StateController::Reset();
    resolveSaveConflicts_.Reset();
}

void DownloadController::OnResolveSaveConflicts(const ResolveSaveConflicts_UsingRemoteSave&) {
    state_.IsResolved = true;
}

// The reply goes to whichever download controller is live when it comes: the
// game state may have been rebuilt meanwhile.
ISaveBackend::ReplyCallback DownloadController::DownloadReply() {
    // Captures nothing, so a reply that outlives the controller which sent the request cannot
    // reach a destroyed object; with no live controller it is dropped.
    return [](const BackendReply& reply) {
        if (auto* self = Instance()) self->OnSaveDownloaded(reply);
    };
}

void DownloadController::SaveDownloadByFbId(const std::string& fbId) {
    if (!IsValidFacebookId(fbId)) {
        Log::TraceError(LogTag::State, "DownloadController: a social id that is not a number is not asked for");
        return;
    }
    if (ISaveBackend* backend = Backend()) backend->SaveDownloadByFacebookId(fbId, SAVE_NAME, DownloadReply());
}

void DownloadController::SaveDownloadByAppleId(const std::string& appleId) {
    if (ISaveBackend* backend = Backend()) backend->SaveDownloadByAppleId(appleId, SAVE_NAME, DownloadReply());
}

void DownloadController::OnSaveDownloaded(const BackendReply& reply) {
    // The player may have chosen while the request was under way, so this is checked when the
    // reply arrives.
    if (state_.IsResolved) return;
    if (!reply.Exception.empty()) {
        Log::TraceErrorFormat(LogTag::State, "on save downloaded exception {0}", reply.Exception);
        return;
    }
    if (!reply.IsSuccess) {
        Log::TraceErrorFormat(LogTag::State, "on save downloaded fail status Code {0}", reply.Text);
        return;
    }
    if (reply.Text.size() > kMaxReplyBytes) {
        Log::TraceError(LogTag::State, "on save downloaded: the reply is larger than any save");
        return;
    }
    // The false turns parse exceptions off; malformed text comes back as a discarded value, tested
    // next.
    const nlohmann::json envelope = nlohmann::json::parse(reply.Text, nullptr, false);
    if (envelope.is_discarded() || !envelope.is_object()) {
        Log::TraceError(LogTag::State, "on save downloaded: the reply is not a save envelope");
        return;
    }
    // The envelope nests two members of the same name: the outer "data" is an object and the inner
    // one the save text. A missing outer member becomes null, which yields empty strings below.
    const nlohmann::json data = envelope.value("data", nlohmann::json());
    std::string saveText = StringMember(data, "data");
    const std::string serverTime = StringMember(data, "serverTime");
    // The earlier limit covers the raw reply, at twice the save size to allow for escaping; this
    // one covers the unescaped text. A reply of 1.5 times the limit can therefore pass the first
    // check and still fail here.
    if (saveText.size() > Utils::XmlUtils::MaxSaveBytes) {
        Log::TraceError(LogTag::State, "on save downloaded: the save is larger than the save limit");
        return;
    }
    StateMainValues remote;
    // An unreadable save ends here, before lastLoadedSave_ changes, so a copy from an earlier
    // download stays available.
    if (!StateMainValues::TryParse(saveText, remote)) return;
    // Stored before the window opens, because choosing the remote save needs this text. It is
    // moved, so saveText must not be used below.
    lastLoadedSave_ = std::move(saveText);
    const StateMainValues local = StateMainValues::FromCurrentState();
    if (ISaveConflictWindow* window = Outlet<ISaveConflictWindow>::Get()) window->Show(local, remote, serverTime);
}

void DownloadController::UploadSave(const std::string& stateData, int stateVersion) {
    ISaveBackend* backend = Backend();
    // Checked first, so no record is built when there is nobody to send it to.
    if (backend == nullptr) return;
    RequestSaveDataDto record;
    record.stateVersion = stateVersion;
    record.appVersion = Engine::Application::Version();
    record.deviceId = Engine::Application::DeviceUniqueId();
    record.time = Utils::TimeUtils::ConvertToUnixTimestamp(Utils::DateTime::UtcNow());
    record.saveName = SAVE_NAME;
    if (const auto* social = SocialFacebookController::Instance()) record.fbId = social->CurrentUserFacebookId();
    record.data = stateData;
    // The reply handler is static and uses no controller state, so it may run after this
    // controller is gone.
    backend->SaveUpload(record, &DownloadController::OnSaveUploaded);
}

void DownloadController::OnSaveUploaded(const BackendReply& reply) {
    if (!reply.Exception.empty())
        Log::TraceError(LogTag::State, "on save uploaded exception " + reply.Exception);
    else if (reply.IsSuccess)
        Engine::Debug::Log("Successfully uploaded");
    else
        Log::TraceError(LogTag::State, "on save uploaded fail status Code " + reply.Text);
}

void DownloadController::ResolveUsingLocalSave() {
    // Dropping the downloaded copy means a later ResolveUsingRemoteSave finds nothing to apply.
    lastLoadedSave_.clear();
    // Set before both saves, so that the choice is part of what they write.
    state_.IsResolved = true;
    Owner().Save();
    Owner().SaveRemote();
}

void DownloadController::ResolveUsingRemoteSave() {
    if (lastLoadedSave_.empty()) {
        Engine::Debug::LogError("Can't ResolveUsingRemoteSave - there is no loaded save");
        return;
    }
    // The rebuild destroys this controller: only locals are used after it.
    GameState& state = Owner();
    // Takes the text out of the member into a local, because the member dies with the controller
    // during the replacement. The exchange also leaves it empty, so after a refused replacement a
    // second call stops at the check above.
    const std::string text = std::exchange(lastLoadedSave_, std::string());
    if (!state.ReplaceSave(text)) return;
    // Fired after the rebuild and before the saves: the new controller sets IsResolved on this
    // event, and a save made earlier would still hold the old flag.
    EventManager::Fire(ResolveSaveConflicts_UsingRemoteSave{});
    state.SaveRemote();
    state.Save();
}

void DownloadController::LogoutProfile() {
    // Saved at once, so that the question is open again after a restart too.
    state_.IsResolved = false;
    Owner().Save();
}

}  // namespace Quenzal::State
