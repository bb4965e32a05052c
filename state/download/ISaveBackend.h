#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace Quenzal::State {

// The backend client's raw reply to a request, as the HTTP client gives it.
struct BackendReply {
    std::string Exception;  // the failure's message when the request failed; empty otherwise
    bool IsSuccess = false;  // a success status
    std::string Text;        // the body
};

// The upload record of a cloud save, sent as JSON.
struct RequestSaveDataDto {
    int stateVersion = 0;
    std::string appVersion;
    std::string deviceId;
    std::string idfa;
    std::int64_t time = 0;  // whole seconds since 1970-01-01 00:00 UTC
    std::string saveName;
    std::string fbId;
    std::string appleId;
    std::string data;
};

// The cloud-save half of the backend client. The services layer sets the
// implementation (Velmoran::State::Outlet<ISaveBackend>); while none is set
// nothing is downloaded or uploaded. Replies arrive on the main thread.
class ISaveBackend {
public:
    using ReplyCallback = std::function<void(const BackendReply&)>;

    virtual ~ISaveBackend() = default;
    // A GET of the path SaveDownloadPath gives for the id and the name.
    virtual void SaveDownloadByFacebookId(const std::string& facebookId, const std::string& saveName,
                                          ReplyCallback callback) = 0;
    virtual void SaveDownloadByAppleId(const std::string& appleId, const std::string& saveName,
                                       ReplyCallback callback) = 0;
    // False, with "Bad values in save upload request." logged and no
    // request, when the record's application version or device id is blank.
    virtual bool SaveUpload(const RequestSaveDataDto& record, ReplyCallback callback) = 0;
};

}  // namespace Quenzal::State
