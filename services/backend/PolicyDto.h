#pragma once
#include <cstdint>
#include <string>

namespace Velmoran::Backend {

// The consent upload record, sent as JSON with its keys in this order.
struct PolicyDto {
    std::string deviceId;
    int platform = 2;
    std::int64_t time = 0;
    std::string idfa;
    std::string idfaError;
    std::string appVersion;

    std::string ToJson() const;
    // What its token covers besides the key: deviceId, then time in decimal.
    std::string ToString() const { return deviceId + std::to_string(time); }
};

}  // namespace Velmoran::Backend
