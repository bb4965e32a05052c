#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Label.h"

namespace Velmoran::Game::Map {

// A character's speech bubble cycling through its lines: each shows
// `disableTimeInterval` seconds after `startDelay`, then the bubble hides
// for `nextPhraseTimer`. Given its lines once; stopped for good.
class MapCharacterRandomDialogue : public Engine::ClonableComponent<MapCharacterRandomDialogue> {
public:
    static constexpr const char* SHOW_KEY = "show";
    static constexpr const char* HIDE_KEY = "hide";

    // Set in the scene.
    Engine::Ref<Engine::Animator> phrasesBubleAnimator;
    Engine::Ref<Engine::Label> bubleText;
    float disableTimeInterval = 3.5f;
    float nextPhraseTimer = 5;
    float startDelay = 1;

    // The locale keys of its lines; only the first call starts the cycle.
    void InitAndShow(std::vector<std::string> phrases);
    void StopPhrases();
    void DisablePhrase();

protected:
    void OnDeactivated() override;

private:
    Engine::Routine Cycle();
    void Trigger(const char* name);

    std::vector<std::string> phrases_;
    int curPhraseIndex_ = 0;
    Engine::RoutineHandle cycle_;
    bool inited_ = false;
};

}  // namespace Velmoran::Game::Map
