/*
 * Turns a reward or a pack into a timed opening and, for the OpenGift calls, pays it first. The
 * items configured for the gift are kept in rewardedItems_; paying, laying out the row and the
 * final flight all walk that list, so it must be filled before them. Open then builds one sequence
 * from the box's flight, the row, the text and the box's fade. Collecting comes last and works
 * once per gift, as isRewarded_ is not set back. The hold in held_ passes from the payment to the
 * flights.
 */
#include "windows/GiftRewardWindow.h"

#include <string>
#include <stdexcept>

#include "platform/render/Screen.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/RectTransform.h"
#include "presentation/helpers/AnimHelper.h"
#include "presentation/helpers/TweenHelper.h"
#include "core/logging/Log.h"

using Quenzal::Common::TweenHelper;
using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;
using Velmoran::Game::Rewards::RewardItem;

namespace {

constexpr float kFlightSeconds = 1;
constexpr float kExtrasFadeSeconds = 0.3f;
constexpr float kShakeAt = 1.05f;
constexpr float kShakeSeconds = 0.25f;
constexpr float kOpenAt = 1.25f;
constexpr float kGetTextSeconds = 0.5f;
constexpr float kSpreadSeconds = 0.5f;
constexpr float kSettleSeconds = 0.25f;

Engine::TweenHandle Eased(Engine::TweenHandle tween, Engine::Ease ease) {
    tween->SetEase(ease);
    return tween;
}

}  // namespace

// Points a copy's references at its own parts, so a reference added to the template has to be
// listed here too. rewardedItems_, held_ and seq_ are left out because they are filled only when a
// gift opens.
void GiftRewardWindow::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(giftImage, swapImage, rewardsLayout, getText, startParticles, splodeParticles, textGlow, mainButton,
              rewardBackground, extraGiftImage, extraGiftText, rewardsItems);
}

void GiftRewardWindow::OnBegin() {
    if (auto* banner = rewardBackground.Get()) banner->Show();
}

void GiftRewardWindow::OnRemoved() { seq_ = TweenHelper::ResetSequence(seq_, false); }

void GiftRewardWindow::OpenGift(const Velmoran::State::RewardPackItemInfo& pack, const std::string& source) {
    ConfigureRewards(pack, source);
    PayItems();
    Open(static_cast<int>(pack.Rewards.size()));
}

GiftRewardWindow* GiftRewardWindow::Spawn(const GiftRewardWindow* original, Engine::GameObject* parent,
                                          std::string_view owner, std::function<void()> onCollect) {
    // Without a template both pointers stay null, so the one test below covers no template, a
    // template without this component and one without a button.
    auto copy = original ? Engine::Instantiate(original->Object(), parent) : nullptr;
    auto* gift = copy ? copy->GetComponent<GiftRewardWindow>() : nullptr;
    if (gift == nullptr || gift->MainButton() == nullptr) {
        if (copy) Engine::Destroy(*copy);
        Log::TraceErrorFormat(LogTag::UI, "{0} has no gift to show its reward in", owner);
        return nullptr;
    }
    copy->SetActive(true);
    gift->MainButton()->AddListener(std::move(onCollect));
    return gift;
}

void GiftRewardWindow::ShowPaidGift(const Velmoran::State::RewardPackItemInfo& pack, const std::string& source,
                                    Velmoran::State::RewardHold held) {
    // The caller's hold takes the place of the one PayItems would make, and the flights let it go
    // in the same way.
    held_ = std::make_shared<Velmoran::State::RewardHold>(std::move(held));
    ConfigureRewards(pack, source);
    Open(static_cast<int>(pack.Rewards.size()));
}

// An empty pack skips the check, where size() - 1 would wrap to a huge index, and opens an empty
// row. Three rewards are checked as index 2, which needs at least three items.
void GiftRewardWindow::ConfigureRewards(const Velmoran::State::RewardPackItemInfo& pack, const std::string& source) {
    // Checked before the first item, so a gift too small pays nothing.
    if (!pack.Rewards.empty()) CheckItem(pack.Rewards.size() - 1);
    // Cleared only after the check, so a throw leaves the earlier list whole.
    rewardedItems_.clear();
    for (std::size_t i = 0; i < pack.Rewards.size(); ++i)
        ConfigureReward(i, pack.Rewards[i].RewardType, pack.Rewards[i].Count, source);
}

void GiftRewardWindow::OpenGift(const Velmoran::State::SingleRewardItemInfo& reward, const std::string& source) {
    OpenGift(reward.RewardType, reward.Count, source);
}

void GiftRewardWindow::OpenGift(RewardType rewardType, int count, const std::string& source) {
    rewardedItems_.clear();
    ConfigureReward(0, rewardType, count, source);
    PayItems();
    Open(1);
}

void GiftRewardWindow::CheckItem(std::size_t index) const {
    if (index >= rewardsItems.size())
        throw std::out_of_range("Can't CongirureReward #" + std::to_string(index) + " only " +
                                std::to_string(rewardsItems.size()) + " available");
}

// Puts one reward into its slot and lists it. Slots this gift does not use stay out of
// rewardedItems_ and so are neither paid nor placed.
void GiftRewardWindow::ConfigureReward(std::size_t index, RewardType type, int count, const std::string& source) {
    CheckItem(index);
    auto* item = rewardsItems[index].Get();
    if (!item) return;
    item->Object().SetActive(true);
    item->Init(type, count, source);
    rewardedItems_.push_back(item);
}

void GiftRewardWindow::PayItems() {
    // Collecting has to start before the first GetReward and stop after the last, so the hold
    // covers this gift's payments and none made later.
    held_ = std::make_shared<Velmoran::State::RewardHold>(Velmoran::State::RewardHold::Collect());
    for (auto& item : rewardedItems_)
        if (auto* reward = item.Get()) reward->GetReward(false);
    held_->StopCollecting();
}

void GiftRewardWindow::Open(int count) {
    Object().SetActive(true);
    if (auto* row = rewardsLayout.Get()) row->SetActive(false);
    if (auto* particles = startParticles.Get()) {
        if (auto* gift = giftImage.Get()) particles->Object().SetPosition(gift->Object().Position());
        particles->Play();
    }
    seq_ = TweenHelper::ResetSequence(seq_, false);
    seq_ = TweenHelper::CreateSequence(this);
    // The order matters, because AddRow appends at the sequence's end: 1.3 after the box's flight,
    // 0 without a box. The text and the fade are inserted afterwards; put in earlier, the fade's
    // end at 1.55 would push the row back to that time.
    if (giftImage) AddGiftFlight();
    AddRow(count);
    if (auto* text = getText.Get()) seq_->Insert(kOpenAt, Engine::Tweens::Fade(*text, 1, kGetTextSeconds));
    if (giftImage) AddGiftFade();
}

void GiftRewardWindow::AddGiftFlight() {
    auto& gift = giftImage->Object();
    const Engine::Vec3 start = gift.Position();
    const Engine::Vec3 end{static_cast<float>(Engine::Screen::Width() / 2),
                           static_cast<float>(Engine::Screen::Height() / 2), 0};
    const auto linear = [](float t) { return t; };
    auto spiral = Tovask::Helpers::AnimHelper::SpiralPath(start, end, SPIRAL_POINTS, linear, linear, 2, false);
    // The offsets are from the centre, not from the previous point: 10 to the right, 20 to the
    // left, 30 to the right, then back where the shake began.
    std::vector<Engine::Vec3> shake{end, end + Engine::Vec3{10, 0, 0}, end + Engine::Vec3{-20, 0, 0},
                                    end + Engine::Vec3{30, 0, 0}, end};
    gift.SetActive(true);
    gift.SetPosition(start);
    gift.SetLocalScale({START_SCALE, START_SCALE, START_SCALE});
    seq_->Append(Eased(Engine::Tweens::Path(gift, std::move(spiral), kFlightSeconds, Engine::PathType::Linear, 10),
                       Engine::Ease::OutSine));
    seq_->Insert(0, Eased(Engine::Tweens::Scale(gift, 1, kFlightSeconds), Engine::Ease::OutBack));
    for (auto& image : extraGiftImage)
        if (auto* extra = image.Get())
            seq_->Insert(0, Eased(Engine::Tweens::Fade(*extra, 1, kExtrasFadeSeconds), Engine::Ease::InSine));
    for (auto& text : extraGiftText)
        if (auto* extra = text.Get())
            seq_->Insert(0, Eased(Engine::Tweens::Fade(*extra, 1, kExtrasFadeSeconds), Engine::Ease::InSine));
    // A rest of 0.05 s makes the appended shake start at kShakeAt, together with the shrink
    // inserted there.
    seq_->AppendInterval(kShakeAt - kFlightSeconds);
    seq_->Append(Eased(Engine::Tweens::Path(gift, std::move(shake), kShakeSeconds, Engine::PathType::Linear, 10),
                       Engine::Ease::InOutSine));
    seq_->Insert(kShakeAt, Eased(Engine::Tweens::Scale(gift, 0.5f, kShakeSeconds), Engine::Ease::InOutSine));
}

void GiftRewardWindow::AddRow(int count) {
    // Three rewards make the row 3 * 65 + 390 = 585 wide. With spacing -585 and items 100 wide,
    // their centres begin at 485, 0 and -485, in reverse order. They cross as the spacing runs to
    // 0, reach -100, 0 and 100, and draw in to -70, 0 and 70 at the final -30. A single item stays
    // in the centre throughout.
    const float width = count * 65.0f + 390;
    // These steps run later, so they reach the gift through a Ref and do nothing once it is gone.
    Engine::Ref<GiftRewardWindow> self(this);
    seq_->AppendCallback([self, width] {
        auto* gift = self.Get();
        if (!gift) return;
        // Placed before the row is shown, so the items don't appear at their old spots first.
        gift->SetSpacing(-width);
        if (auto* row = gift->rewardsLayout.Get()) {
            row->SetActive(true);
            if (auto* rect = row->GetComponent<Engine::RectTransform>()) rect->SetSizeDelta({width, ROW_HEIGHT});
        }
        for (auto* particles : {gift->splodeParticles.Get(), gift->textGlow.Get()})
            if (particles) particles->Play();
    });
    const auto get = [self] {
        auto* gift = self.Get();
        return gift ? gift->spacing_ : 0.0f;
    };
    const auto set = [self](float spacing) {
        if (auto* gift = self.Get()) gift->SetSpacing(spacing);
    };
    auto spread = Engine::Tweens::To<float>(get, set, 0, kSpreadSeconds);
    spread->SetEase(Engine::Ease::InOutSine);
    seq_->Append(spread);
    auto settle = Engine::Tweens::To<float>(get, set, count * -10.0f, kSettleSeconds);
    settle->SetEase(Engine::Ease::InOutSine);
    seq_->Append(settle);
}

void GiftRewardWindow::AddGiftFade() {
    auto& gift = *giftImage;
    seq_->Insert(kOpenAt, Eased(Engine::Tweens::Fade(gift, 0, kExtrasFadeSeconds), Engine::Ease::InSine));
    // With a swap image the two pictures cross-fade; without one the box swells as it fades.
    if (auto* swap = swapImage.Get())
        seq_->Insert(kOpenAt, Eased(Engine::Tweens::Fade(*swap, 1, kExtrasFadeSeconds), Engine::Ease::InSine));
    else
        seq_->Insert(kOpenAt,
                     Eased(Engine::Tweens::Scale(gift.Object(), 1.5f, kShakeSeconds), Engine::Ease::InOutSine));
    for (auto& image : extraGiftImage)
        if (auto* extra = image.Get())
            seq_->Insert(kOpenAt, Eased(Engine::Tweens::Fade(*extra, 0, kExtrasFadeSeconds), Engine::Ease::InSine));
    for (auto& text : extraGiftText)
        if (auto* extra = text.Get())
            seq_->Insert(kOpenAt, Eased(Engine::Tweens::Fade(*extra, 0, kExtrasFadeSeconds), Engine::Ease::InSine));
}

void GiftRewardWindow::SetSpacing(float spacing) {
    spacing_ = spacing;
    PlaceItems();
}

// The row's items side by side from its centre, `spacing_` apart.
void GiftRewardWindow::PlaceItems() {
    std::vector<Engine::RectTransform*> rects;
    for (auto& item : rewardedItems_)
        if (auto* reward = item.Get())
            if (auto* rect = reward->Object().GetComponent<Engine::RectTransform>()) rects.push_back(rect);
    // There is one gap fewer than items. The count becomes a float before 1 is taken off, so an
    // empty list gives -1 instead of a wrapped size, and nothing is placed.
    float total = spacing_ * (static_cast<float>(rects.size()) - 1);
    for (auto* rect : rects) total += rect->SizeDelta().x;
    float x = -total / 2;
    for (auto* rect : rects) {
        const float w = rect->SizeDelta().x;
        // The running x is an item's left edge, so half its width is added to reach its middle.
        rect->SetAnchoredPosition({x + w / 2, rect->AnchoredPosition().y});
        x += w + spacing_;
    }
}

void GiftRewardWindow::DisableGiftWindowAndGetRewards() {
    // A second call would start the flights again.
    if (isRewarded_) return;
    isRewarded_ = true;
    Engine::Ref<GiftRewardWindow> self(this);
    if (auto* banner = rewardBackground.Get())
        banner->Hide([self] {
            if (auto* gift = self.Get()) Engine::Destroy(gift->Object());
        });
    // The flights keep the hold: the first to land releases it, and with no
    // flight at all it goes as this step ends.
    const std::shared_ptr<Velmoran::State::RewardHold> held = std::move(held_);
    // Each flight gets a copy of this callback, and the copies share one hold. The hold is null
    // when the gift is collected without having been opened.
    const auto landed = [held] {
        if (held) held->Release();
    };
    for (auto& item : rewardedItems_)
        if (auto* reward = item.Get()) reward->FlyRewards(landed);
}
