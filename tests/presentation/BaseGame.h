#pragma once
#include <memory>

#include "state/GameStateOf.h"

namespace Testing {

// A game state with only the base controllers (locale, pause, settings ...),
// loaded for as long as it is held.
class BaseGame : public Quenzal::State::GameStateOf<BaseGame> {
public:
    void Reload(bool resetProfile) override {
        GameState::Reload(resetProfile);
        InitialActions();
    }

    static std::unique_ptr<BaseGame> Load() {
        auto game = std::make_unique<BaseGame>();
        game->Reload(false);
        return game;
    }
};

}  // namespace Testing
