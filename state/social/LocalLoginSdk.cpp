/*
 * Answers the login interface from its public fields and records what was asked of it. Replies run
 * inside the call that requested them, so the caller's follow-up work is finished before that call
 * returns.
 */
#include "state/social/LocalLoginSdk.h"

#include <stdexcept>

namespace Quenzal::State {

void LocalLoginSdk::Init(Reply onInitialized) {
    ++inits;
    initialized_ = initSucceeds;
    if (onInitialized) onInitialized();
}

void LocalLoginSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions, Reply onReply) {
    permissionsAsked.push_back(permissions);
    // The permissions are already recorded at this point, so a start that throws still shows in
    // the list, while onReply is not run.
    if (!loginStartError.empty()) throw std::runtime_error(loginStartError);
    loggedIn = loginSucceeds;
    if (onReply) onReply();
}

void LocalLoginSdk::LogOut() {
    ++logouts;
    loggedIn = false;
}

void LocalLoginSdk::GraphGet(const std::string& path, GraphReply onReply) {
    graphPaths.push_back(path);
    std::map<std::string, std::string> result;
    if (loggedIn && !userId.empty()) result["id"] = userId;
    if (onReply) onReply(result);
}

}  // namespace Quenzal::State
