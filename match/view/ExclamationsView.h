#pragma once
#include <string>
#include <vector>

#include "match/flow/signals/Exclamations.h"
#include "match/view/ExclamationPopup.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace Velmoran::Game::Match {

// The praise pop-ups as the player sees them: one per tier, each the tier's
// word on a burst over the board, popping up with a sound. One pop-up shows
// at a time: a new one puts away the one still showing.
class ExclamationsView final : public IExclamationsView {
public:
    // The words of the tiers in order; a tier past the last word shows the last.
    static std::string WordKey(int tier);

    // Makes `tiers` pop-ups on a canvas of their own under `scene`, so they go with it.
    ExclamationsView(Engine::GameObject& scene, int tiers);
    ~ExclamationsView() override;
    ExclamationsView(const ExclamationsView&) = delete;
    ExclamationsView& operator=(const ExclamationsView&) = delete;

    int PopupCount() const override { return static_cast<int>(popups_.size()); }
    void ShowPopup(int index) override;
    // Null once the scene has gone.
    ExclamationPopup* Popup(int index) const;

private:
    Engine::Ref<Engine::GameObject> canvas_;
    std::vector<Engine::Ref<ExclamationPopup>> popups_;
};

}  // namespace Velmoran::Game::Match
