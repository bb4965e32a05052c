#pragma once

namespace Engine {

// The platform the engine runs on.
enum class RuntimePlatform {
    LinuxPlayer,
    LinuxEditor,
    OSXPlayer,
    OSXEditor,
    WindowsPlayer,
    WindowsEditor,
    IPhonePlayer,
    Android,
    WebGLPlayer,
};

namespace Application {
// The desktop player of the build's system, or its editor while
// Application::IsEditor() is set.
RuntimePlatform Platform();
}  // namespace Application

}  // namespace Engine
