/*
 * Answers policy and save requests from memory. Every request enters Reply, which first hands out
 * a scripted reply queued for its endpoint and otherwise passes the request to Policy, Upload or
 * Download. Those compare the token with an MD5 over request fields plus KEY before they give or
 * store data. Upload files a save under the same composed key that Download later looks up. Reply
 * holds the one mutex over scripts, saves and the policy flag until the answer is built.
 */
#include "tests/services/backend/FakeBackend.h"

#include <nlohmann/json.hpp>

#include "services/backend/Md5.h"

namespace ServicesTesting {

namespace {

using Testing::RecordedRequest;
using Testing::ScriptedReply;
using Velmoran::Backend::Md5Sum;

const char* const kPaths[] = {"/policy/accept", "/policy/reject", "/policy/status", "/savedata/set"};
const char* const kDownloads[] = {"/savedata/getByFbId", "/savedata/getByAppleId"};

// Turns "a%20b" into "a b"; a '%' with fewer than two characters after it is copied as it stands.
// The two characters are expected to be hex digits.
std::string PercentDecode(const std::string& text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            decoded += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

bool TokenIs(const RecordedRequest& request, const std::string& covered) {
    const auto token = request.headers.find("token");
    return token != request.headers.end() && token->second == Md5Sum(covered + FakeBackend::KEY);
}

ScriptedReply Denied() { return {401, R"({"status":"error","data":null,"errorDto":[{"message":"bad token","code":"401"}]})"}; }

}  // namespace

// The server is built from the certificate, so the class must keep declaring the certificate
// first.
FakeBackend::FakeBackend(const std::filesystem::path& folder) : certificate(folder), server(certificate) {
    for (const char* path : kPaths) server.Handle(path, [this](const RecordedRequest& r) { return Reply(r); });
    for (const char* path : kDownloads) server.Handle(path, [this](const RecordedRequest& r) { return Reply(r); });
}

void FakeBackend::Script(const std::string& path, ScriptedReply reply) {
    std::lock_guard lock(mutex_);
    scripted_[path].push_back(std::move(reply));
}

std::vector<RecordedRequest> FakeBackend::Requests(const std::string& pathPrefix) const {
    std::vector<RecordedRequest> found;
    for (const RecordedRequest& request : server.Requests())
        if (request.path.rfind(pathPrefix, 0) == 0) found.push_back(request);
    return found;
}

void FakeBackend::SetAcceptedLastPolicy(bool accepted) {
    std::lock_guard lock(mutex_);
    acceptedLastPolicy_ = accepted;
}

ScriptedReply FakeBackend::Reply(const RecordedRequest& request) {
    std::lock_guard lock(mutex_);
    const bool download = request.path.rfind("/savedata/getBy", 0) == 0;
    // Index 10 lies just behind "/savedata/", so the search finds the slash before the id:
    // "/savedata/getByFbId/12/main" gives "/savedata/getByFbId".
    const std::string endpoint = download ? request.path.substr(0, request.path.find('/', 10)) : request.path;
    auto& queue = scripted_[endpoint];
    // A scripted reply goes out without a token check, and a scripted upload stores nothing.
    if (!queue.empty()) {
        ScriptedReply reply = queue.front();
        queue.pop_front();
        return reply;
    }
    if (request.path == "/savedata/set") return Upload(request);
    if (request.path.rfind("/policy/", 0) == 0) return Policy(request, request.path == "/policy/status");
    return Download(request, endpoint);
}

// Runs under the lock that Reply holds, as do Download and Upload; the mutex is not recursive, so
// none of them may lock it again.
ScriptedReply FakeBackend::Policy(const RecordedRequest& request, bool status) {
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !TokenIs(request, body.value("deviceId", "") + std::to_string(body.value("time", 0LL))))
        return Denied();
    nlohmann::ordered_json reply;
    reply["status"] = "ok";
    // Only a status request shows the stored flag; accept and reject both answer true and leave it
    // unchanged.
    reply["data"] = {{"id", 1}, {"acceptedLastPolicy", status ? acceptedLastPolicy_ : true}};
    reply["errorDto"] = nlohmann::json::array();
    return {200, reply.dump()};
}

ScriptedReply FakeBackend::Download(const RecordedRequest& request, const std::string& prefix) {
    const std::string rest = request.path.substr(prefix.size() + 1);
    const std::size_t slash = rest.find('/');
    const std::string id = PercentDecode(rest.substr(0, slash));
    const std::string name = slash == std::string::npos ? "" : PercentDecode(rest.substr(slash + 1));
    // The token covers the decoded id and name, not their percent-encoded form in the path.
    if (!TokenIs(request, id + name)) return Denied();
    const auto save = saves_.find(prefix + ":" + id + "/" + name);
    if (save == saves_.end()) return {404, R"({"status":"error","data":null,"errorDto":[]})"};
    nlohmann::ordered_json reply;
    reply["status"] = "ok";
    reply["data"] = {{"id", id}, {"data", save->second}, {"serverTime", "1767000000"}};
    reply["errorDto"] = nlohmann::json::array();
    return {200, reply.dump()};
}

ScriptedReply FakeBackend::Upload(const RecordedRequest& request) {
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    if (body.is_discarded()) return {400, "{}"};
    const std::string data = body.value("data", "");
    // The data enter the token as their own MD5, and the order of the fields matters to the hash.
    const std::string covered = body.value("deviceId", "") + std::to_string(body.value("time", 0LL)) +
                                body.value("saveName", "") + body.value("fbId", "") + body.value("appleId", "") +
                                Md5Sum(data);
    if (!TokenIs(request, covered)) return Denied();
    // A body with both ids is stored under each; with neither it still gets "ok", but nothing is
    // kept.
    if (!body.value("fbId", "").empty())
        saves_[std::string(kDownloads[0]) + ":" + body.value("fbId", "") + "/" + body.value("saveName", "")] = data;
    if (!body.value("appleId", "").empty())
        saves_[std::string(kDownloads[1]) + ":" + body.value("appleId", "") + "/" + body.value("saveName", "")] = data;
    return {200, R"({"status":"ok","data":null,"errorDto":[]})"};
}

}  // namespace ServicesTesting
