#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/IPallixServerDataDelegate.h"

namespace Velmoran::Tools {

// Starts the publisher SDK once, when created, with the keys of the setting
// "Configs/PallixSettings" (none when it is missing: logged), and keeps
// itself across scene loads. Its debug flags follow the development build,
// where losing the focus also checks the SDK's integration. The server's
// data go to the SDK's log.
class PallixManager : public Engine::Component {
public:
    static constexpr const char* SETTINGS_PATH = "Configs/PallixSettings";

    class LoadServerDataDelegate : public Pallix::IPallixServerDataDelegate {
    public:
        void loadServerDataDidFinished(const std::string& json) override;
    };

    static bool IsInitialized();

protected:
    void OnCreate() override;
    void OnApplicationFocus(bool focused) override;
};

}  // namespace Velmoran::Tools
