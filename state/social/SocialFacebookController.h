#pragma once
#include <functional>
#include <map>
#include <string>

#include "state/StateController.h"
#include "state/social/State.h"

namespace Quenzal::State {

// The player's social sign-in (save key "social_facebook_controller"). It
// starts the login service once both saves are read, signs the player in and
// out, and whenever it learns the player's user id asks the download
// controller for the cloud copy of the save. Signed out while no login
// service is set up (Outlet<ILoginSdk>).
class SocialFacebookController : public StateController<SocialFacebookController> {
public:
    using StateController::StateController;

    void Load(pugi::xml_node node) override { state_.Load(node); }
    void Save(pugi::xml_node elem) override { state_.Save(elem); }
    // Starts the login service, or only reports the activation when an
    // earlier game state of this run already started it.
    void PostLocalLoad() override;

    bool IsLogged() const;
    const std::string& CurrentUserFacebookId() const { return state_.FacebookId; }

    // The callback is not used: the social events tell how the sign-in went.
    void TryLogin(const std::function<void()>& onDone = {});
    // Signs out, forgets the user id and lets the cloud save ask again.
    void TryLogout();
    void OnAppleLogin() { TryLogout(); }

private:
    static void OnInitialized();
    static void OnLoginReply();
    // The player's id from a graph reply; `fromLogin` tells a fresh sign-in
    // from a start-up with a player still signed in.
    static void OnPlayerQueried(const std::map<std::string, std::string>& result, bool fromLogin);
    static void RequestPlayer(bool fromLogin);

    Social::State state_;
};

}  // namespace Quenzal::State
