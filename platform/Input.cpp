#include "platform/Input.h"

namespace Engine::Input {
namespace {

bool& MultiTouch() {
    static bool enabled = false;
    return enabled;
}

}  // namespace

bool MultiTouchEnabled() { return MultiTouch(); }
void SetMultiTouchEnabled(bool enabled) { MultiTouch() = enabled; }

}  // namespace Engine::Input
