#pragma once
#include <string>

#include "map/tutorials/WindowIntroduction.h"

namespace Velmoran::Game::Tutorial {

// Introduces the piggy bank in its window, opened by its class name, once
// the store can sell the bank's pot.
class IntroducePiggyBankTutorial : public WindowIntroduction {
public:
    inline static const std::string TUTOR_ID = "map_introduce_piggy_bank";
    static constexpr const char* WINDOW_CLASS = "PiggyBankWindow";

    const std::string& TutorId() const override { return TUTOR_ID; }
    bool TryBeginTutorial() override;

protected:
    void OpenWindow() override;
    WindowType FinishWindow() const override { return WindowType::PiggyBankWindow; }
};

}  // namespace Velmoran::Game::Tutorial
