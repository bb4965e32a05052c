/*
 * Keeps the column of buttons closed up by listening to each button's state and recomputing all
 * offsets on any change.
 */
#include "map/MapButtonsGroup.h"

namespace Velmoran::Game::Map::UI {

void MapButtonsGroup::PostStart() {
    if (buttonsArray.empty()) return;
    // The first button's height stands for every button's, so the column needs buttons of equal
    // height.
    if (auto* first = buttonsArray.front().Get())
        if (auto* rect = first->RectTransform()) height_ = rect->Size().y;
    Engine::Ref<MapButtonsGroup> self(this);
    for (auto& ref : buttonsArray)
        if (auto* button = ref.Get())
            listeners_.emplace_back(ref, button->AddButtonChangeStateListener([self] {
                if (auto* group = self.Get()) group->ButtonChangeState();
            }));
    ButtonChangeState();
}

void MapButtonsGroup::ButtonChangeState() {
    Engine::Vec3 offset{};
    for (auto& ref : buttonsArray) {
        auto* button = ref.Get();
        if (!button) continue;
        // This is the whole offset counted from zero, not a change since the last pass: with
        // height 150 and two hidden buttons before it, a button gets 300.
        button->AddOffsetPos(offset);
        if (!button->ButtonIsActive()) offset.y += height_;
    }
}

void MapButtonsGroup::OnRemoved() {
    for (auto& [ref, id] : listeners_)
        if (auto* button = ref.Get()) button->RemoveButtonChangeStateListener(id);
    listeners_.clear();
    StarterBehaviour::OnRemoved();
}

}  // namespace Velmoran::Game::Map::UI
