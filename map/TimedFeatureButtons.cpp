/*
 * Builds the two buttons in the given column, the chest first, links both to the map, then fills
 * three steps of its start-up chain. The chest's step runs through its button; the other two are
 * free functions that work through controllers and the window manager.
 */
#include "map/TimedFeatureButtons.h"

#include <memory>
#include <string>

#include "map/FeatureButtonTemplate.h"
#include "map/StarsChestButton.h"
#include "map/TimedFeatureSteps.h"
#include "map/WitchCinemaMainButton.h"
#include "platform/animation/Animator.h"
#include "presentation/helpers/LocaleText.h"
#include "platform/render/Material.h"
#include "platform/ui/RectTransform.h"
#include "windows/WindowTemplate.h"

namespace Velmoran::Game::Map {

using Engine::GameObject;
using Step = MapStartupChain::Step;

void AddTimedFeatureButtons(FeatureColumn& column, MapHolder& holder) {
    using Elements = MapElementsActivator::Elements;
    auto& chest = AddFeatureButton<Rewards::StarsChestButton>(column, Elements::CHESTS, "StarsChestButton", "ui/treasure_chest");
    chest.anim = &chest.Object().AddComponent<Engine::Animator>();
    chest.map = &holder;
    // The ring shares the icon's position and is 20 larger in each dimension, so it shows around
    // the chest.
    auto& ring = Game::UI::Picture(chest.mainButton->Object(), "Slider", "ui/chest_ring", kFeatureIconSize + Engine::Vec2{20, 20},
                                    kFeatureIconAt);
    // Round the chest, under the state plates, which it would hide.
    ring.Object().SetSiblingIndex(2);
    ring.SetMaterial(std::make_shared<Engine::Material>("ui/chest_ring"));
    // The ring starts empty, before the button has set any progress.
    ring.MaterialInstance().SetFloat(Rewards::StarsChestButton::FILL, 0);
    chest.sliderImage = &ring;
    chest.readyText->Object().AddComponent<Quenzal::Common::LocaleText>().Id = "rewards/open";
    auto& cinema = AddFeatureButton<Rewards::WitchCinemaMainButton>(column, Elements::WITCH_CINEMA, "WitchCinemaButton",
                                                                    "ui/witch_cinema");
    cinema.anim = &cinema.Object().AddComponent<Engine::Animator>();
    cinema.map = &holder;

    auto& chain = holder.StartupChain();
    Engine::Ref<Rewards::StarsChestButton> chestRef(&chest);
    // The button is looked up at each run, and without it the step ends at once. The capture lives
    // in the closure, not in the coroutine, so the chain must keep this function until its routine
    // has finished.
    chain.SetStep(Step::StarsChest, [chestRef]() -> Engine::Routine {
        if (auto* button = chestRef.Get()) co_await button->UpdateStateRoutine();
    });
    chain.SetStep(Step::WelcomeBack, WelcomeBackStep);
    chain.SetStep(Step::WitchCinema, WitchCinemaForceShow);
}

}  // namespace Velmoran::Game::Map
