/*
 * Builds a caged pet as a root object with its body, cage and speech bubble beneath it. The body
 * carries the skeleton and MapPetLook, while the root carries the animation, the speech, the tap
 * handling and the PetHolder, which is given the cage and the animation and is returned. The
 * spoken line lives on the canvas instead and follows the bubble from there.
 */
#include "map/MapPetScene.h"

#include "map/CageView.h"
#include "map/ManagedClickHandler.h"
#include "map/MapCharacterRandomDialogue.h"
#include "map/MapPetAnimation.h"
#include "map/MapPetLook.h"
#include "map/MapWorldSprites.h"
#include "map/ScreenFollower.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "windows/WindowTemplate.h"

namespace Velmoran::Game::Map {

namespace {

using Engine::GameObject;
using Engine::Vec2;

constexpr Vec2 kPetSize{2.0f, 2.0f};
constexpr Vec2 kCageSize{2.8f, 3.0f};
constexpr Vec2 kBubbleSize{5.0f, 2.2f};
constexpr Vec2 kBubbleAt{-3.7f, 1.2f};
// The line over the bubble's plate (its look's middle 95 % across and 75 %
// up, above the tail): three short lines or two long ones fit, shrunk as
// they need.
constexpr Vec2 kLineSize{260, 86};
constexpr float kLineFont = 26;
constexpr Engine::Vec3 kLineOffset{0, 0.165f, 0};
constexpr Engine::Color kLineColour{0.30f, 0.20f, 0.12f, 1};

CageView& AddCage(GameObject& pet) {
    auto& cage = WorldSprite(pet, "Cage", "map/world/pet/cage", kCageSize, {}, MapLayers::Characters);
    // The body is in the same layer, so the sorting order decides which of the two is drawn in
    // front.
    cage.SetSortingOrder(1);
    auto& view = cage.Object().AddComponent<CageView>();
    // A child of the cage, so it disappears when the cage's object is switched off.
    view.idleParticle = &GameObject::Create("Glimmer", &cage.Object())->AddComponent<Engine::ParticleSystem>();
    // Beside the cage, not in it: the break plays on while the cage hides.
    view.breakParticle = &GameObject::Create("CageBreak", &pet)->AddComponent<Engine::ParticleSystem>();
    return view;
}

// The bubble and its line show between the animator's "show" and "hide".
void AddSpeechBubble(GameObject& pet, GameObject& canvas) {
    auto& bubble = WorldSprite(pet, "SpeechBubble", "map/world/pet/speech_bubble", kBubbleSize, kBubbleAt,
                               MapLayers::Signs);
    // Hidden by its alpha, not by SetActive, which keeps the object and the animator added to it
    // below active.
    bubble.SetAlpha(0);
    auto& line = Game::UI::PlainText(canvas, pet.Name() + "Line", kLineSize, {}, kLineFont, kLineColour);
    // The line is not a child of the bubble, so it needs the follower to stay over it.
    auto& follower = line.Object().AddComponent<ScreenFollower>();
    follower.target = &bubble.Object();
    follower.offset = kLineOffset;
    line.Object().SetActive(false);
    auto& anim = bubble.Object().AddComponent<Engine::Animator>();
    anim.SetClipSet("Map/SpeechBubble");
    Engine::Ref<Engine::SpriteRenderer> look(&bubble);
    Engine::Ref<Engine::GameObject> text(&line.Object());
    anim.AddStateEnterListener([look, text](Engine::Animator&, const std::string& state) {
        // Any state other than SHOW_KEY hides both the plate and the line, not just the "hide"
        // state.
        const bool shown = state == MapCharacterRandomDialogue::SHOW_KEY;
        if (auto* sprite = look.Get()) sprite->SetAlpha(shown ? 1.0f : 0.0f);
        if (auto* object = text.Get()) object->SetActive(shown);
    });
    auto& speech = pet.AddComponent<MapCharacterRandomDialogue>();
    speech.phrasesBubleAnimator = &anim;
    speech.bubleText = &line;
}

}  // namespace

PetHolder& AddPet(GameObject& zone, GameObject& canvas, const std::string& petId, Vec2 at) {
    auto& pet = *GameObject::Create("Pet_" + petId, &zone);
    pet.SetLocalPosition({at.x, at.y, 0});
    // The id picks the picture: "fox" would load "map/world/pet/fox". The skeleton's clip set
    // below is the same for all pets.
    auto& body = WorldSprite(pet, "Body", "map/world/pet/" + petId, kPetSize, {}, MapLayers::Characters);
    auto& skeleton = body.Object().AddComponent<Engine::SkeletonAnimation>();
    skeleton.SetClipSet("Map/Pet");
    auto& look = body.Object().AddComponent<MapPetLook>();
    look.skeleton = &skeleton;
    look.picture = &body;
    auto& animation = pet.AddComponent<MapPetAnimation>();
    animation.skeletonAnimation = &skeleton;
    CageView& cage = AddCage(pet);
    AddSpeechBubble(pet, canvas);

    // The tap area is the cage's 2.8 by 3.0, not the body's 2 by 2, so a tap beside the pet but
    // within the cage still counts.
    pet.AddComponent<Engine::BoxCollider2D>().SetSize(kCageSize);
    auto& click = pet.AddComponent<ManagedClickHandler>();
    click._clickPrioritySortingLayerName = MapLayers::Characters;
    // The listener holds a Ref and checks it at each tap, so it does not rely on the animation
    // still being there.
    Engine::Ref<MapPetAnimation> tapped(&animation);
    click.AddClickListener([tapped] {
        if (auto* a = tapped.Get()) a->PlayClick();
    });

    auto& holder = pet.AddComponent<PetHolder>();
    holder.id = petId;
    holder.cageView = &cage;
    holder.petAnimation = &animation;
    return holder;
}

}  // namespace Velmoran::Game::Map
