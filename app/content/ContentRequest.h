#pragma once
#include <string>

namespace Quenzal::Utils {

// One GET of remote content, polled once per frame by its user. The client
// that made it sets its progress and finishes it on the main thread.
class ContentRequest {
public:
    explicit ContentRequest(std::string url) : url_(std::move(url)) {}

    bool IsDone() const { return done_; }
    float Progress() const { return progress_; }
    // Done with a 2xx reply.
    bool Succeeded() const { return done_ && error_.empty() && statusCode_ >= 200 && statusCode_ < 300; }
    // The reply's status, -1 without a reply.
    int StatusCode() const { return statusCode_; }
    const std::string& Body() const { return body_; }
    // The address the reply came from (after any redirection), or the asked one.
    const std::string& Url() const { return url_; }
    // Why there is no reply; empty when there is one.
    const std::string& Error() const { return error_; }

    // Ends the request without a reply; a later reply is ignored.
    void Abort() { Fail("Request aborted"); }

    // The client's side.
    void SetProgress(float progress) {
        if (!done_) progress_ = progress;
    }
    void Finish(int statusCode, std::string body, std::string finalUrl) {
        if (done_) return;
        done_ = true;
        progress_ = 1;
        statusCode_ = statusCode;
        body_ = std::move(body);
        url_ = std::move(finalUrl);
    }
    void Fail(std::string error) {
        if (done_) return;
        done_ = true;
        error_ = std::move(error);
    }

private:
    std::string url_;
    bool done_ = false;
    float progress_ = 0;
    int statusCode_ = -1;
    std::string body_;
    std::string error_;
};

}  // namespace Quenzal::Utils
