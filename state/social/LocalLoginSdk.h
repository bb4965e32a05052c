#pragma once
#include <string>
#include <vector>

#include "state/social/ILoginSdk.h"

namespace Quenzal::State {

// The login service of this build: there is no social network behind it, so
// it starts signed out and stays so unless told otherwise. Every reply is
// given at once. Tests (and a development build) script it through the
// public fields.
class LocalLoginSdk : public ILoginSdk {
public:
    bool initSucceeds = true;
    // What a sign-in does: sign the player in, or leave them signed out.
    bool loginSucceeds = false;
    // A sign-in that cannot even start throws this text.
    std::string loginStartError;
    bool loggedIn = false;
    // The "id" a graph query of the player returns; empty for none.
    std::string userId;
    // The access token of a signed-in player; empty for none.
    std::string accessToken;

    // What the game asked for.
    std::vector<std::vector<std::string>> permissionsAsked;
    std::vector<std::string> graphPaths;
    int activations = 0;
    int inits = 0;
    int logouts = 0;

    bool IsInitialized() const override { return initialized_; }
    void Init(Reply onInitialized) override;
    void ActivateApp() override { ++activations; }
    bool IsLoggedIn() const override { return loggedIn; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, Reply onReply) override;
    void LogOut() override;
    void GraphGet(const std::string& path, GraphReply onReply) override;
    std::string AccessToken() const override { return loggedIn ? accessToken : std::string(); }

private:
    bool initialized_ = false;
};

}  // namespace Quenzal::State
