#pragma once
#include <string>

#include "map/tutorials/WindowIntroduction.h"

namespace Velmoran::Game::Tutorial {

// Introduces the win streak in its window, opened by its class name so
// that the map needs no more of it.
class IntroduceWinStreakTutorial : public WindowIntroduction {
public:
    inline static const std::string TUTOR_ID = "map_introduce_win_streak";
    static constexpr const char* WINDOW_CLASS = "WinStreakWindow";

    const std::string& TutorId() const override { return TUTOR_ID; }

protected:
    void OpenWindow() override;
    WindowType FinishWindow() const override { return WindowType::WinStreakWindow; }
};

}  // namespace Velmoran::Game::Tutorial
