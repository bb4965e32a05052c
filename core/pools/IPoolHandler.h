#pragma once

namespace Quenzal::Utils {

// Implemented by a component of every object the scene pool can hand out.
class IPoolHandler {
public:
    virtual ~IPoolHandler() = default;
    // Called once when the pool prepares the object: the pool registers
    // nothing by itself, so the component registers itself here through
    // Pool::Register under its own type.
    virtual void Register() = 0;
    // Run when the object is handed out.
    virtual void Init() = 0;
    // Run when the object is taken back, and once at registration.
    virtual void Deinit() = 0;
};

}  // namespace Quenzal::Utils
