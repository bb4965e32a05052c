/*
 * Builds two root canvases under the level's scene, one for the dark overlay and one shared by the
 * tips and the use animations, and shows or hides them as the flow asks. PrepareUseAnimation parks
 * one animation in `animation_`, and PlayUseAnimation or FinishUseAnimation then takes it out, so
 * a second call finds nothing to act on. Scene objects are looked up through their refs at each
 * use, and a call whose object is gone does nothing or returns a neutral result.
 */
#include "match/view/LevelBoosterView.h"

#include "match/view/BoosterButtonView.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace Velmoran::Game::Match {

namespace {

// Where the use animations wait: above the middle of the booster buttons and the tip.
constexpr float kStartHeight = 0.22f;  // of the screen's height

Engine::GameObject& RootCanvas(Engine::GameObject& scene, const std::string& name, int order, bool scaled) {
    auto& object = *Engine::GameObject::Create(name, &scene);
    object.AddComponent<Engine::Canvas>().SetSortingOrder(order);
    if (scaled) object.AddComponent<Engine::CanvasScaler>();
    return object;
}

}  // namespace

using State::BoosterName;

LevelBoosterView::LevelBoosterView(Engine::GameObject& scene, const Field& field, LevelBoardView& board,
                                   float applicationDelay, std::function<void()> overlayClicked)
    : field_(&field), board_(&board) {
    // The overlay's pieces are laid out in screen pixels: its canvas keeps one unit a pixel.
    auto& overlay = RootCanvas(scene, "BoostersVorlisk", SortingOrder, false);
    auto& vorlisk = overlay.AddComponent<BoostersVorlisk>();
    // Without a board object the overlay is still made, just not bound to the field.
    if (Engine::GameObject* boardObject = board.BoardObject()) vorlisk.Bind(field, *boardObject);
    vorlisk.Clicked = std::move(overlayClicked);
    vorlisk.InstantHide();
    overlay_ = &overlay;
    vorlisk_ = &vorlisk;
    // Both canvases have the same sorting order, so their order as siblings decides which one
    // draws on top.
    auto& screen = RootCanvas(scene, "BoosterScreen", SortingOrder, true);
    tips_.Build(screen);
    screen_ = &screen;
    // Of the three templates only this one carries a wave: it pushes the board's items as a match
    // of the single cell `pos` would.
    templates_[BoosterName::WITCH_HAT] = {.sprite = BoosterButtonView::PictureSprite(BoosterName::WITCH_HAT),
                                          .applicationDelay = applicationDelay,
                                          .explosionWave = [this](State::Common::PositionInfo pos) {
                                              const State::Common::PositionInfo centre[] = {pos};
                                              board_->ApplyForcesForMatch(centre);
                                          }};
    templates_[BoosterName::MAGIC_WAND] = {.sprite = BoosterButtonView::PictureSprite(BoosterName::MAGIC_WAND),
                                           .applicationDelay = applicationDelay};
    templates_[BoosterName::WITCH_POTION] = {.sprite = BoosterButtonView::PictureSprite(BoosterName::WITCH_POTION),
                                             .applicationDelay = applicationDelay};
}

LevelBoosterView::~LevelBoosterView() {
    // Animations made on `screen_` hold callbacks to this view, so their canvas must not outlive
    // it.
    for (const auto& object : {overlay_, screen_})
        if (auto* o = object.Get()) Engine::Destroy(*o);
}

void LevelBoosterView::RaiseAboveTheLevelScreen() {
    // The order of the list matters: the overlay moves last, then the screen moves behind it in
    // the list, which leaves the tip above the dark.
    for (const auto& object : {overlay_, screen_})
        if (auto* o = object.Get()) o->SetAsLastSibling();
}

void LevelBoosterView::ShowOverlay() {
    RaiseAboveTheLevelScreen();
    if (auto* vorlisk = vorlisk_.Get()) vorlisk->Show();
}

void LevelBoosterView::ShowTip(BoosterName booster) {
    RaiseAboveTheLevelScreen();
    tips_.Show(booster);
}

void LevelBoosterView::HideOverlay() {
    if (auto* vorlisk = vorlisk_.Get()) vorlisk->Hide();
}

void LevelBoosterView::InstantHideOverlay() {
    if (auto* vorlisk = vorlisk_.Get()) vorlisk->InstantHide();
}

bool LevelBoosterView::PrepareUseAnimation(BoosterName booster) {
    const auto found = templates_.find(booster);
    Engine::GameObject* screen = screen_.Get();
    if (found == templates_.end() || screen == nullptr) return false;
    // In screen pixels: a 1000 by 2000 screen gives (500, 440).
    const Engine::Vec2 start{static_cast<float>(Engine::Screen::Width()) / 2,
                             static_cast<float>(Engine::Screen::Height()) * kStartHeight};
    // The target cell is not known yet, so the animation gets a function to place it later rather
    // than a point.
    BoosterAnimation& animation = BoosterAnimation::Create(*screen, found->second, start,
                                                           [this](State::Common::PositionInfo cell) {
                                                               return CellOnScreen(cell);
                                                           });
    animation.Prepare();
    animation_ = &animation;
    return true;
}

void LevelBoosterView::FinishUseAnimation() {
    if (BoosterAnimation* animation = animation_.Get()) animation->AnimationsFinished();
    animation_ = nullptr;
}

float LevelBoosterView::PlayUseAnimation(State::Common::PositionInfo cell) {
    BoosterAnimation* animation = animation_.Get();
    // Let go before playing, so a later FinishUseAnimation can't cut short the explosion under
    // way.
    animation_ = nullptr;
    return animation ? animation->PlayExplode(cell) : 0.0f;
}

Engine::Vec2 LevelBoosterView::CellOnScreen(State::Common::PositionInfo cell) const {
    const Engine::GameObject* board = board_->BoardObject();
    const Engine::Camera* camera = Engine::Camera::Main();
    if (board == nullptr || camera == nullptr) return {};
    // The cell's offset is added to the board's position with no scale or rotation: a board at (1,
    // 2) and a cell at (0.5, -3) give the world point (1.5, -1).
    const Engine::Vec3 origin = board->Position();
    const Engine::Vec2 local = field_->GetCellWorldPos(cell);
    const Engine::Vec3 screen = camera->WorldToScreenPoint({origin.x + local.x, origin.y + local.y, 0});
    return {screen.x, screen.y};
}

}  // namespace Velmoran::Game::Match
