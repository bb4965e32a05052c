#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "windows/widgets/VisualIncText.h"

namespace Velmoran::Game::UI {

// A counter of one of the player's amounts on its own counting label. It
// shows the amount on its first frame, counts to every change it hears, and
// when disabled takes the amount afresh, so it never counts from a value it
// missed.
class CurrencyText : public Engine::Component {
public:
    Engine::Ref<VisualIncText> incText;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    void Init(int currentValue, float incDelay, const std::string& stringFormat = {});
    virtual int CurrentValue() const = 0;

protected:
    static constexpr float kIncDelay = 1.5f;

    void OnBegin() override;
    void OnDeactivated() override;
    void OnRemoved() override;
    virtual void Listen() = 0;
    virtual void StopListening() = 0;
    void CountTo(int value);
    // Counts at once: what it shows has just arrived.
    void CountNow(int value);
};

}  // namespace Velmoran::Game::UI
