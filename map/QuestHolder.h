#pragma once
#include <string>

#include "map/ITaskHandler.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/animation/Animator.h"

namespace Velmoran::Game::Map {

// A quest object of the map: it comes into view once its rule is done,
// waits for its task and shows itself done after it. Everything it shows
// comes from the quest's and its zone's saved states.
class QuestHolder : public Engine::ClonableComponent<QuestHolder>, public ITaskHandler {
public:
    static constexpr float BREAK_SECONDS = 2.0f;
    static constexpr float AFTER_APPEAR_SECONDS = 0.5f;

    // Set in the scene.
    Engine::Ref<Engine::Animator> anim;

    // Binds the view to the quest; a quest no zone holds raises std::runtime_error.
    void Init(const std::string& questId);
    const std::string& Info() const { return questId_; }
    // A quest whose rule came true appears ("break"); any other shows its state again.
    Engine::Routine UpdateProgress();
    void OnTaskComplete() override;

private:
    void ShowState();
    void Trigger(const std::string& name);

    std::string questId_;
};

}  // namespace Velmoran::Game::Map
