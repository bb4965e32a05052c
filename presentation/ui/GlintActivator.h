#pragma once
#include "platform/Component.h"

namespace Tovask::Helpers {

class GlintActivator;

// The level's glint registry: it makes every registered glint shine when
// its idle timer runs out. The level sets it while a level scene runs.
class IGlintRegistry {
public:
    virtual ~IGlintRegistry() = default;
    virtual void Register(GlintActivator& glint) = 0;
    virtual void Unregister(GlintActivator& glint) = 0;
};

// Something on the board that can shine; registered with the level's glint
// registry while enabled, and with nothing outside a level.
class GlintActivator : public Engine::Component {
public:
    inline static IGlintRegistry* Registry = nullptr;

    virtual void ShowGlint() = 0;

protected:
    void OnActivated() override {
        if (Registry) Registry->Register(*this);
    }
    void OnDeactivated() override {
        if (Registry) Registry->Unregister(*this);
    }
};

}  // namespace Tovask::Helpers
