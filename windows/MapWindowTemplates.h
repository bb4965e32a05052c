#pragma once
#include "windows/AboutGameWindow.h"
#include "windows/IntroduceTasksWindow.h"
#include "windows/LangSelectWindow.h"
#include "windows/MapLeaveWindow.h"
#include "windows/MapSettingsWindow.h"
#include "windows/WindowTemplate.h"

// What the map's settings windows show beyond their panel and title.
namespace Velmoran::Game::UI {

// Its own layout: the music and sound switches, the sign-in with the id and
// the sign-out, and the leave, about and language buttons.
void SetUpMapSettings(WindowTemplateParts& parts, MapSettingsWindow& window);
// Button "leave"; declining is the close button.
void SetUpMapLeave(WindowTemplateParts& parts, MapLeaveWindow& window);
// A line on what the tasks button it points at is for.
void SetUpIntroduceTasks(WindowTemplateParts& parts, IntroduceTasksWindow& window);
// Buttons "english" and "russian" under a line naming the language in use.
void SetUpLangSelect(WindowTemplateParts& parts, LangSelectWindow& window);
// The version, and the privacy and terms pages; the close button closes it.
void SetUpAboutGame(WindowTemplateParts& parts, AboutGameWindow& window);

}  // namespace Velmoran::Game::UI
