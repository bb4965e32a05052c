#pragma once

namespace Velmoran {

// The player's privacy consent as stored (preference "com.brelcore.gdpr.state").
enum class PolicyStateType { None = 0, Accepted = 1, Rejected = 2, Outdated = 3 };

// The consent side of the backend client; the services layer sets the
// implementation (State::Outlet<IConsentBackend>).
class IConsentBackend {
public:
    virtual ~IConsentBackend() = default;
    // Asks the backend whether a new policy needs consent.
    virtual void CheckNewPolicy() = 0;
    virtual PolicyStateType PolicyState() const = 0;
    virtual void AcceptPolicy() = 0;
};

// The consent as the entry scene and the consent screen reach it: through
// the backend client when one is set, else the stored preference alone.
struct Consent {
    static constexpr const char* STATE_PREF = "com.brelcore.gdpr.state";

    static void CheckNewPolicy();
    // An unknown stored value reads as None.
    static PolicyStateType PolicyState();
    static void AcceptPolicy();
};

// The privacy-policy screen of the entry scene; the window layer provides it.
class IConsentScreen {
public:
    virtual ~IConsentScreen() = default;
    virtual void Show() = 0;
    // False until the player confirmed.
    virtual bool WasConfirmed() const = 0;
};

}  // namespace Velmoran
