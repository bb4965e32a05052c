/*
 * Turns a reply into a user record, strict about fields that are present and lenient about absent
 * ones: a missing id or flag keeps its default.
 */
#include "services/backend/ResponseUserDto.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Velmoran::Backend {

ResponseUserDto ResponseUserDto::FromReply(const std::string& body) {
    // With exceptions switched off, malformed text gives a discarded value, which the next check
    // turns into a runtime_error.
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw std::runtime_error("the reply is not a JSON object");
    const auto data = json.find("data");
    if (data == json.end() || !data->is_object()) throw std::runtime_error("the reply has no \"data\" object");
    ResponseUserDto user;
    const auto id = data->find("id");
    if (id != data->end()) {
        // A null id is not an integer either, so it throws instead of keeping 0.
        if (!id->is_number_integer()) throw std::runtime_error("\"id\" is not an integer");
        user.id = id->get<std::int64_t>();
    }
    const auto accepted = data->find("acceptedLastPolicy");
    if (accepted != data->end()) {
        if (!accepted->is_boolean()) throw std::runtime_error("\"acceptedLastPolicy\" is not a boolean");
        user.acceptedLastPolicy = accepted->get<bool>();
    }
    return user;
}

}  // namespace Velmoran::Backend
