#pragma once
#include <cstdint>

namespace Quenzal::Common::UI {

// Where a piece of window content comes from: the application resources, or
// a content bundle ("windows_startup" for Common_Startup, "windows" for
// Common; Map and Kitchen have none of their own).
enum class WindowContentType : int32_t {
    Resources = 0,
    Common_Startup = 1,
    Common = 2,
    Map = 3,
    Kitchen = 4,
};

}  // namespace Quenzal::Common::UI
