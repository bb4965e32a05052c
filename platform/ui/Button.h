#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/render/Color.h"
#include "platform/ui/PointerHandlers.h"

namespace Engine {

// A clickable control. A click of the primary pointer on it (or on a child
// without a handler of its own) calls its listeners, in the order added,
// while it is interactable: its own flag on and every canvas group above it
// interactable. While pressed it tints the graphic on its object darker;
// while its own flag is off it tints it grey and faint, so a button that
// cannot be pressed looks it (a canvas group switched off, as a window's is
// while it animates, leaves the look alone).
// Its rectangle for hits is that of a graphic on its object or a child.
//
// Listeners belong to the button they were added to: a copy made by
// Instantiate starts with none.
class Button : public ClonableComponent<Button>,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler {
public:
    static constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1};
    static constexpr Color kDisabledTint{0.7f, 0.7f, 0.7f, 0.55f};

    Button() = default;
    Button(const Button& other);

    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Its own flag and the canvas groups above it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    // Calls the listeners as a click does (when interactable).
    void Click();

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnDeactivated() override;

private:
    void SetPressed(bool pressed);
    void ShowState();

    std::vector<std::function<void()>> listeners_;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace Engine
