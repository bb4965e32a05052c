#pragma once
#include "platform/Component.h"

namespace Velmoran::Tools {

// Starts the publisher SDK once, when created, with the keys of the setting
// "Configs/PallixSettings" (none when it is missing: logged), and keeps
// itself across scene loads. Its debug flags follow the development build.
class PallixManager : public Engine::Component {
public:
    static constexpr const char* SETTINGS_PATH = "Configs/PallixSettings";

    static bool IsInitialized();

protected:
    void OnCreate() override;
};

}  // namespace Velmoran::Tools
