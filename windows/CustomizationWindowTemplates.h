#pragma once
#include "windows/IntroduceCustomizationWindow.h"
#include "windows/QuestCustomizationWindow.h"
#include "windows/WindowTemplate.h"

// What the customization windows show beyond their panel and title.
namespace Velmoran::Game::UI {

// Three look buttons under the description, the apply button ("apply") and
// a close button that cancels; the tutorial's hint over the looks.
void SetUpQuestCustomization(WindowTemplateParts& parts, QuestCustomizationWindow& window);
// No panel: an arrow over the map object and a line of text under it.
void SetUpIntroduceCustomization(WindowTemplateParts& parts, IntroduceCustomizationWindow& window);

}  // namespace Velmoran::Game::UI
