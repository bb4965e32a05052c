/*
 * Runs HTTP requests side by side on one libcurl multi handle. Send builds a Transfer that owns
 * everything libcurl points into, adds its easy handle to the multi handle and files it in
 * transfers_ under that handle. Nothing moves until Pump is called, so the owner has to keep
 * calling it; Pump drives the transfers, gathers the finished ones and passes each to Finish,
 * which takes it out of the map and calls its callback. Callbacks therefore run inside Pump, or
 * inside Send when a transfer cannot start.
 */
#include "platform/http/CurlHttpClient.h"

#include <curl/curl.h>

#include <utility>
#include <vector>

namespace Engine {

// Lives on the heap and is never moved itself, because libcurl keeps raw pointers to the request
// body, the error text and the Transfer until the easy handle is done.
struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;
    Callback callback;
    std::string body;
    std::size_t maxBodyBytes = 0;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
    }
};

namespace {

// A body growing over the cap ends the transfer as a failure.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<CurlHttpClient::Transfer*>(user);
    // Returning fewer bytes than were offered makes libcurl abort with a write error. A body of
    // exactly maxBodyBytes still passes.
    if (transfer->body.size() + size * count > transfer->maxBodyBytes) return 0;
    transfer->body.append(data, size * count);
    return size * count;
}

// Answers for transfers that never started.
void FailNow(const IHttpClient::Callback& callback, std::string error) {
    HttpResponse response;
    response.error = std::move(error);
    if (callback) callback(response);
}

}  // namespace

CurlHttpClient::CurlHttpClient(Options options) : options_(std::move(options)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    // Easy handles have to leave the multi handle before they are cleaned up, which clearing the
    // map does. Callbacks of requests still running are not called.
    for (auto& [easy, transfer] : transfers_) curl_multi_remove_handle(multi_, easy);
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void CurlHttpClient::Send(HttpRequest request, Callback callback) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->callback = std::move(callback);
    transfer->maxBodyBytes = options_.maxBodyBytes;
    CURL* easy = curl_easy_init();
    // Held by the transfer first, so a transfer that cannot start frees it.
    transfer->easy = easy;
    // The callback runs before Send returns, so a caller must be ready for its answer at once.
    if (!easy || !multi_) return FailNow(transfer->callback, "the HTTP client could not start a transfer");
    const HttpRequest& r = transfer->request;
    curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, options_.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, options_.timeoutSeconds);
    // Refuses a body whose announced length is over the cap before it is downloaded; Append
    // enforces the cap when the length isn't known beforehand.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    if (r.method == "POST") {
        // libcurl doesn't copy these bytes, so they must be the Transfer's own and not the
        // caller's. The explicit size lets a body contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    for (const auto& [name, value] : r.headers)
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    // On failure the local `transfer` still owns the handle and the header list and frees both on
    // return.
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK)
        return FailNow(transfer->callback, "the HTTP client could not queue a transfer");
    transfers_.emplace(easy, std::move(transfer));
}

void CurlHttpClient::Pump() {
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    // Results are copied out first: a message from libcurl does not outlive the removal of its
    // handle, and callbacks may add transfers meanwhile.
    std::vector<std::pair<CURL*, CURLcode>> done;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left))
        if (message->msg == CURLMSG_DONE) done.emplace_back(message->easy_handle, message->data.result);
    for (const auto& [easy, result] : done) Finish(easy, result);
}

void CurlHttpClient::Finish(void* easy, int result) {
    auto found = transfers_.find(easy);
    if (found == transfers_.end()) return;
    // Ownership moves to this function, which keeps the handle valid for the status query and
    // frees everything after the callback returns.
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    transfers_.erase(found);
    curl_multi_remove_handle(multi_, easy);
    HttpResponse response;
    // Success means that an answer arrived, whatever its status: a 404 comes here with status 404
    // and no error text.
    if (result == CURLE_OK) {
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        response.body = std::move(transfer->body);
    } else {
        const auto code = static_cast<CURLcode>(result);
        // The error buffer holds the more detailed text but may be empty, and then the general
        // text for the code is used.
        response.error = transfer->errorText[0] ? transfer->errorText : curl_easy_strerror(code);
    }
    // The callback may send again: the finished transfer is out of the list.
    if (transfer->callback) transfer->callback(response);
}

}  // namespace Engine
