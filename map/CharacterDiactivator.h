#pragma once
#include <string>

#include "events/Subscription.h"
#include "events/records/SceneEvents.h"
#include "platform/Component.h"

namespace Velmoran::Game::Map {

// A map character that has left once a given level is won: it hides itself
// when the map's starter has started, checked once per scene start.
class CharacterDiactivator : public Engine::ClonableComponent<CharacterDiactivator> {
public:
    // Set in the scene.
    std::string levelConditionId;

protected:
    void OnCreate() override;
    void OnRemoved() override;

private:
    void OnPostStart2(const Tovask::Events::OnPostStart2& e);

    Quenzal::Events::Subscription postStart2_;
};

}  // namespace Velmoran::Game::Map
