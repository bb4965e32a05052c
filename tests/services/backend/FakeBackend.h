#pragma once
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "tests/support/https/LocalHttpsServer.h"
#include "tests/support/https/TestCertificate.h"

namespace ServicesTesting {

// The game's backend on a local HTTPS server: the six endpoints, each
// token checked with the test key (a wrong one gets 401), saves kept by
// social id. Script() queues replies an endpoint gives instead of its own,
// one per request.
class FakeBackend {
public:
    static constexpr const char* KEY = "TestKey0001";

    explicit FakeBackend(const std::filesystem::path& folder);

    std::string BaseUrl() const { return server.BaseUrl(); }
    const std::filesystem::path& CaFile() const { return certificate.PemFile(); }
    void Script(const std::string& path, Testing::ScriptedReply reply);
    // Requests with this path (a download's path up to its id).
    std::vector<Testing::RecordedRequest> Requests(const std::string& pathPrefix) const;
    void SetAcceptedLastPolicy(bool accepted);

    Testing::TestCertificate certificate;
    Testing::LocalHttpsServer server;

private:
    Testing::ScriptedReply Reply(const Testing::RecordedRequest& request);
    Testing::ScriptedReply Policy(const Testing::RecordedRequest& request, bool status);
    Testing::ScriptedReply Download(const Testing::RecordedRequest& request, const std::string& prefix);
    Testing::ScriptedReply Upload(const Testing::RecordedRequest& request);

    mutable std::mutex mutex_;
    std::map<std::string, std::deque<Testing::ScriptedReply>> scripted_;
    std::map<std::string, std::string> saves_;  // "fb:<id>/<name>" -> data
    bool acceptedLastPolicy_ = true;
};

}  // namespace ServicesTesting
