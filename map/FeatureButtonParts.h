#pragma once
#include <string>

#include "map/MapButtonsGroup.h"
#include "map/MapRewardsButtonsImplementation.h"
#include "platform/GameObject.h"

namespace Velmoran::Game::Map {

// A feature button of the map's column at its `slot` (0 at the top): the
// main button drawn as `icon`, its shine, and under it the timer and the
// ready mark; the column learns of it.
template <class T>
T& AddFeatureButton(Engine::GameObject& column, const std::string& name, const std::string& icon, int slot);

void SetUpFeatureButton(Engine::GameObject& column, Engine::GameObject& object,
                        Rewards::MapRewardsButtonsImplementation& button, const std::string& icon);
Engine::GameObject& FeatureButtonObject(Engine::GameObject& column, const std::string& name, int slot);

template <class T>
T& AddFeatureButton(Engine::GameObject& column, const std::string& name, const std::string& icon, int slot) {
    Engine::GameObject& object = FeatureButtonObject(column, name, slot);
    T& button = object.AddComponent<T>();
    SetUpFeatureButton(column, object, button, icon);
    return button;
}

}  // namespace Velmoran::Game::Map
