/*
 * Builds the record's JSON text with ordered_json, which keeps the order of insertion where the
 * plain json type would sort the keys.
 */
#include "services/backend/PolicyDto.h"

#include <nlohmann/json.hpp>

namespace Velmoran::Backend {

std::string PolicyDto::ToJson() const {
    nlohmann::ordered_json json;
    json["deviceId"] = deviceId;
    json["platform"] = platform;
    json["time"] = time;
    json["idfa"] = idfa;
    json["idfaError"] = idfaError;
    json["appVersion"] = appVersion;
    return json.dump();
}

}  // namespace Velmoran::Backend
