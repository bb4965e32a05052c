#pragma once
#include <string>

namespace Engine {

// The outcome of one request, delivered once after the whole body was read.
// A transport failure (no connection, a refused certificate, a dropped
// connection, a body over the size cap) leaves `status` 0 and says why in
// `error`.
struct HttpResponse {
    std::string error;
    long status = 0;
    std::string body;

    bool IsSuccess() const { return error.empty() && status >= 200 && status < 300; }
};

}  // namespace Engine
