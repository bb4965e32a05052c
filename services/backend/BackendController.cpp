/*
 * Stores the player's policy decision, reports it to the backend, checks for a newer policy and
 * carries cloud saves both ways. A decision is written to the prefs first, and the upload routine
 * reads it back from there, so it sends what is stored at that moment. The two policy routines
 * wait for their replies in a shared slot, while save requests answer through the caller's
 * callback. Init must run before anything is sent, and the entry points test IsOn because the
 * request builders read server_ unchecked.
 */
#include "services/backend/BackendController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/Application.h"
#include "platform/Debug.h"
#include "platform/Prefs.h"
#include "platform/Time.h"
#include "services/backend/Md5.h"
#include "services/backend/PercentEncode.h"
#include "services/backend/PolicyDto.h"
#include "services/backend/ResponseUserDto.h"
#include "state/links/Outlet.h"
#include "state/social/ILoginSdk.h"

namespace Velmoran::Backend {

namespace {

// True for an empty text too. The unsigned char parameter matters because isspace is undefined for
// negative char values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

std::int64_t NowSeconds() { return static_cast<std::int64_t>(std::floor(Engine::Time::UtcNowSeconds())); }

// Status and size only: reply bodies carry ids.
std::string Outcome(const Engine::HttpResponse& response) {
    // A transport error means no usable status, so it is reported in place of the status and size.
    if (!response.error.empty()) return "transport failure: " + response.error;
    return "status " + std::to_string(response.status) + ", " + std::to_string(response.body.size()) + " bytes";
}

const char* Name(PolicyStateType state) {
    switch (state) {
        case PolicyStateType::None: return "None";
        case PolicyStateType::Accepted: return "Accepted";
        case PolicyStateType::Rejected: return "Rejected";
        case PolicyStateType::Outdated: return "Outdated";
    }
    return "Unknown";
}

std::string UploadJson(const Quenzal::State::RequestSaveDataDto& record) {
    // The ordered type keeps the fields in the order they are added here; the plain json type
    // would sort them by name.
    nlohmann::ordered_json json;
    json["stateVersion"] = record.stateVersion;
    json["appVersion"] = record.appVersion;
    json["deviceId"] = record.deviceId;
    json["idfa"] = record.idfa;
    json["time"] = record.time;
    json["saveName"] = record.saveName;
    json["fbId"] = record.fbId;
    json["appleId"] = record.appleId;
    json["data"] = record.data;
    return json.dump();
}

}  // namespace

void BackendController::Init(BackendConfig config, Ports ports) {
    config_ = std::move(config);
    ports_ = std::move(ports);
    // The server is chosen from config_ because the parameter has been moved from. server_ holds
    // its own copy of the entry and stays empty when no Release entry has an address.
    server_ = config_.GetServerConfig(BUILD_TYPE);
    if (!server_) Engine::Debug::Log("Backend: no address is set, the backend client is off");
}

// An unknown stored value reads as None.
PolicyStateType BackendController::PolicyState() const {
    return static_cast<PolicyStateType>(Engine::Prefs::GetInt(Consent::STATE_PREF, static_cast<int>(PolicyStateType::None),
                                                              static_cast<int>(PolicyStateType::None),
                                                              static_cast<int>(PolicyStateType::Outdated)));
}

std::int64_t BackendController::UpdateTimestamp() {
    const std::string text = Engine::Prefs::GetString(BackendConfig::PRIVACY_UPDATE_TIMESTAMP_PREFS_KEY, "0");
    try {
        // stoll throws on text that has no leading number or does not fit 64 bits; both cases then
        // read as 0, the same as no stored time.
        return std::stoll(text);
    } catch (const std::exception&) {
        return 0;
    }
}

bool BackendController::BackendUpToDate() {
    return Engine::Prefs::GetInt(BackendConfig::BACKEND_UP_TO_DATE_PREFS_KEY, 0) == 1;
}

bool BackendController::OpenTerms() { return ports_.links && !config_.termsUrl.empty() && ports_.links->Open(config_.termsUrl); }

bool BackendController::OpenPrivacy() {
    return ports_.links && !config_.privacyUrl.empty() && ports_.links->Open(config_.privacyUrl);
}

// The time, the state and the cleared flag are all stored before the upload starts, since
// UploadRoutine reads them from the prefs. With the client off the decision is still saved, and
// the flag stays 0.
void BackendController::UpdatePolicyState(PolicyStateType state) {
    Engine::Prefs::SetString(BackendConfig::PRIVACY_UPDATE_TIMESTAMP_PREFS_KEY, std::to_string(NowSeconds()));
    Engine::Prefs::SetInt(Consent::STATE_PREF, static_cast<int>(state));
    Engine::Prefs::SetInt(BackendConfig::BACKEND_UP_TO_DATE_PREFS_KEY, 0);
    Engine::Prefs::Save();
    UploadPolicyState();
}

void BackendController::UploadPolicyState() {
    if (!IsOn()) return;
    // A routine that is waiting out a retry delay reads this field through its predicate, so zero
    // ends the wait early. A running routine is not started twice; it compares the stored decision
    // with the one it sent when the reply arrives.
    uploadDue_ = 0;
    if (!upload_.IsRunning()) upload_ = StartRoutine(UploadRoutine());
}

void BackendController::CheckNewPolicy() {
    if (!IsOn()) return;
    // As with the upload, zero cuts short a retry wait that is already running.
    statusDue_ = 0;
    if (!status_.IsRunning()) status_ = StartRoutine(StatusRoutine());
}

void BackendController::OnUpdate() {
    if (ports_.http) ports_.http->Pump();
}

// The failure count starts at 1: 1 gives 60 s, 2 gives 120 s, 3 gives 240 s, and 6 gives 60 * 32 =
// 1920 s, which is the maximum. Capping the count at 16 keeps the power small however long the
// failures go on.
double BackendController::Backoff(int failures) {
    return std::min(MAX_RETRY_SECONDS, FIRST_RETRY_SECONDS * std::pow(2.0, std::min(failures, 16) - 1));
}

// A due time of 0 means at once, but the advertising-id answer is still waited for, as the request
// bodies are filled from it.
bool BackendController::IsDue(double due) const {
    return advertising_.requestCompleted && Engine::Time::RealtimeSinceStartup() >= due;
}

// Sends the stored decision until the backend has confirmed the one that is current. Each turn of
// the loop waits, reads the decision afresh, sends it and then either ends, goes round at once for
// a newer decision, or sets a later due time.
Engine::Routine BackendController::UploadRoutine() {
    for (int failures = 0;;) {
        co_await Engine::WaitUntil{[this] { return IsDue(uploadDue_); }};
        // Read after the wait, so a decision changed during a retry delay goes out in its latest
        // form.
        const PolicyStateType state = PolicyState();
        // Only a decision can be uploaded; None and Outdated end the routine without a request.
        if (state != PolicyStateType::Accepted && state != PolicyStateType::Rejected) {
            Engine::Debug::LogError(std::string("Unsupported policy state to send: ") + Name(state));
            co_return;
        }
        PolicyDto record;
        // This time is compared with the stored one after the reply, to tell whether the decision
        // has changed meanwhile.
        record.time = UpdateTimestamp();
        record.appVersion = Engine::Application::Version();
        record.idfaError = advertising_.trackingEnabled ? advertising_.errorMessage : "TRACKING_DISABLED";
        // The ids are filled in for an acceptance alone; a rejection goes out without them.
        if (state == PolicyStateType::Accepted) {
            record.deviceId = Engine::Application::DeviceUniqueId();
            record.idfa = advertising_.id;
        }
        const char* path = state == PolicyStateType::Accepted ? BackendConfig::ACCEPT_METHOD : BackendConfig::REJECT_METHOD;
        const Answer answer = Send(Request("POST", server_->url + path, record.ToString(), record.ToJson()));
        // A plain pointer: `answer` keeps the slot alive, and the compiler
        // destroys a waited predicate's non-trivial captures twice.
        co_await Engine::WaitUntil{[slot = answer.get()] { return slot->has_value(); }};
        // The reference points into the shared slot, which answer keeps alive for the rest of this
        // turn.
        const Engine::HttpResponse& response = **answer;
        // A successful status with an unreadable body counts as a failure too and is retried.
        // TakePolicyReply has logged it by then, so the warning below is for unsuccessful
        // responses.
        if (response.IsSuccess() && TakePolicyReply(response, "Upload policy state", false)) {
            // A decision taken while this one was on its way goes out next.
            if (UpdateTimestamp() == record.time && PolicyState() == state) {
                Engine::Prefs::SetInt(BackendConfig::BACKEND_UP_TO_DATE_PREFS_KEY, 1);
                Engine::Prefs::Save();
                co_return;
            }
            // The backend did answer, so the newer decision starts with a fresh count and no
            // delay.
            failures = 0;
            uploadDue_ = 0;
            continue;
        }
        if (!response.IsSuccess()) Engine::Debug::LogWarning("Upload policy state failed: " + Outcome(response));
        // The count is raised before the call, so the first failure waits 60 s and not 30 s.
        uploadDue_ = Engine::Time::RealtimeSinceStartup() + Backoff(++failures);
    }
}

// Asks the backend whether the accepted policy is still the latest one. A readable reply or a 404
// ends the routine; other outcomes are retried with the same growing delay as the upload.
Engine::Routine BackendController::StatusRoutine() {
    for (int failures = 0;;) {
        co_await Engine::WaitUntil{[this] { return IsDue(statusDue_); }};
        // Before acceptance there is nothing to check and no id may be sent.
        if (PolicyState() != PolicyStateType::Accepted) co_return;
        const std::string deviceId = Engine::Application::DeviceUniqueId();
        // Kept in a variable because the body and the token text must carry the same second.
        const std::int64_t time = NowSeconds();
        nlohmann::ordered_json body;
        body["deviceId"] = deviceId;
        body["idfa"] = advertising_.id;
        body["time"] = time;
        const Answer answer = Send(
            Request("POST", server_->url + BackendConfig::STATUS_METHOD, deviceId + std::to_string(time), body.dump()));
        co_await Engine::WaitUntil{[slot = answer.get()] { return slot->has_value(); }};
        const Engine::HttpResponse& response = **answer;
        if (response.IsSuccess()) {
            // An unreadable reply falls through to the retry at the end of the loop.
            if (TakePolicyReply(response, "Check new policy", true)) co_return;
        } else if (response.error.empty() && response.status == 404) {
            // The flag says the backend has the decision, yet it answered 404, so the flag is
            // cleared and the acceptance is sent again. The state is read anew because it may have
            // changed while the request was on its way.
            if (BackendUpToDate() && PolicyState() == PolicyStateType::Accepted) {
                Engine::Prefs::SetInt(BackendConfig::BACKEND_UP_TO_DATE_PREFS_KEY, 0);
                UploadPolicyState();
            }
            co_return;
        } else {
            Engine::Debug::LogWarning("Check new policy failed: " + Outcome(response));
        }
        statusDue_ = Engine::Time::RealtimeSinceStartup() + Backoff(++failures);
    }
}

// Parsing comes first, so a body that cannot be read throws before the policy state or the user id
// is touched. With checksPolicy set, a reply saying that the last policy was not accepted turns
// the stored state to Outdated; an upload's reply never does this.
bool BackendController::TakePolicyReply(const Engine::HttpResponse& response, const char* what, bool checksPolicy) {
    Engine::Debug::Log(std::string(what) + " request result: " + Outcome(response));
    try {
        const ResponseUserDto user = ResponseUserDto::FromReply(response.body);
        if (checksPolicy && !user.acceptedLastPolicy)
            Engine::Prefs::SetInt(Consent::STATE_PREF, static_cast<int>(PolicyStateType::Outdated));
        // The file is written only when the id differs from the one it holds.
        if (user.id != userFile_.Read()) userFile_.Write(user.id);
        Engine::Prefs::Save();
        return true;
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("GDPR.responseMessage exception: ") + error.what());
        return false;
    }
}

// Needs a chosen server, since server_ is read without a test. The token is the digest of
// tokenText directly followed by the key, so the backend must join the same pieces in the same
// order.
Engine::HttpRequest BackendController::Request(const std::string& method, const std::string& address,
                                               const std::string& tokenText, std::string body) const {
    Engine::HttpRequest request{method, address, {{"token", Md5Sum(tokenText + server_->key)}}, std::move(body)};
    if (method == "POST") request.headers.emplace_back("Content-Type", "application/json");
    return request;
}

// A cloud save's request also carries the social login's token when the
// login gives one: the backend checks it with the social network before it
// hands out or replaces the save of that social id.
Engine::HttpRequest BackendController::SaveRequest(const std::string& method, const std::string& address,
                                                   const std::string& tokenText, std::string body) const {
    Engine::HttpRequest request = Request(method, address, tokenText, std::move(body));
    // The outlet may be empty, and a login may give an empty token; in both cases the request goes
    // out without the Authorization header.
    const auto* login = Velmoran::State::Outlet<Quenzal::State::ILoginSdk>::Get();
    if (const std::string social = login ? login->AccessToken() : std::string(); !social.empty())
        request.headers.emplace_back("Authorization", "Bearer " + social);
    return request;
}

// Returns an empty slot that the reply fills later, which lets a routine wait by polling it. The
// callback holds shared pointers and not this, so a reply that comes after the component is gone
// still has valid memory to write to. Any HTTP status, even 500, counts as reachable; only a
// transport error does not.
BackendController::Answer BackendController::Send(Engine::HttpRequest request) {
    auto answer = std::make_shared<std::optional<Engine::HttpResponse>>();
    ports_.http->Send(std::move(request), [answer, reachable = reachable_](const Engine::HttpResponse& response) {
        *reachable = response.error.empty();
        *answer = response;
    });
    return answer;
}

// The reachability flag is updated before the callback runs, so the callback already sees the new
// value. An HTTP failure such as 404 arrives with an empty error and a false success flag, so
// callers must look at both.
void BackendController::SendForReply(Engine::HttpRequest request, ReplyCallback callback) {
    ports_.http->Send(std::move(request), [callback = std::move(callback),
                                           reachable = reachable_](const Engine::HttpResponse& response) {
        *reachable = response.error.empty();
        if (callback) callback({response.error, response.IsSuccess(), response.body});
    });
}

void BackendController::Download(const char* method, const std::string& id, const std::string& saveName,
                                 ReplyCallback callback) {
    if (!IsOn()) {
        // With the client off the callback runs at once, before this method returns.
        if (callback) callback({"the backend client is off", false, {}});
        return;
    }
    // Id 42 with save name "main" gives a path ending in "/42/main" and the token text "42main".
    // The address takes the encoded forms and the token the raw ones. A blank save name is left
    // out of both.
    std::string address = server_->url + method + "/" + PercentEncode(id);
    const std::string name = IsBlank(saveName) ? std::string() : saveName;
    if (!name.empty()) address += "/" + PercentEncode(name);
    SendForReply(SaveRequest("GET", address, id + name, {}), std::move(callback));
}

void BackendController::SaveDownloadByFacebookId(const std::string& facebookId, const std::string& saveName,
                                                 ReplyCallback callback) {
    Download(BackendConfig::DOWNLOAD_SAVE_BY_FB_ID_METHOD, facebookId, saveName, std::move(callback));
}

void BackendController::SaveDownloadByAppleId(const std::string& appleId, const std::string& saveName,
                                              ReplyCallback callback) {
    Download(BackendConfig::DOWNLOAD_SAVE_BY_APPLE_ID_METHOD, appleId, saveName, std::move(callback));
}

// False means the record was refused and the callback will not be called. True means the outcome
// goes to the callback, which also covers a client that is off; it does not mean that the save was
// stored.
bool BackendController::SaveUpload(const Quenzal::State::RequestSaveDataDto& record, ReplyCallback callback) {
    if (IsBlank(record.appVersion) || IsBlank(record.deviceId)) {
        Engine::Debug::LogError("Bad values in save upload request.");
        return false;
    }
    if (!IsOn()) {
        if (callback) callback({"the backend client is off", false, {}});
        return true;
    }
    // The token covers who sends and what: the device, the time, the save's
    // name, both social ids and the digest of the data.
    const std::string covered = record.deviceId + std::to_string(record.time) + record.saveName + record.fbId +
                                record.appleId + Md5Sum(record.data);
    // The data enters the token as its own digest, while the body carries it in full.
    SendForReply(SaveRequest("POST", server_->url + BackendConfig::UPLOAD_SAVE_METHOD, covered, UploadJson(record)),
                 std::move(callback));
    return true;
}

}  // namespace Velmoran::Backend
