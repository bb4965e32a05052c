/*
 * Names the desktop platform from two sources: the preprocessor fixes the system at build time,
 * while IsEditor() is read again on each call.
 */
#include "platform/RuntimePlatform.h"

#include "platform/Application.h"

namespace Engine::Application {

RuntimePlatform Platform() {
    const bool editor = IsEditor();
#if defined(__APPLE__)
    return editor ? RuntimePlatform::OSXEditor : RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
    return editor ? RuntimePlatform::WindowsEditor : RuntimePlatform::WindowsPlayer;
#else
    return editor ? RuntimePlatform::LinuxEditor : RuntimePlatform::LinuxPlayer;
#endif
}

}  // namespace Engine::Application
