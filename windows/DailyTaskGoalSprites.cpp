#include "windows/DailyTaskGoalSprites.h"

namespace Velmoran::Game::UI {

const std::map<std::string, std::string>& DailyTaskGoalSprites() {
    static const std::map<std::string, std::string> sprites{
        {"BOMB", "items/bomb"},         {"ROCKET", "items/rocket_h"},           {"BAT", "items/bat"},
        {"LAMP", "items/lamp"},         {"agaric", "items/agaric"},             {"apple", "items/apple"},
        {"blackberry", "items/blackberry"}, {"raspberry", "items/raspberry"}, {"pumpkin", "items/pumpkin"},
    };
    return sprites;
}

}  // namespace Velmoran::Game::UI
