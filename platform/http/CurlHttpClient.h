#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "platform/IHttpClient.h"

namespace Engine {

// IHttpClient over libcurl's multi interface: Pump moves every transfer on
// without blocking and hands finished ones to their callbacks. Only HTTPS is
// spoken, with the peer's certificate and host name always verified (against
// `caFile` when given, else the system's store); redirects are not followed.
class CurlHttpClient : public IHttpClient {
public:
    struct Options {
        std::string caFile;
        long timeoutSeconds = 30;
        std::size_t maxBodyBytes = 8 * 1024 * 1024;
    };

    explicit CurlHttpClient(Options options);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void Send(HttpRequest request, Callback callback) override;
    void Pump() override;

    std::size_t Pending() const { return transfers_.size(); }

    struct Transfer;  // one running request, libcurl's write target

private:
    // The easy handle, as libcurl's opaque pointer.
    void Finish(void* easy, int result);

    Options options_;
    void* multi_ = nullptr;  // the CURLM handle
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace Engine
