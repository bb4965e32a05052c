#pragma once
#include <functional>

#include "platform/HttpRequest.h"
#include "platform/HttpResponse.h"

namespace Engine {

// The platform's HTTPS client. Requests run in the background; their answers
// reach the callbacks only inside Pump, which the frame loop calls on the
// main thread once per frame.
class IHttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~IHttpClient() = default;
    virtual void Send(HttpRequest request, Callback callback) = 0;
    virtual void Pump() = 0;
};

}  // namespace Engine
