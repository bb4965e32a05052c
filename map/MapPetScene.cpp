#include "map/MapPetScene.h"

#include "map/CageView.h"
#include "map/ManagedClickHandler.h"
#include "map/MapCharacterRandomDialogue.h"
#include "map/MapPetAnimation.h"
#include "map/MapPetLook.h"
#include "map/MapWorldSprites.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"

namespace Velmoran::Game::Map {

namespace {

using Engine::GameObject;
using Engine::Vec2;

constexpr Vec2 kPetSize{2.0f, 2.0f};
constexpr Vec2 kCageSize{2.8f, 3.0f};
constexpr Vec2 kBubbleSize{2.6f, 1.6f};
constexpr Vec2 kBubbleAt{-2.2f, 2.2f};

CageView& AddCage(GameObject& pet) {
    auto& cage = WorldSprite(pet, "Cage", "map/world/pet/cage", kCageSize, {}, MapLayers::Characters);
    cage.SetSortingOrder(1);
    auto& view = cage.Object().AddComponent<CageView>();
    view.idleParticle = &GameObject::Create("Glimmer", &cage.Object())->AddComponent<Engine::ParticleSystem>();
    // Beside the cage, not in it: the break plays on while the cage hides.
    view.breakParticle = &GameObject::Create("CageBreak", &pet)->AddComponent<Engine::ParticleSystem>();
    return view;
}

// The bubble shows between the animator's "show" and "hide".
void AddSpeechBubble(GameObject& pet) {
    auto& bubble = WorldSprite(pet, "SpeechBubble", "map/world/pet/speech_bubble", kBubbleSize, kBubbleAt,
                               MapLayers::Signs);
    bubble.SetAlpha(0);
    auto& anim = bubble.Object().AddComponent<Engine::Animator>();
    anim.SetClipSet("Map/SpeechBubble");
    Engine::Ref<Engine::SpriteRenderer> look(&bubble);
    anim.AddStateEnterListener([look](Engine::Animator&, const std::string& state) {
        if (auto* sprite = look.Get()) sprite->SetAlpha(state == MapCharacterRandomDialogue::SHOW_KEY ? 1.0f : 0.0f);
    });
    pet.AddComponent<MapCharacterRandomDialogue>().phrasesBubleAnimator = &anim;
}

}  // namespace

PetHolder& AddPet(GameObject& zone, const std::string& petId, Vec2 at) {
    auto& pet = *GameObject::Create("Pet_" + petId, &zone);
    pet.SetLocalPosition({at.x, at.y, 0});
    auto& body = WorldSprite(pet, "Body", "map/world/pet/" + petId, kPetSize, {}, MapLayers::Characters);
    auto& skeleton = body.Object().AddComponent<Engine::SkeletonAnimation>();
    skeleton.SetClipSet("Map/Pet");
    auto& look = body.Object().AddComponent<MapPetLook>();
    look.skeleton = &skeleton;
    look.picture = &body;
    auto& animation = pet.AddComponent<MapPetAnimation>();
    animation.skeletonAnimation = &skeleton;
    CageView& cage = AddCage(pet);
    AddSpeechBubble(pet);

    pet.AddComponent<Engine::BoxCollider2D>().SetSize(kCageSize);
    auto& click = pet.AddComponent<ManagedClickHandler>();
    click._clickPrioritySortingLayerName = MapLayers::Characters;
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
