#pragma once
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/https/TestCertificate.h"

using SSL_CTX = struct ssl_ctx_st;

namespace Testing {

// A request as the server read it; header names in lower case.
struct RecordedRequest {
    std::string method;
    std::string path;   // without the query
    std::string query;  // after "?", empty when none
    std::map<std::string, std::string> headers;
    std::string body;
};

// What the server does with one request.
struct ScriptedReply {
    int status = 200;
    std::string body;
    bool drop = false;  // close the connection without answering
    bool hold = false;  // answer only after Release() (or when the server stops)
};

// An HTTPS server on 127.0.0.1 at an ephemeral port, with the given
// certificate, for one test. Every request is recorded; the handler of its
// path or of the longest path it lies below (or 404 without one) makes the
// reply. Connections are served on
// threads of their own; the destructor stops and joins them all.
class LocalHttpsServer {
public:
    using Handler = std::function<ScriptedReply(const RecordedRequest&)>;

    explicit LocalHttpsServer(const TestCertificate& certificate);
    ~LocalHttpsServer();
    LocalHttpsServer(const LocalHttpsServer&) = delete;
    LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

    std::string BaseUrl() const { return "https://127.0.0.1:" + std::to_string(port_); }
    void Handle(const std::string& path, Handler handler);
    std::vector<RecordedRequest> Requests() const;
    // Lets every held reply go.
    void Release();

private:
    void Accept();
    void Serve(int socket);
    ScriptedReply ReplyTo(const RecordedRequest& request);

    SSL_CTX* context_ = nullptr;
    int listener_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool releasing_ = false;
    bool stopping_ = false;
    std::map<std::string, Handler> handlers_;
    std::vector<RecordedRequest> requests_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

}  // namespace Testing
