#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/scenes/Consent.h"
#include "platform/Component.h"
#include "platform/IHttpClient.h"
#include "platform/INetworkReachability.h"
#include "platform/ILinkOpener.h"
#include "platform/Routine.h"
#include "services/backend/BackendConfig.h"
#include "services/backend/BackendUserFile.h"
#include "state/download/ISaveBackend.h"

namespace Velmoran::Backend {

// The platform's advertising identifier as far as it answered.
struct AdvertisingInfo {
    std::string id;  // empty when tracking is off or an error came back
    bool trackingEnabled = false;
    std::string errorMessage;
    bool requestCompleted = false;
};

// The client of the game's backend, kept across scene loads: the privacy
// consent (decision, upload, the check for a newer policy) and the cloud
// copy of the save. Requests go out through the platform's HTTPS client,
// which this component pumps every frame; their routines wait for the
// advertising-id answer first. Without a server address the client is off:
// decisions are only stored and nothing is sent.
//
// Device and advertising ids leave the device only once the policy is
// accepted, and only in request bodies. There is at most one consent upload
// and one status check at a time; a failure retries after 60 s, doubling up
// to 32 min.
class BackendController : public Engine::Component,
                          public IConsentBackend,
                          public Quenzal::State::ISaveBackend,
                          public Engine::INetworkReachability {
public:
    static constexpr double FIRST_RETRY_SECONDS = 60;
    static constexpr double MAX_RETRY_SECONDS = 32 * 60;
    static constexpr const char* BUILD_TYPE = "Release";

    struct Ports {
        std::shared_ptr<Engine::IHttpClient> http;
        std::shared_ptr<Engine::ILinkOpener> links;
    };

    void Init(BackendConfig config, Ports ports);
    void SetAdvertisingInfo(AdvertisingInfo info) { advertising_ = std::move(info); }
    bool IsOn() const { return server_.has_value() && ports_.http; }

    PolicyStateType PolicyState() const override;
    static std::int64_t UpdateTimestamp();
    static bool BackendUpToDate();
    std::int64_t UserId() { return userFile_.Read(); }
    // False while the client's last request could not reach the backend.
    bool IsReachable() const override { return *reachable_; }

    // False when the page was not opened (no page set, no browser).
    bool OpenTerms();
    bool OpenPrivacy();

    void AcceptPolicy() override { UpdatePolicyState(PolicyStateType::Accepted); }
    void RejectPolicy() { UpdatePolicyState(PolicyStateType::Rejected); }
    void UpdatePolicyState(PolicyStateType state);
    void UploadPolicyState();
    void CheckNewPolicy() override;

    void SaveDownloadByFacebookId(const std::string& facebookId, const std::string& saveName,
                                  ReplyCallback callback) override;
    void SaveDownloadByAppleId(const std::string& appleId, const std::string& saveName,
                               ReplyCallback callback) override;
    bool SaveUpload(const Quenzal::State::RequestSaveDataDto& record, ReplyCallback callback) override;

protected:
    void OnUpdate() override;

private:
    using Answer = std::shared_ptr<std::optional<Engine::HttpResponse>>;

    Engine::Routine UploadRoutine();
    Engine::Routine StatusRoutine();
    // The advertising-id answer is in and the time has come.
    bool IsDue(double due) const;
    // Reads a policy reply and stores what it says; false, logged, when unreadable.
    bool TakePolicyReply(const Engine::HttpResponse& response, const char* what, bool checksPolicy);
    // A request with its "token" header: the MD5 of what it covers and the key.
    Engine::HttpRequest Request(const std::string& method, const std::string& address, const std::string& tokenText,
                                std::string body) const;
    // The same with the social login's token, for the cloud save.
    Engine::HttpRequest SaveRequest(const std::string& method, const std::string& address,
                                    const std::string& tokenText, std::string body) const;
    Answer Send(Engine::HttpRequest request);
    void SendForReply(Engine::HttpRequest request, ReplyCallback callback);
    void Download(const char* method, const std::string& id, const std::string& saveName, ReplyCallback callback);
    static double Backoff(int failures);

    BackendConfig config_;
    Ports ports_;
    std::optional<ServerConfig> server_;
    AdvertisingInfo advertising_;
    BackendUserFile userFile_;
    Engine::RoutineHandle upload_;
    Engine::RoutineHandle status_;
    double uploadDue_ = 0;
    double statusDue_ = 0;
    // Shared with the answers in flight, which may outlive this component.
    std::shared_ptr<bool> reachable_ = std::make_shared<bool>(true);
};

}  // namespace Velmoran::Backend
