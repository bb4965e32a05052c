#pragma once
#include <set>
#include <string>

#include "platform/GameObject.h"

namespace Velmoran::Game::Match {

// The level's backgrounds behind the board: one picture for every
// background the templates controller has prepared for the level. A
// background's template is drawn for a screen 2048 pixels high at 100 pixels
// a world unit, and scaled to the camera, so it fills the view's height on
// every screen.
class LevelBackgrounds {
public:
    // A template's side, in world units, before its scale.
    static constexpr float TemplateSize = 20.48f;
    // Drawn below everything of the board.
    static constexpr int SortingOrder = -1000;

    // Registers the placeholder template of each background id (the level
    // scenes' variants), a picture named "background/<id>".
    static void RegisterTemplates(const std::set<std::string>& ids);
    // Every background variant of the shipped level scenes; nothing, after a
    // logged error, when the definitions cannot be read.
    static void RegisterShippedTemplates();

    // The scale of a background for a camera of orthographic half-height `halfHeight`.
    static float Scale(float halfHeight) { return halfHeight * 200 / 2048; }
    // Makes an object holding the prepared backgrounds under `scene`, each
    // scaled for the camera.
    static Engine::GameObject& Build(Engine::GameObject& scene, float halfHeight);
};

}  // namespace Velmoran::Game::Match
