/*
 * Fills the template of each timed feature's window with its pieces and hands the window pointers
 * to them. Buttons built by the template are taken by position from parts.buttons, so their order
 * there decides which action each one gets. Where a button has to fade with a group, it is moved
 * under that group's object. Pieces that wait for a later moment are created here and left
 * inactive.
 */
#include "windows/TimedFeatureWindowTemplates.h"

#include <string>

#include "platform/CanvasGroup.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/ui/RectTransform.h"
#include "presentation/helpers/LocaleText.h"
#include "windows/RewardTemplates.h"
#include "windows/rewards/RewardIconsConfig.h"

namespace Velmoran::Game::UI {

using Engine::GameObject;
using Engine::Vec2;

namespace {

constexpr Engine::Color kPanelText{0.3f, 0.2f, 0.12f, 1};
constexpr float kStepGap = 165;
constexpr float kStepsY = 120;

void Message(GameObject& panel, const std::string& key, Vec2 at = {0, 250}) {
    LocalizedText(panel, "Message", key, {800, 200}, at, 42, kPanelText);
}

// The object must exist; the result is null if it carries no Button.
Engine::Button* ButtonOf(GameObject* object) { return object->GetComponent<Engine::Button>(); }

// The label of a template button whose text the window sets itself.
Engine::Label& OwnLabel(GameObject& button) {
    GameObject& label = *button.FindChild("Label");
    // Only the translating component goes, so it can't write over the text the window sets; the
    // Label itself stays. The button needs a child named "Label".
    if (auto* text = label.GetComponent<Quenzal::Common::LocaleText>()) Engine::Destroy(*text);
    return *label.GetComponent<Engine::Label>();
}

Engine::ParticleSystem& Particles(GameObject& parent, const std::string& name) {
    return Part(parent, name, {}, {}).AddComponent<Engine::ParticleSystem>();
}

// A plain bar filled from the left over a darker track.
Engine::Image& Bar(GameObject& parent, const std::string& name, const std::string& sprite, float y) {
    // The track is made first, with the same size and place, and only the front image is returned,
    // since the track doesn't change.
    Picture(parent, name + "Track", "ui/plate_dark", {840, 44}, {0, y});
    return Picture(parent, name, sprite, {840, 44}, {0, y});
}

}  // namespace

void SetUpRewardSelectChest(WindowTemplateParts& parts, RewardSelectChestWindow& window) {
    GameObject& panel = *parts.content;
    window.animatorController = &parts.root->AddComponent<Engine::Animator>();
    // The chest, 320 high around y 80, ends at -80; the skip button's top is at -200, so 120 stays
    // free between them. The reward shares the chest's centre and so appears in its place.
    window.chestButton = ButtonOf(&SpriteButton(panel, "Chest", "ui/treasure_chest", {380, 320}, {0, 80}));
    auto& reward = AddRewardItem(panel, "ChestReward", {0, 80}, MakeRewardIconsConfig());
    window.chestReward = &reward.Object().AddComponent<Rewards::ChestReward>();
    window.chestReward->rewardItem = &reward;
    // The open button moves into this stretched holder, so the CanvasGroup and the collect widget
    // on it cover the button.
    auto& widget = Part(panel, "GreenButton", {}, {});
    Stretch(widget);
    widget.AddComponent<Engine::CanvasGroup>();
    auto& green = widget.AddComponent<Rewards::GetAndX2Button>();
    GameObject& open = *parts.buttons.at(0);
    open.SetParent(&widget, false);
    green.standartGetButgton = ButtonOf(&open);
    window.openButton = &green;
    window.greenButtonText = &OwnLabel(open);
    // Under the chest, over the open button, clear of the panel's edge.
    auto& skip = SpriteButton(panel, "SkipButton", "ui/button", {240, 100}, {0, -250});
    LocalizedText(skip, "Label", ButtonTextKey("skip"), {240, 100}, {}, 38, Engine::Color::White());
    window.SkipButton = ButtonOf(&skip);
}

void SetUpChestHint(WindowTemplateParts& parts, ChestHintWindow& window) {
    Message(*parts.content, "windows/chest_hint/message");
    // Message, chest and count are stacked with equal gaps of 35: the message ends at 150, the
    // chest spans 115 to -135 and the count begins at -170.
    Picture(*parts.content, "Chest", "ui/treasure_chest", {300, 250}, {0, -10});
    window.starsLeftText = &PlainText(*parts.content, "StarsLeft", {800, 80}, {0, -210}, 44, kPanelText);
    window.okButton = ButtonOf(parts.buttons.at(0));
}

void SetUpWelcomeBack(WindowTemplateParts& parts, WelcomeBackWindow& window) {
    // The gift's banner under the title, the message under the gift's row
    // and its words under the message.
    Message(*parts.content, "windows/welcome_back/message", {0, -200});
    // Starts from the usual places and changes three of them in a local copy; the other places
    // stay as OverPanel gives them.
    GiftPlaces places = OverPanel();
    places.ribbonY = 250;
    places.getTextY = -290;
    places.buttonY = -420;
    window.giftReward = &AddGiftPanel(*parts.content, 4, places);
}

void SetUpRateUs(WindowTemplateParts& parts, RateUsWindow& window) {
    Message(*parts.content, "windows/rate_us/message", {0, 100});
    window.OKButton = ButtonOf(parts.buttons.at(0));
    // The second button refuses and the first agrees, so swapping them in the template would swap
    // the actions.
    window.neverButton = ButtonOf(parts.buttons.at(1));
}

void SetUpWitchCinema(WindowTemplateParts& parts, WitchCinemaWindow& window) {
    GameObject& panel = *parts.content;
    auto& content = Part(panel, "Content", {}, {});
    Stretch(content);
    window.content = &content.AddComponent<Engine::CanvasGroup>();
    Message(content, "windows/witch_cinema/message", {0, 300});
    auto icons = MakeRewardIconsConfig();
    for (int i = 0; i < WitchCinemaWindow::REWARDS_CHAIN_LENGTH; ++i) {
        // Centres five steps: indexes 0, 2 and 4 land at -330, 0 and 330. The 2 is the middle
        // index and must follow any change of the chain's length.
        const float x = (i - 2) * kStepGap;
        auto& step = AddRewardItem(content, "Step" + std::to_string(i), {x, kStepsY}, icons);
        step.Object().SetLocalScale({0.8f, 0.8f, 1});
        window.rewardIcons.push_back(&step);
        // Pushed in the same pass as the icon, so one index finds both the icon and the mark of a
        // step.
        window.checkmarks.push_back(&Picture(content, "Check" + std::to_string(i), "ui/step_done", {70, 70},
                                             {x + 50, kStepsY - 60})
                                         .Object());
    }
    window.progress = &Bar(content, "Progress", "ui/button", -80);
    // Both shines share the bar's y of -80; the underlay is larger by 40 by 26, so it shows around
    // the bar as a rim.
    window.shineUnderlay = &Picture(content, "ShineUnderlay", "glint", {880, 70}, {0, -80});
    window.shineOverlay = &Picture(content, "ShineOverlay", "glint", {840, 44}, {0, -80});
    window.shineUnderlay->Object().SetActive(false);
    window.shineOverlay->Object().SetActive(false);
    window.limiter = &Particles(content, "Limiter");
    // The reward particles and the banner belong to the panel, not the content, so they stay
    // visible when the content fades.
    window.rewardParticles = &Particles(panel, "RewardParticles");
    // Six values for five steps: the first is the empty bar, and each further one adds a fifth, so
    // index 3 gives 0.6.
    window.fillAmounts = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
    window.rewardBackground = &AddRewardBanner(panel);
    window.rewardBackground->Object().SetActive(false);
    GameObject& watch = *parts.buttons.at(0);
    // Under the content, the button fades together with the steps and the bar.
    watch.SetParent(&content, true);
    window.watchButton = ButtonOf(&watch);
    window.watchText = &OwnLabel(watch);
    auto& tap = SpriteButton(*parts.root, "TapToGetReward", "", {}, {});
    Stretch(tap);
    // The image is fully transparent, yet its button is stretched over the whole root, so a tap
    // anywhere can collect the reward.
    tap.GetComponent<Engine::Image>()->SetColor({0, 0, 0, 0});
    LocalizedText(tap, "Label", "windows/witch_cinema/tap_to_get", {800, 80}, {0, -420}, 48, Engine::Color::White());
    window.tapToGetReward = &tap.AddComponent<Engine::CanvasGroup>();
    window.tapButton = ButtonOf(&tap);
    tap.SetActive(false);
}

void SetUpWinStreak(WindowTemplateParts& parts, WinStreakWindow& window) {
    Message(*parts.content, "windows/win_streak/message", {0, 120});
    window.okButton = ButtonOf(parts.buttons.at(0));
}

}  // namespace Velmoran::Game::UI
