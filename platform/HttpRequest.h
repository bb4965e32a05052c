#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// One HTTPS request as the game sends it: the whole address, the method
// ("GET" or "POST"), extra headers and the body (POST only).
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

}  // namespace Engine
