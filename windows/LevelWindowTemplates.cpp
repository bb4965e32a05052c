/*
 * Builds the contents of the level windows in code and connects them to the fields the windows use
 * at run time. Each set-up function receives a prepared template, adds pictures, labels and
 * components under its content panel and stores pointers to them in the window; copies of the
 * template later remap those pointers to their own parts. The template's buttons are told apart by
 * position alone, so their order must match the indexes used here. Parts that depend on the state
 * of the game start hidden or without a picture, for the window to fill when shown.
 */
#include "windows/LevelWindowTemplates.h"

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "core/utils/EnumHelpers.h"
#include "presentation/helpers/LocaleText.h"
#include "windows/BoosterSprites.h"
#include "windows/DailyTaskGoalSprites.h"
#include "windows/StartLevelBottomPanelTemplate.h"
#include "windows/rewards/RewardIconsConfig.h"
#include "windows/tutorials/BoosterLessonTemplates.h"
#include "windows/widgets/LoseLiveIcon.h"

namespace Velmoran::Game::UI {

using Engine::GameObject;
using Engine::Vec2;

namespace {

constexpr Engine::Color kPanelText{0.3f, 0.2f, 0.12f, 1};
// Common height of the start window's titles: the difficulty line sits 90 below it at 350, the
// life frame 20 below at 420.
constexpr float kTitleY = 440;

Engine::Label& Text(GameObject& parent, const std::string& name, Vec2 size, Vec2 position, float fontSize,
                    Engine::Color color = kPanelText) {
    return PlainText(parent, name, size, position, fontSize, color);
}

// The label of a template button, whose key the window may change.
Quenzal::Common::LocaleText* ButtonText(GameObject& button) {
    // The template has already built the label, so it is searched for below the button rather than
    // added.
    return button.GetComponentInChildren<Quenzal::Common::LocaleText>();
}

// Three difficulty looks of one part, by a word the placeholder art knows.
std::vector<std::string> Looks(const std::string& base) { return {base, base + "_hard", base + "_very_hard"}; }

// The life a restart costs, or the unlimited heart with its time left.
GameObject& LoseLive(GameObject& panel) {
    auto& frame = Picture(panel, "LoseLive", "ui/lost_life_frame", {120, 120}, {-360, kTitleY - 20}).Object();
    auto& icon = frame.AddComponent<LoseLiveIcon>();
    // Both hearts lie on the same spot in the frame, so they are alternatives and not a pair to be
    // seen side by side.
    icon.loseIcon = &Picture(frame, "Lost", "ui/heart_lost", {90, 90}, {}).Object();
    icon.unlimIcon = &Picture(frame, "Unlimited", "ui/heart_unlimited", {90, 90}, {}).Object();
    icon.timerText = &Text(frame, "Timer", {160, 40}, {0, -80}, 30);
    return frame;
}

void AddGoals(GameObject& panel, StartLevelWindow& window) {
    auto& row = Part(panel, "Goals", {800, 200}, {0, 180});
    auto& goals = row.AddComponent<LevelGoalsPanel>();
    window.goalsBkgrImage = &Picture(row, "GoalsBackground", "ui/goals_plate", {800, 200}, {});
    // Index 0 is the plain plate, 1 the hard one and 2 the very hard one; the panel, play button
    // and close button lists follow the same order.
    window.goalsBkrgSprites = Looks("ui/goals_plate");
    // This is also the most goals the start window can show: LevelGoalsPanel logs and skips a
    // fifth.
    constexpr int kSlots = 4;
    for (int i = 0; i < kSlots; ++i) {
        // The offset of 1.5 centres the four slots at -285, -95, 95 and 285. They are 170 wide,
        // which leaves gaps of 20 and keeps the outer edges at 370, inside the row's half width of
        // 400.
        auto& slot = Part(row, "Goal" + std::to_string(i), {170, 170}, {(i - 1.5f) * 190, 0});
        auto& place = slot.AddComponent<UIGoalIconPlace>();
        place._iconPivot = &Part(slot, "Icon", {120, 120}, {0, 15});
        place._countText = &Text(slot, "Count", {170, 50}, {0, -60}, 40);
        // Stays hidden until LevelGoalsPanel gives the slot a goal, so unused slots leave nothing
        // on the plate.
        slot.SetActive(false);
        // Goals are handed out by index, so the order of adding makes them fill the row from the
        // left.
        goals._goalIconPlaces.push_back(&place);
    }
    window._levelGoalsPanel = &goals;
}

// One button of the booster row: its plates, icon, stock and choice marks.
// Its whole square takes the tap. A locked booster is veiled, its padlock
// over the counter's corner; the check of a chosen one takes the counter's place.
UIChooseBoostBtn& AddBoosterButton(GameObject& row, State::BoosterName name, float x) {
    // Marks of 70 centred here reach from 25 to 95, so they stick out 5 beyond the button's half
    // width of 90. The counter, plus, check and padlock all use this corner, which is why they
    // have to replace or cover one another.
    constexpr Vec2 kCorner{60, -60};
    const std::string id = Tovask::Helpers::EnumHelpers::ToLower(name);
    auto& object = Part(row, id, {180, 180}, {x, 0});
    object.AddComponent<Engine::PointerTarget>();
    object.AddComponent<Engine::Button>();
    auto& button = object.AddComponent<UIChooseBoostBtn>();
    button._normalBkgr = &Picture(object, "Normal", "ui/booster_panel", {180, 180}, {});
    button._checkedBkgr = &Picture(object, "Checked", "ui/booster_button_checked", {180, 180}, {});
    // No picture is set yet: the button holds the names of the active and the locked sprite, and
    // the locked one is the active name with a suffix, so both must exist in the art.
    button._boosterIcon = &Picture(object, "Icon", "", {120, 120}, {});
    button._activeSprite = BoosterSprite(name);
    button._disabledSprite = BoosterSprite(name) + "_locked";
    button._counterBg = &Picture(object, "CounterBg", "ui/counter_frame", {70, 70}, kCorner);
    button._countText = &Text(object, "Count", {70, 70}, kCorner, 36, Engine::Color::White());
    button._plus = &Picture(object, "Plus", "ui/badge_plus", {70, 70}, kCorner);
    auto& check = Text(object, "Checkmark", {70, 70}, kCorner, 60, Engine::Color::White());
    check.SetText("\u2714");
    button._checkmark = &check;
    auto& veil = Picture(object, "Inactive", "", {180, 180}, {});
    veil.SetColor({0.22f, 0.22f, 0.26f, 0.6f});
    // The padlock is a child of the veil, so switching the veil on or off takes it along.
    Picture(veil.Object(), "Padlock", "boosters/padlock", {80, 80}, kCorner);
    button._inactiveBkgr = &veil;
    button._timeText = &Text(object, "Time", {180, 40}, {0, -110}, 30);
    auto& free = Picture(object, "Free", "ui/booster_free_plate", {160, 44}, {0, 80});
    // The text hangs on the plate for the same reason: only the plate has to be switched.
    LocalizedText(free.Object(), "FreeText", "windows/start_level/free", {150, 40}, {}, 26, kPanelText);
    button._freePlate = &free.Object();
    // Twice as wide as the button, so a warning reaches over the neighbouring buttons; it is
    // hidden until there is something to say.
    button._message = &Text(object, "Message", {360, 60}, {0, 120}, 30);
    button._message->Object().SetActive(false);
    button._warningTextKey = "level/boosters/locked_warning";
    return button;
}

// The super rocket has no definition (its stock went to the lamp), so it has no button.
void AddBoosters(GameObject& panel, StartLevelWindow& window) {
    auto& row = Part(panel, "Boosters", {800, 220}, {0, -190});
    auto& boosters = row.AddComponent<BoostersSelectPanel>();
    const State::BoosterName names[] = {State::BoosterName::STARTUP_BOMB, State::BoosterName::STARTUP_ROCKET,
                                        State::BoosterName::STARTUP_LAMP};
    // The buttons stand at -200, 0 and 200; at a width of 180 that leaves gaps of 20. A fourth
    // would be centred at 400, the very edge of the row.
    float x = -200;
    for (State::BoosterName name : names) {
        boosters._boosterBtns.push_back({name, &AddBoosterButton(row, name, x)});
        x += 200;
    }
    window._boostersSelectPanel = &boosters;
}

}  // namespace

// Needs a template with a title, a content panel that has an image, and at least one button, which
// becomes the play button.
void SetUpStartLevel(WindowTemplateParts& parts, StartLevelWindow& window) {
    GameObject& panel = *parts.content;
    window.bkgrImage = panel.GetComponent<Engine::Image>();
    window.bkrgSprites = Looks("ui/window_panel");
    // The number takes the title's place; the endless title replaces both.
    parts.title->SetActive(false);
    window.indexLevelTitle = &Text(panel, "LevelTitle", {800, 120}, {0, kTitleY}, 64);
    auto& difficulty = Text(panel, "DifficultyTitle", {800, 70}, {0, kTitleY - 90}, 44, {0.75f, 0.2f, 0.15f, 1});
    window.difficultyLevelTitle = &difficulty.Object().AddComponent<Quenzal::Common::LocaleText>();
    window.infinityModeTitle =
        &LocalizedText(panel, "InfinityTitle", "windows/start_level/infinity", {800, 120}, {0, kTitleY}, 64, kPanelText);
    auto& reward = Part(panel, "Reward", {300, 90}, {0, 20});
    Picture(reward, "Plate", "ui/reward_plate", {300, 90}, {});
    window.rewardPanel = &reward;
    window.rewardValue = &Text(reward, "Value", {300, 90}, {}, 48);
    window.loseLiveImage = &LoseLive(panel);
    AddGoals(panel, window);
    AddBoosters(panel, window);
    AddStartLevelBottomPanel(panel);
    // Must come after AddBoosters, which sets the panel that is dereferenced here.
    AddBoosterLessons(*parts.root, *window._boostersSelectPanel.Get());
    GameObject& play = *parts.buttons.at(0);
    window._okButton = play.GetComponent<Engine::Button>();
    window.playButtonText = ButtonText(play);
    window.bottomBkgrImage = play.GetComponent<Engine::Image>();
    window.bottomBkrgSprites = Looks("ui/button");
    // The close button stays with the controller in this window; only its image is borrowed, so
    // that it can change with the difficulty.
    if (auto* close = parts.root->GetComponent<WindowController>()->HideButton.Get()) {
        window.closeBtnImage = close->Object().GetComponent<Engine::Image>();
        window.closeBtnSprites = Looks("ui/button_close");
    }
}

namespace {

// The template's close button, taken from the controller so that closing
// runs through the window's own choice (the back key presses it); a tap
// beside the panel does nothing.
Engine::Button* TakeCloseButton(WindowTemplateParts& parts) {
    auto& controller = *parts.root->GetComponent<WindowController>();
    // Read before the field is cleared, since the pointer would otherwise be lost. The caller
    // stores it in its window, which binds its own handler to it.
    Engine::Button* close = controller.HideButton.Get();
    controller.HideButton = nullptr;
    controller.BackgroundHide = false;
    controller.CloseButton = close;
    return close;
}

// A copy-ready flying picture, kept hidden on the template.
FlyingIcon& FlyingPicture(GameObject& parent, const std::string& name, const std::string& sprite) {
    auto& image = Picture(parent, name, sprite, {90, 90}, {});
    // Copies start inactive as well, so whoever clones the picture has to switch the copy on, as
    // the win window does with its star.
    image.Object().SetActive(false);
    return image.Object().AddComponent<FlyingIcon>();
}

// A balance counter's label on its plate.
VisualIncText& Counter(GameObject& plate) {
    // The label covers -30 to 130 on a plate of half width 130, which leaves the left side free
    // for the icon at -120 to -40.
    auto& label = Text(plate, "Value", {160, 90}, {50, 0}, 48);
    auto& counter = label.Object().AddComponent<VisualIncText>();
    counter.valueText = &label;
    return counter;
}

// The piggy bank the won gold flies into: eight coins resting before the
// pot, its lid, and the plate with the bank's total.
PiggyBankAnim& PiggyBank(GameObject& panel) {
    auto& bank = Part(panel, "PiggyBank", {700, 420}, {0, -60});
    auto& anim = bank.AddComponent<PiggyBankAnim>();
    anim.CoinsBack = &Picture(bank, "CoinsBack", "ui/coins_back_plate", {420, 110}, {-120, -130});
    constexpr int kCoins = 8;
    for (int i = 0; i < kCoins; ++i) {
        // Centres run from -260 to 20 in steps of 40, so coins 70 wide overlap by 30. Their middle
        // is -120, the centre of the plate behind them; changing the count or the step means
        // moving that plate and the shade too.
        const Vec2 at{-260.f + 40.f * i, -130};
        anim.InitCoins.push_back(&Picture(bank, "Coin" + std::to_string(i), "ui/gold_coin", {70, 70}, at));
        // Each resting coin has a flying twin at the same place and the same index, so the two
        // lists must stay in step.
        auto& flying = FlyingPicture(bank, "FlyingCoin" + std::to_string(i), "ui/gold_coin");
        flying.Object().GetComponent<Engine::RectTransform>()->SetAnchoredPosition(at);
        anim.Coins.push_back(&flying);
    }
    // Same size and place as the back plate but added after the coins, which puts the coins
    // between the two.
    anim.CoinsShade = &Picture(bank, "CoinsShade", "ui/coins_shade", {420, 110}, {-120, -130});
    auto& pot = Picture(bank, "Pot", "ui/piggy_bank", {260, 220}, {200, 0});
    // A child of the pot, so it moves with it: 90 above the centre is 20 below the top edge of the
    // 220 high picture. The miss target belongs to the bank instead and lies up and to the right
    // of the pot.
    anim.targetPot = &Part(pot.Object(), "PotTarget", {10, 10}, {0, 90});
    anim.cap = &Picture(pot.Object(), "Lid", "ui/piggy_lid", {180, 50}, {0, 120}).Object();
    anim.targetMiss = &Part(bank, "MissTarget", {10, 10}, {340, 200});
    auto& plate = Picture(bank, "TotalPlate", "ui/piggy_total_plate", {260, 80}, {200, -150});
    anim.plashka = &plate.Object().AddComponent<Engine::CanvasGroup>();
    anim.totalValue = &Text(plate.Object(), "Total", {240, 80}, {}, 44);
    anim.rewardValue = &Text(bank, "Reward", {240, 80}, {-120, -40}, 48);
    // Hidden separately from the panel around it, so the win window has to switch on both before
    // the coins can be seen.
    bank.SetActive(false);
    return anim;
}

// The piggy bank dropping in over a dimming of the window's panel: in
// place before its first coin leaves (1 s in), out after its last coin has
// landed (4.7 s in when the bank is full).
SkipablePanelAnim& PiggyBankPanel(GameObject& panel) {
    auto& object = Part(panel, "PiggyBankPanel", {}, {});
    // The part is created without a size and gets its extent from stretching over its parent, as
    // the dimming does inside it.
    Stretch(object);
    auto& dimming = Picture(object, "Vorlisk", "", {}, {});
    Stretch(dimming.Object());
    dimming.SetColor({0, 0, 0, 0.6f});
    auto& drop = object.AddComponent<SkipablePanelAnim>();
    drop._appearDelay = 0;
    // With no delay before it, the drop is finished at 0.8 s, ahead of the first coin at 1 s.
    // These times are tied to the coin animation, so a slower drop or a shorter stay has to be
    // checked against it.
    drop._appearDuration = 0.8f;
    drop._hideDelay = 4;
    drop._vorlisk = &dimming;
    drop._content = &PiggyBank(object).Object();
    object.SetActive(false);
    return drop;
}

// The collect widget over the template's "continue", "claim" and "watch"
// buttons: the standard get button in the middle, the pair either side of
// it, within the panel.
Rewards::GetAndX2Button& GreenButton(GameObject& panel, const std::vector<GameObject*>& buttons) {
    // Stretched over the panel so that positions inside it mean the same as on the panel, which
    // lets the buttons change parent and keep their height.
    auto& widget = Part(panel, "GreenButton", {}, {});
    Stretch(widget);
    // One group above all three buttons lets the widget treat them together.
    widget.AddComponent<Engine::CanvasGroup>();
    auto& green = widget.AddComponent<Rewards::GetAndX2Button>();
    for (GameObject* button : buttons) button->SetParent(&widget, false);
    constexpr float kPairX = 200;
    auto* standard = buttons.at(0)->GetComponent<Engine::RectTransform>();
    // The height of the standard button is given to the pair too, so all three stand on one line
    // whatever row the template gave them.
    const float y = standard->AnchoredPosition().y;
    standard->SetAnchoredPosition({0, y});
    buttons.at(1)->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({-kPairX, y});
    buttons.at(2)->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({kPairX, y});
    // The index decides the role: 0 is the single collect button, 1 collects beside the video
    // offer and 2 starts the video.
    green.standartGetButgton = buttons.at(0)->GetComponent<Engine::Button>();
    green.getButton = buttons.at(1)->GetComponent<Engine::Button>();
    green.x2Button = buttons.at(2)->GetComponent<Engine::Button>();
    return green;
}

}  // namespace

void SetUpLevelWin(WindowTemplateParts& parts, LevelWinWindow& window) {
    GameObject& panel = *parts.content;
    auto& controller = *parts.root->GetComponent<WindowController>();
    // A tap beside the panel must not close this window, because the way back to the map runs
    // through collecting.
    controller.BackgroundHide = false;
    // The animator sits on the root, above everything it may move; the window drives it by the
    // names animateContent, showRepeatableReward and hideStar.
    window.animatorController = &parts.root->AddComponent<Engine::Animator>();
    auto& stars = Part(panel, "Stars", {260, 90}, {-200, 330});
    Picture(stars, "Icon", "ui/star", {80, 80}, {-80, 0});
    window.starsPanel = &stars.AddComponent<StarsPanel>();
    window.userStarsBalance = &Counter(stars);
    auto& gold = Part(panel, "Gold", {260, 90}, {200, 330});
    Picture(gold, "Icon", "ui/gold_coin", {80, 80}, {-80, 0});
    window.userGoldBalance = &Counter(gold);
    window.mainStarTransform = &Picture(panel, "MainStar", "ui/star", {260, 260}, {0, 90}).Object();
    auto& reward = Part(panel, "GoldReward", {300, 100}, {0, -150});
    // One object serves as the part to hide and as the start of the coin flight. Hiding it for a
    // win without gold takes the coin, the number and the particles along.
    window.goldImage = &reward;
    Picture(reward, "Coin", "ui/gold_coin", {90, 90}, {-90, 0});
    window.goldTransform = &reward;
    window.goldCountText = &Text(reward, "Value", {200, 100}, {50, 0}, 56);
    window.doubleGoldParticles = &Part(reward, "DoubleGoldParticles", {}, {}).AddComponent<Engine::ParticleSystem>();
    // The models for the flights are hidden children of the panel and are never flown themselves;
    // the window works with copies.
    window._flyingStarPrebab = &FlyingPicture(panel, "FlyingStar", "ui/star");
    window._flyingGoldPrebab = &FlyingPicture(panel, "FlyingCoin", "ui/gold_coin");
    window.greenButton = &GreenButton(panel, parts.buttons);
    // Added after the other contents of the panel, which its dimming is meant to cover.
    window.piggyBankPanel = &PiggyBankPanel(panel);
    // Works only once PiggyBankPanel has stored the bank as its content, so these two lines cannot
    // change places.
    window.piggyBankAnim = window.piggyBankPanel->_content->GetComponent<PiggyBankAnim>();
}

void SetUpLevelAddMoves(WindowTemplateParts& parts, LevelAddMovesWindow& window) {
    GameObject& panel = *parts.content;
    window.closeButton = TakeCloseButton(parts);
    LocalizedText(panel, "Moves", "windows/level_add_moves/moves", {500, 90}, {0, 330}, 56, kPanelText);
    window.addItemsImage = &Picture(panel, "Bonus", "", {300, 120}, {0, 220});
    // The bonus pictures differ in shape, so each is fitted into the 300 by 120 box without being
    // stretched.
    window.addItemsImage->SetPreserveAspect(true);
    window.itemsImages = {"", "boosters/bomb_and_rocket_h", "boosters/lamp"};
    auto& goals = Part(panel, "Goals", {800, 200}, {0, 40});
    for (int i = 0; i < 4; ++i) {
        // Uses the same spacing as the goals of the start window, with centres from -285 to 285,
        // so a goal keeps its place across from one window to the other.
        auto& cell = Part(goals, "Goal" + std::to_string(i), {170, 170}, {(i - 1.5f) * 190, 0});
        auto& goal = cell.AddComponent<GoalLoseWindow>();
        goal.iconPivot = &Part(cell, "Icon", {120, 120}, {0, 15});
        goal.checkMark = &Picture(cell, "Check", "ui/checkmark_button", {70, 70}, {50, -50}).Object();
        goal.countText = &Text(cell, "Count", {170, 50}, {0, -60}, 40);
        cell.SetActive(false);
        window.goalsImages.push_back(&goal);
    }
    auto& miss = Part(panel, "MissBonuses", {800, 260}, {0, -160});
    Picture(miss, "Plate", "ui/miss_plate", {800, 260}, {});
    LocalizedText(miss, "Title", "level/miss_bonuses/title", {760, 70}, {0, 80}, 40, kPanelText);
    auto& missed = miss.AddComponent<MissBonusesPanel>();
    auto& icons = Part(miss, "Icons", {760, 150}, {0, -30});
    missed.iconsParent = &icons;
    missed.streakIcon = &Picture(icons, "Streak", "", {130, 130}, {-300, 0});
    missed.streakSprites = {"", "ui/win_streak_1", "ui/win_streak_2", "ui/win_streak_3"};
    // One table serves the three daily icons and the task panel, so an item looks the same in
    // both.
    const auto dailyItems = DailyItemIconsConfig();
    for (int i = 0; i < 3; ++i) {
        // Centres are -120, 50 and 220. The first icon begins at -175, clear of the streak
        // picture, which ends at -235.
        auto& icon = Picture(icons, "Daily" + std::to_string(i), "", {110, 110}, {-120.f + i * 170, 10});
        missed.dailyIcons.push_back({&icon, &Text(icon.Object(), "Count", {110, 40}, {0, -70}, 32), dailyItems});
    }
    // Takes exactly the area of the icons above, so the two are alternatives; this one starts
    // hidden.
    auto& almost = Part(miss, "AlmostCompletedTask", {760, 150}, {0, -30});
    auto& task = almost.AddComponent<MissDailyTaskPanel>();
    task.dailyItemIcons = dailyItems;
    task.rewardIcons = MakeRewardIconsConfig();
    task.dailyItemImage = &Picture(almost, "Item", "", {110, 110}, {-200, 10});
    task.progress = &Text(almost, "Progress", {200, 50}, {-200, -65}, 34);
    task.rewardImage = &Picture(almost, "Reward", "", {110, 110}, {150, 10});
    task.count = &Text(almost, "Count", {200, 50}, {150, -65}, 34);
    almost.SetActive(false);
    missed.almostCompletedTask = &task;
    // Hides the whole strip. The task panel inside has its own switch, so showing the strip does
    // not bring it up.
    miss.SetActive(false);
    window.missBonusesPanel = &missed;
    GameObject& buy = *parts.buttons.at(0);
    window.buyButton = buy.GetComponent<Engine::Button>();
    // Hangs on the button, so the price moves and hides together with it.
    window.priceText = &Text(buy, "Price", {200, 50}, {0, -95}, 36);
    window.videoButton = parts.buttons.at(1)->GetComponent<Engine::Button>();
}

void SetUpLevelLastLive(WindowTemplateParts& parts, LevelLastLiveWindow& window) {
    GameObject& panel = *parts.content;
    window.closeButton = TakeCloseButton(parts);
    LocalizedText(panel, "Message", "windows/level_last_live/message", {800, 90}, {0, 300}, 44, kPanelText);
    window.icon = &Picture(panel, "Booster", "", {220, 220}, {0, 80});
    auto& description = Text(panel, "Description", {800, 120}, {0, -120}, 40);
    // Gets no key here: the window sets one for the chosen booster each time it is shown, just as
    // it sets the picture above.
    window.useDescription = &description.Object().AddComponent<Quenzal::Common::LocaleText>();
    window.mainButton = parts.buttons.at(0)->GetComponent<Engine::Button>();
}

void SetUpBuyLives(WindowTemplateParts& parts, BuyLivesWindow& window) {
    GameObject& panel = *parts.content;
    LocalizedText(panel, "Message", "windows/buy_lives/message", {800, 160}, {0, 200}, 44, kPanelText);
    Picture(panel, "Heart", "ui/heart", {200, 200}, {0, 20});
    GameObject& buy = *parts.buttons.at(0);
    // The first button buys and the second gives the reward. Closing is left to the controller, as
    // this window takes no close button of its own.
    window.buyButton = buy.GetComponent<Engine::Button>();
    window.priceText = &Text(buy, "Price", {200, 50}, {0, -95}, 36);
    window.rewardButton = parts.buttons.at(1)->GetComponent<Engine::Button>();
}

void SetUpLevelBuyBoosters(WindowTemplateParts& parts, LevelBuyBoostersWindow& window) {
    GameObject& panel = *parts.content;
    window.exitButton = TakeCloseButton(parts);
    window.title = &Text(panel, "BoosterTitle", {800, 80}, {0, 320}, 52);
    window.image = &Picture(panel, "Booster", "", {240, 240}, {0, 140});
    // Laid over the lower right corner of the picture: the picture ends at 120 across and 20 down,
    // the counter begins at 50 and reaches up to 75.
    window.counter = &Text(panel, "Counter", {200, 70}, {150, 40}, 52);
    window.descr = &Text(panel, "Description", {800, 160}, {0, -100}, 40);
    GameObject& buy = *parts.buttons.at(0);
    window.buyButton = buy.GetComponent<Engine::Button>();
    window.price = &Text(buy, "Price", {200, 50}, {0, -95}, 36);
    // Goes through the whole enum, not just the start-up boosters, so a new entry gets its picture
    // setting without a change here.
    for (const auto& entry : QuenzalEnumEntries(State::BoosterName{}))
        window.imageSettings.push_back({entry.value, BoosterSprite(entry.value)});
}

void SetUpLevelSettings(WindowTemplateParts& parts, LevelSettingsWindow& window) {
    // Leaving comes first and the about window second; swapping the template's buttons would swap
    // what they do.
    window.leaveButton = parts.buttons.at(0)->GetComponent<Engine::Button>();
    window.aboutButton = parts.buttons.at(1)->GetComponent<Engine::Button>();
}

void SetUpLevelLeave(WindowTemplateParts& parts, LevelLeaveWindow& window) {
    // Begins with the message about losing a life, but Show picks the key again before the player
    // reads it.
    auto& message = LocalizedText(*parts.content, "Message", LevelLeaveWindow::MESSAGE_KEY, {800, 240}, {0, 80}, 44,
                                  kPanelText);
    window.message = message.GetComponent<Quenzal::Common::LocaleText>();
    window.okButton = parts.buttons.at(0)->GetComponent<Engine::Button>();
}

}  // namespace Velmoran::Game::UI
