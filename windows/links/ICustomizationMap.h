#pragma once
#include <string>
#include <vector>

namespace Velmoran::Game::UI {

// What the customization window asks of the open map: the pictures of a
// task's looks. The game binds the map scene's (State::Outlet<ICustomizationMap>)
// while it is loaded; without it the variant buttons show no picture.
class ICustomizationMap {
public:
    virtual ~ICustomizationMap() = default;
    // `count` sprites, the task's looks 0 to count - 1.
    virtual std::vector<std::string> GetSpritesByTaskId(const std::string& taskId, int count) const = 0;
};

}  // namespace Velmoran::Game::UI
