/*
 * Turns each request into an answer at once: failed for a foreign address, left open for a stalled
 * path, otherwise finished with the file's bytes or a 404. Tests fill the folder with Put, and
 * afterwards read which addresses were requested.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/content/IContentClient.h"

namespace AppTesting {

// Stands in for the content server: answers addresses from a local folder.
// An address without a server part is taken below the endpoint; no request
// leaves the machine.
class LocalContentServer : public Quenzal::Utils::IContentClient {
public:
    LocalContentServer(std::filesystem::path folder, std::string endpoint)
        : folder_(std::move(folder)), endpoint_(std::move(endpoint)) {}

    std::shared_ptr<Quenzal::Utils::ContentRequest> Get(const std::string& address) override {
        const std::string url = address.starts_with("/") ? endpoint_ + address : address;
        // Recorded before any check, so refused and stalled requests are listed too.
        asked.push_back(url);
        auto request = std::make_shared<Quenzal::Utils::ContentRequest>(url);
        // The added slash keeps a longer host name that merely begins with the endpoint from
        // matching.
        if (!url.starts_with(endpoint_ + "/")) {
            request->Fail("Unknown server");
            return request;
        }
        const std::string path = url.substr(endpoint_.size() + 1);
        if (stalled_.contains(path)) return request;  // never progresses
        std::ifstream in(folder_ / path, std::ios::binary);
        if (!in) {
            request->Finish(404, "", url);
            return request;
        }
        std::ostringstream body;
        body << in.rdbuf();
        request->Finish(200, body.str(), url);
        return request;
    }

    void Put(const std::string& path, const std::string& body) {
        std::filesystem::create_directories((folder_ / path).parent_path());
        std::ofstream(folder_ / path, std::ios::binary) << body;
    }
    // The path is compared as a whole, without a leading slash, in the form Put takes.
    void Stall(const std::string& path) { stalled_.insert(path); }

    std::vector<std::string> asked;

private:
    std::filesystem::path folder_;
    std::string endpoint_;
    std::set<std::string> stalled_;
};

}  // namespace AppTesting
