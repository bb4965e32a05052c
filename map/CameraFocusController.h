#pragma once
#include <string>
#include <vector>

#include "events/Subscription.h"
#include "events/records/SceneEvents.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

namespace Velmoran::Game::Map {

class ScrollableCamera;

// Moves the map's camera to set points when given story dialogues start
// or have been shown.
class CameraFocusController : public Engine::ClonableComponent<CameraFocusController> {
public:
    enum class PointConditions { Before = 0, After = 1 };
    struct FocusSettings {
        std::string DialogueId;
        Engine::Vec3 Position;
        float Delay = 0;
        PointConditions Condition = PointConditions::Before;
    };

    // Set in the scene.
    std::vector<FocusSettings> focusSettings;
    Engine::Ref<ScrollableCamera> camera;

protected:
    void OnBegin() override;
    void OnRemoved() override;

private:
    void OnDialogueStart(const Tovask::Events::OnDialogueStart& e);
    void OnDialogueShown(const Tovask::Events::OnDialogueShown& e);
    void Focus(const std::string& dialogueId, PointConditions when) const;

    Quenzal::Events::Subscription dialogueStart_;
    Quenzal::Events::Subscription dialogueShown_;
};

}  // namespace Velmoran::Game::Map
