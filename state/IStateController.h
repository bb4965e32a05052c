#pragma once
#include <string>

#include <pugixml.hpp>

namespace Quenzal::State {

class GameState;

// Base of every state controller. The game state calls these hooks in its
// fixed passes; every body is empty unless a controller needs it. A hook that
// cannot do its work throws (std::exception); the game state decides what a
// failure costs in each pass.
class IStateController {
public:
    explicit IStateController(GameState& owner) : owner_(owner) {}
    virtual ~IStateController() = default;
    IStateController(const IStateController&) = delete;
    IStateController& operator=(const IStateController&) = delete;

    GameState& Owner() const { return owner_; }

    virtual const std::string& debugName() = 0;
    virtual void Init() {}
    virtual void PostInit() {}
    // The controller's element of the global save.
    virtual void Load(pugi::xml_node /*node*/) {}
    virtual void PostLoad() {}
    // The controller's element of the local save.
    virtual void LocalLoad(pugi::xml_node /*node*/) {}
    virtual void PostLocalLoad() {}
    virtual void OnDefsChange() {}
    // Fill the controller's new, empty element of the global document.
    virtual void Save(pugi::xml_node /*elem*/) {}
    // Fill the controller's new, empty element of the local document.
    virtual void LocalSave(pugi::xml_node /*elem*/) {}
    // Write what the controller keeps beside the save (the preference
    // store): runs once the global document holding its element is built,
    // before that document is written, so Save itself does no file I/O.
    virtual void SaveBeside() {}
    virtual void Update() {}
    virtual void Reset() {}
    virtual void OnAppFocus(bool /*yesno*/) {}
    virtual void OnAppPause(bool /*yesno*/) {}

private:
    GameState& owner_;
};

}  // namespace Quenzal::State
