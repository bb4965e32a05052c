/*
 * Gives the offer tests a complete small game: fixed definitions, a save written to order, and
 * recorders bound in place of the offers' windows and analytics. A test calls StartWith to write
 * the save and boot the game, then buys with Buy or runs a map step with RunStep. The step's waits
 * poll flags in the windows recorder, so a test ends a wait by changing a flag and letting a frame
 * pass. The numbers in the definitions are the ones the tests' expected gold and hours are worked
 * out from.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "state/balance/BalanceController.h"
#include "state/links/IAnalytics.h"
#include "state/links/IOfferWindows.h"
#include "tests/state/purchases/PurchasesTest.h"

// The offers in the whole game state with the local store and five lives: three sale
// offers, the daily offer with three packs and the triple offer, shown once
// level "a" is completed (the sale offers and the triple offer's show
// condition) or level "b" (the triple offer's force condition); and a
// recorder of the offers' windows.
namespace StoryTesting {

struct OfferWindowsRecorder : Velmoran::State::IOfferWindows {
    // A wait that lasts as long as the flag it refers to is true. It keeps a reference, not a
    // copy, so a later change of the flag is seen at the next poll, and the recorder has to
    // outlive the wait.
    struct Hidden : Engine::CustomWait {
        explicit Hidden(const bool& open) : open_(open) {}
        bool KeepWaiting() override { return open_; }
        const bool& open_;
    };
    // Any of the three flags counts as an open window; busy lets a test claim one that is neither
    // the sale nor the triple offer.
    bool HasWindows() const override { return busy || trippleOpen || saleOpen; }
    std::shared_ptr<Engine::CustomWait> ShowSaleOffer(const Velmoran::State::OfferInfo& offer,
                                                      std::function<void()> onClose) override {
        sales.push_back(offer.Id);
        // Kept rather than called, so the sale stays open until the test chooses CloseSale, which
        // runs it, or DropSale, which discards it.
        saleClose = std::move(onClose);
        saleOpen = true;
        return std::make_shared<Hidden>(saleOpen);
    }
    void ShowTrippleOffer() override {
        // Counted as well as flagged, so a test can tell a new opening from a window that was
        // already open by comparing the count before and after a step.
        ++tripples;
        trippleOpen = true;
    }
    std::shared_ptr<Engine::CustomWait> WaitUntilTrippleOfferHidden() override {
        return std::make_shared<Hidden>(trippleOpen);
    }
    // Needs a sale shown before it, since calling an empty std::function throws. The flag falls
    // first, so the callback already finds the sale closed, and the exchange empties the member
    // before the call, so a callback that shows another sale does not have its new one wiped.
    void CloseSale() {
        saleOpen = false;
        std::exchange(saleClose, {})();
    }
    // The sale window's request came to nothing: its wait ends, unclosed.
    void DropSale() {
        saleOpen = false;
        saleClose = {};
    }

    std::vector<std::string> sales;
    std::function<void()> saleClose;
    bool saleOpen = false;
    int tripples = 0;
    bool trippleOpen = false;
    bool busy = false;
};

// The sale offers' analytics: "start", "end" or "buy", then the offer's id.
struct OfferAnalyticsRecorder : Velmoran::State::IAnalytics {
    // Ignored so that the list holds the offers' events alone and can be compared whole.
    void GoldFlow(int, std::string_view) override {}
    void OfferStart(std::string_view offerId) override { events.push_back("start " + std::string(offerId)); }
    void OfferEnd(std::string_view offerId) override { events.push_back("end " + std::string(offerId)); }
    void OfferBuy(std::string_view offerId) override { events.push_back("buy " + std::string(offerId)); }

    std::vector<std::string> events;
};

// Sale offer timers are in hours: 24 active plus 48 of interval puts the next offer 72 hours after
// the start. The triple offer's are in milliseconds: 172800000 is 48 hours and 21600000 is 6
// hours. The third sale offer has no accessibility rule, and the paid triple products have empty
// packs, so their gold comes from the elements alone.
inline const char* kOfferDefs = R"(
    <common max_lives="5"><restore_live_time time="1800000"/><level_rewards/>
      <fortune_wheel/><win_streak/><welcome_back/><difficulty_adjustment/><piggy_bank/></common>
    <levels><level id="a" difficulty_level="0"/><level id="b" difficulty_level="0"/></levels>
    <maps><map id="m"><zones><zone id="z"><level id="a"/><level id="b"/></zone></zones></map></maps>
    <purchases>
      <purchase id="offer_01" type="Consumable" price="$2.99"><rewards><reward reward_type="CURRENCY" count="2000"/></rewards></purchase>
      <purchase id="offer_02" type="Consumable" price="$3.99"><rewards><reward reward_type="CURRENCY" count="3000"/></rewards></purchase>
      <purchase id="offer_03" type="Consumable" price="$1.99"><rewards/></purchase>
      <purchase id="daily" type="Consumable" price="$0.99"><rewards><reward reward_type="CURRENCY" count="5"/></rewards></purchase>
      <purchase id="tripple_paid_0" type="Consumable" price="$1.99"><rewards/></purchase>
      <purchase id="tripple_paid_1" type="Consumable" price="$2.99"><rewards/></purchase>
    </purchases>
    <offers>
      <offer id="special_offer_01" purchase_id="offer_01" discount_value="50" next_on_buy="special_offer_02" next_on_fail="special_offer_03" active_timer="24">
        <show_condition is_register_shortage_gold="true" is_register_level_lose="true" min_gold_value="150" interval_timer="48">
          <accesibility_conditions><level_condition id="a" state="COMPLETED"/></accesibility_conditions></show_condition></offer>
      <offer id="special_offer_02" purchase_id="offer_02" discount_value="60" next_on_buy="special_offer_01" next_on_fail="special_offer_01" active_timer="24">
        <show_condition min_gold_value="0" interval_timer="48">
          <accesibility_conditions><level_condition id="a" state="COMPLETED"/></accesibility_conditions></show_condition></offer>
      <offer id="special_offer_03" purchase_id="offer_03" next_on_buy="special_offer_01" next_on_fail="special_offer_01" active_timer="24">
        <show_condition/></offer>
    </offers>
    <daily_offer purchase_id="daily"><rewards_packs>
      <rewards><reward reward_type="CURRENCY" count="100"/></rewards>
      <rewards><reward reward_type="CURRENCY" count="200"/></rewards>
      <rewards><reward reward_type="CURRENCY" count="300"/></rewards>
    </rewards_packs></daily_offer>
    <tripple_offer>
      <force_show_interval time="172800000"/><duration_interval time="21600000"/>
      <show_condition><level_condition id="a" state="COMPLETED"/></show_condition>
      <show_force_condition><level_condition id="b" state="COMPLETED"/></show_force_condition>
      <element id="free_0" is_free="true"><rewards><reward reward_type="CURRENCY" count="50"/></rewards></element>
      <element id="paid_0" old_price="$2.99" purchase_id="tripple_paid_0"><rewards><reward reward_type="CURRENCY" count="600"/></rewards></element>
      <element id="paid_1" old_price="$5.99" purchase_id="tripple_paid_1"><rewards><reward reward_type="CURRENCY" count="1500"/></rewards></element>
      <main_reward><reward reward_type="STARTUP_BOMB" count="2"/></main_reward>
    </tripple_offer>)";

class OffersTest : public PurchasesTest {
protected:
    // The definitions are chosen here, before a test body can start a game with them. The two log
    // tags cover the errors about broken purchase and state values that tests count.
    OffersTest() {
        UseDefs(kOfferDefs);
        Quenzal::Utils::Log::SetActiveTags({Quenzal::Utils::LogTag::Purchase, Quenzal::Utils::LogTag::State});
    }

    // A save with the levels' states, the gold and the controllers' elements.
    void StartWith(const char* stateOfA, const char* stateOfB, int gold, const std::string& elements = "",
                   int lives = 5) {
        // The old game goes before its save is replaced, and Restart then reads the new file. Of
        // the recorder only trippleOpen and saleClose are reset, the latter because it was handed
        // over by the game just destroyed; a test that starts several games clears the other
        // fields itself. The gold goes into hardCurrency, and elements is pasted in as raw XML
        // beside the balance and lives.
        Container::Destroy();
        offerWindows.trippleOpen = false;
        offerWindows.saleClose = {};
        WriteFile("save.xml",
                  OldSave(3140000, std::string(R"(<progress><levels_progress id="a" state=")") + stateOfA +
                                       R"(" play_attempts="1"/><levels_progress id="b" state=")" + stateOfB +
                                       R"(" play_attempts="1"/><player_progress current_map_id="m"/></progress>)" +
                                       "<balance start_balance_applied=\"True\" softCurrency=\"0\" hardCurrency=\"" +
                                       std::to_string(gold) + "\"/><lives lives=\"" + std::to_string(lives) +
                                       "\"/>" + elements));
        Restart();
    }

    // Writes a moment as the Unix timestamp text that a save's start_time attribute holds.
    static std::string NowTextAt(const DateTime& time) {
        return std::to_string(Quenzal::Utils::TimeUtils::ConvertToUnixTimestamp(time));
    }

    // Buys through the store, which says yes.
    void Buy(const std::string& product) {
        // The outcome is scripted before the purchase starts. The flag is captured by reference
        // and checked at once, so the callback has to come before StartPurchase returns.
        Store().Script(Engine::LocalStore::Outcome::Succeed);
        bool started = false;
        Purchases().StartPurchase(product, [&started](bool ok) { started = ok; });
        EXPECT_TRUE(started) << product;
    }

    // Runs a map step on a host of the scene until it waits or ends.
    void RunStep(Engine::Routine routine) {
        struct Host : Engine::Component {};
        // Each call replaces the host and the handle, so StepRunning speaks of the latest step
        // only. One frame takes the step to its first wait or its end; after closing a window, a
        // test needs another frame for the step to notice.
        host_ = Engine::GameObject::Create("Host");
        step_ = host_->AddComponent<Host>().StartRoutine(std::move(routine));
        Frames(1);
    }
    bool StepRunning() const { return step_.IsRunning(); }

    // Each binding is declared after its recorder, so it is made later and destroyed earlier and
    // does not outlast the object it refers to.
    OfferWindowsRecorder offerWindows;
    Velmoran::State::OutletBinding<Velmoran::State::IOfferWindows> offerWindowsBinding{offerWindows};
    OfferAnalyticsRecorder analytics;
    Velmoran::State::OutletBinding<Velmoran::State::IAnalytics> analyticsBinding{analytics};

private:
    std::shared_ptr<Engine::GameObject> host_;
    Engine::RoutineHandle step_;
};

}  // namespace StoryTesting
