#include "map/MapWorldScene.h"

#include <memory>
#include <string>
#include <vector>

#include "map/CharacterDiactivator.h"
#include "map/MapCharacterAnimation.h"
#include "map/MapCharacterAnimations.h"
#include "map/MapWorldSprites.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "presentation/ui/MaskCameraSetup.h"

namespace Velmoran::Game::Map {

namespace {

using Engine::GameObject;
using Engine::Vec2;

// From below the first zone to above the plate: about three and a half
// screens at the widest zoom.
constexpr Engine::Rect kViewArea{-9.5f, -18, 19, 122};
constexpr float kStartOrthoSize = 16;
constexpr float kMinOrthoSize = 10;
constexpr float kMaxOrthoSize = 16.5f;
constexpr float kCameraDepth = -10;
constexpr float kMeadowMargin = 40;
constexpr Vec2 kTreeSize{2.4f, 3.2f};
constexpr Vec2 kCharacterSize{2.2f, 3.0f};
constexpr Vec2 kPlateSize{10, 5};
// The fog plane lies on the map in front of the camera and covers its view
// at the widest zoom; the fog is an opaque pale grey, bluer than it is red.
constexpr Vec2 kFogPlaneSize{30, 40};
constexpr Engine::Color kFogColor{0.76f, 0.79f, 0.82f, 1};

ScrollableCamera& AddCamera() {
    auto& object = *GameObject::Create("MapCamera");
    object.SetPosition({0, 0, kCameraDepth});
    auto& eye = object.AddComponent<Engine::Camera>();
    eye.SetOrthographicSize(kStartOrthoSize);
    eye.SetCullingMask(Engine::Camera::kEverything & ~Engine::Camera::LayerBit(kFogMaskLayer));
    auto& camera = object.AddComponent<ScrollableCamera>();
    camera.minOrthoSize = kMinOrthoSize;
    camera.maxOrthoSize = kMaxOrthoSize;
    camera.viewArea = kViewArea;
    camera.ClampCamaraPosToViewArea();
    return camera;
}

// The zones' fog: a camera riding on the map camera draws the fog masks
// into the set-up's texture, and the fog plane, carried along too, shows
// through them.
void AddZoneFog(ScrollableCamera& map) {
    GameObject& mapCamera = map.Object();
    auto& masking = *GameObject::Create("FogMaskCamera", &mapCamera);
    auto& maskCamera = masking.AddComponent<Engine::Camera>();
    maskCamera.SetMain(false);
    maskCamera.SetCullingMask(Engine::Camera::LayerBit(kFogMaskLayer));
    auto& plane = *GameObject::Create("FogPlane", &mapCamera);
    plane.SetLocalPosition({0, 0, -kCameraDepth});
    auto& fog = plane.AddComponent<Engine::MeshRenderer>();
    fog.SetPlane(kFogPlaneSize);
    fog.SetColor(kFogColor);
    auto material = std::make_shared<Engine::Material>("ZoneFog");
    fog.SetMaterial(material);

    // A template, so that the set-up holds its cameras when it is created.
    auto setupTemplate = GameObject::CreateTemplate("ZoneFog");
    auto& setup = setupTemplate->AddComponent<Tovask::Helpers::MaskCameraSetup>();
    setup.maskingCam = &maskCamera;
    setup.mainCam = mapCamera.GetComponent<Engine::Camera>();
    setup.material = material;
    setup.fogPlaneRenderer = &fog;
    Engine::Instantiate(*setupTemplate);
}

void AddMeadow(GameObject& world) {
    // Wider and taller than the view area: a focus or a follow, which are not
    // clamped, never looks past its edge.
    WorldSprite(world, "Meadow", "map/world/meadow", {kViewArea.width + kMeadowMargin, kViewArea.height + kMeadowMargin},
                kViewArea.Center(), MapLayers::Ground);
    const std::vector<Vec2> trees{{-7.5f, -14}, {7.5f, -9},  {-7.8f, 2},  {7.6f, 20}, {-7.4f, 30},
                                  {7.8f, 38},   {-7.6f, 58}, {7.4f, 66},  {-6, 78},   {6.5f, 84},
                                  {-7, 92},     {7, 98},     {0, 96}};
    for (const Vec2 at : trees) WorldSprite(world, "Tree", "map/world/tree", kTreeSize, at, MapLayers::Ground);
}

// A villager who waves when tapped, and the old man, idling between two
// animations, who leaves once the second zone's last level is won.
void AddCharacters(GameObject& world) {
    auto& villager = WorldSprite(world, "Villager", "map/world/character/villager", kCharacterSize, {-6.5f, 3},
                                 MapLayers::Characters).Object();
    villager.AddComponent<Engine::BoxCollider2D>().SetSize(kCharacterSize);
    villager.AddComponent<Engine::SkeletonAnimation>().SetClipSet("Map/Character");
    villager.GetComponent<Engine::SkeletonAnimation>()->SetStartingAnimation("idle");
    auto& wave = villager.AddComponent<MapCharacterAnimation>();
    wave.clickAnimation = "wave";
    wave.idleAnimation = "idle";

    auto& oldMan = WorldSprite(world, "OldMan", "map/world/character/old_man", kCharacterSize, {6, 38},
                               MapLayers::Characters).Object();
    oldMan.AddComponent<CharacterDiactivator>().levelConditionId = "level_010_01";
    oldMan.AddComponent<Engine::SkeletonAnimation>().SetClipSet("Map/Character");
    oldMan.AddComponent<MapCharacterAnimations>().idleAnimations = {"idle", "jump"};
}

}  // namespace

MapWorld AddMapWorld() {
    MapLayers::Define();
    ScrollableCamera& camera = AddCamera();
    AddZoneFog(camera);
    auto& world = *GameObject::Create("MapWorld");
    AddMeadow(world);
    AddCharacters(world);
    auto& plate = WorldSprite(world, "SoonPlate", "map/world/soon_sign", kPlateSize, {0, 88}, MapLayers::Signs).Object();
    return {world, camera, plate};
}

}  // namespace Velmoran::Game::Map
