#pragma once
#include <string>

#include "events/Subscription.h"
#include "events/records/SceneEvents.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Velmoran::Game::Map {

class MapHolder;

// A scene object that acts each time one given story dialogue has been shown.
class AfterDialogueAction : public Engine::Component {
public:
    // Set in the scene.
    std::string dialogueId;

protected:
    explicit AfterDialogueAction(std::string dialogue) : dialogueId(std::move(dialogue)) {}
    virtual void Act() = 0;
    void OnBegin() override;
    void OnRemoved() override;

private:
    void OnDialogueShown(const Tovask::Events::OnDialogueShown& e);

    Quenzal::Events::Subscription dialogueShown_;
};

// Sets the map up again once its zone's dialogue has been shown, so the
// zone comes alive.
class AliveZoneAfterDialogue : public AfterDialogueAction {
public:
    AliveZoneAfterDialogue() : AfterDialogueAction("unlock_zone_01") {}

    // Set in the scene.
    Engine::Ref<MapHolder> map;

protected:
    void Act() override;
};

// Sets the map up again once its dialogue has been shown, so the next zone opens.
class OpenNextZoneAfterDialogue : public AfterDialogueAction {
public:
    OpenNextZoneAfterDialogue() : AfterDialogueAction("banish_slugs_zone_06") {}

    // Set in the scene.
    Engine::Ref<MapHolder> map;

protected:
    void Act() override;
};

// Starts its level each time its dialogue has been shown.
class LevelStarterAfterDialogue : public AfterDialogueAction {
public:
    LevelStarterAfterDialogue() : AfterDialogueAction("") {}
    // Set in the scene.
    std::string levelId;

protected:
    void Act() override;
};

}  // namespace Velmoran::Game::Map
