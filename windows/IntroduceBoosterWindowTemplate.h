#pragma once
#include "windows/IntroduceBoosterWindow.h"
#include "windows/WindowTemplate.h"

namespace Velmoran::Game::UI {

// The booster's title, picture, count and description; button "ok".
void SetUpIntroduceBooster(WindowTemplateParts& parts, IntroduceBoosterWindow& window);

}  // namespace Velmoran::Game::UI
