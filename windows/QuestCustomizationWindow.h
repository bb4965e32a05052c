#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "windows/GameWindow.h"
#include "windows/QuestCustomizationViewButton.h"
#include "windows/tutorials/QuestCustomizationTutorialStep1.h"

namespace Velmoran::Game::UI {

// The choice of a finished map object's look: each variant button shows
// its look on the map at once, apply keeps it, close returns the object to
// its stored look. Exactly one of apply and cancel runs per showing. The
// first choice begins the customization tutorial, whose step hides the
// close button so that a look must be applied, and points at the looks.
class QuestCustomizationWindow : public GameWindow<QuestCustomizationWindow> {
public:
    static constexpr const char* DESCRIPTION_KEY = "map/customization/select_variant_description";
    static constexpr const char* HIGHLIGHT_START = "<color=#8e20ff>";
    static constexpr const char* HIGHLIGHT_END = "</color>";

    // Set on the template.
    Engine::Ref<Engine::Button> closeButton, applyButton;
    std::vector<Engine::Ref<Map::UI::QuestCustomizationViewButton>> selectViewButtos;
    Engine::Ref<Map::UI::QuestCustomizationTutorialStep1> customizationTutorialStep1;
    Engine::Ref<Engine::Label> descriptionText;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    void Show(std::function<void()> applyCustomization, std::function<void(int)> selectCustomizationByIndex,
              std::function<void()> cancelCustomization, const std::string& taskId);
    // The close button: cancels.
    void Hide();
    void Apply();
    // The look marked now, -1 for none.
    int SelectedIndex() const { return selected_; }

protected:
    void OnCreate() override;

private:
    void InitButtons(const std::string& taskId);
    void ChangeView(int index);
    void SetSelected(int index);
    void TryShowTutorial();

    std::function<void()> applyCustomization_, cancelCustomization_;
    std::function<void(int)> selectCustomizationByIndex_;
    int selected_ = -1;
};

}  // namespace Velmoran::Game::UI
