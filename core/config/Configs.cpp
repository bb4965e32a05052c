/*
 * Builds the version texts and service links from the constants in Configs. Each is a
 * function-local static, made once on the first call even if threads race, and the returned
 * reference stays valid until static destruction.
 */
#include "core/config/Configs.h"

namespace Quenzal {

namespace {
std::string Joined(std::initializer_list<int> numbers) {
    std::string text;
    for (int n : numbers) {
        // The text is empty only before the first number, so no dot leads or trails.
        if (!text.empty()) text += '.';
        text += std::to_string(n);
    }
    return text;
}
}  // namespace

const std::string& Configs::ClientVerString() {
    static const std::string text =
        Joined({ClientVerMajor, ClientVerMinor, ClientVerRevision, ClientVerQARevision});
    return text;
}

const std::string& Configs::ClientShortVerString() {
    static const std::string text = Joined({ClientVerMajor, ClientVerMinor, ClientVerRevision});
    return text;
}

const std::string& Configs::SaveLink() {
    // The parts are joined with nothing between them, so a separating slash has to come from the
    // base.
    static const std::string link = std::string(BaseGameServerLink) + "states";
    return link;
}

const std::string& Configs::TimeLink() {
    static const std::string link = std::string(BaseGameServerLink) + "serverData/timestamp";
    return link;
}

const std::string& Configs::FriendStateLink() {
    static const std::string link = std::string(BaseGameServerLink) + "social_profile";
    return link;
}

const std::string& Configs::GameServerVersionLink() {
    static const std::string link = std::string(BaseGameServerLink) + "version/timestamp";
    return link;
}

}  // namespace Quenzal
