/*
 * Takes paid transactions from the store to the player's state and reports back when the store may
 * finish them. ProcessPurchase and PostLoad both go through FinishPurchase, which checks a
 * transaction and hands a new one to Grant. A granted id waits in a list until Update sees the
 * state written and confirms it to the store. Product effects follow their own path: Grant queues
 * them in the saved state, and they are delivered after the grant, after loading, or when a
 * feature registers its effect late.
 */
#include "state/purchases/PurchasesController.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "events/records/EconomyEvents.h"
#include "platform/PallixMetrics.h"
#include "platform/store/IReceiptValidator.h"
#include "platform/store/IStore.h"
#include "state/DefsController.h"
#include "state/GameState.h"
#include "state/links/IAnalytics.h"
#include "state/links/IShopWindows.h"
#include "state/links/Outlet.h"
#include "state/rewards/RewardController.h"
#include "state/rewards/RewardPackAnalytics.h"
#include "state/time/TimeController.h"

namespace Velmoran::State {

using Engine::PurchaseProcessingResult;
using Engine::StoreTransaction;
using Quenzal::Events::EventManager;
using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

namespace {

Engine::IStore* Store() { return Outlet<Engine::IStore>::Get(); }

// The names are matched exactly, case included. A product with any other type name is left out of
// the list the store receives.
std::optional<Engine::ProductType> ParseType(const std::string& name) {
    if (name == "Consumable") return Engine::ProductType::Consumable;
    if (name == "NonConsumable") return Engine::ProductType::NonConsumable;
    if (name == "Subscription") return Engine::ProductType::Subscription;
    return std::nullopt;
}

std::vector<Engine::ProductDefinition> ProductDefinitions() {
    std::vector<Engine::ProductDefinition> products;
    for (const auto& [id, info] : DefsController::Instance()->Defs().Purchases)
        if (const auto type = ParseType(info.Type)) products.push_back({info.Name, *type, info.Price});
    return products;
}

}  // namespace

PurchasesController::~PurchasesController() {
    // The store was given a reference to this object in Init, so it has to let go of it before the
    // object is gone.
    if (auto* store = Store()) store->RemoveListener(*this);
}

void PurchasesController::Init() {
    auto* store = Store();
    // The flag is set in OnInitialized, not here, so Init can be called again after a failed or
    // unanswered attempt.
    if (initialized_ || store == nullptr || DefsController::Instance() == nullptr) return;
    store->Initialize(ProductDefinitions(), *this);
}

void PurchasesController::Load(pugi::xml_node node) {
    state_ = Purchases::State{}.Load(node, DefsController::Instance()->Defs().Purchases);
}

void PurchasesController::PostLoad() {
    // From here on ProcessPurchase grants directly. Transactions it answered with Pending before
    // this point are collected from the store below, and their ids wait for Update because the
    // grants may not be written yet.
    loaded_ = true;
    if (auto* store = Store(); store && initialized_)
        for (const StoreTransaction& transaction : store->PendingTransactions())
            if (FinishPurchase(transaction)) unconfirmed_.push_back(transaction.transactionId);
    // Also covers effects left over from an earlier session, whose transactions were granted then.
    DeliverPendingEffects();
}

void PurchasesController::Update() {
    auto* store = Store();
    if (unconfirmed_.empty() || store == nullptr || !IsSaved()) return;
    // The list is emptied before the calls, so an id added during one of them lands in the new
    // list and is confirmed in a later update.
    for (const std::string& id : std::exchange(unconfirmed_, {})) store->ConfirmPendingPurchase(id);
}

void PurchasesController::Save(pugi::xml_node elem) { state_.Save(elem); }

void PurchasesController::Reset() {
    // Done before the base reset, so that the store no longer holds this listener when that runs.
    if (auto* store = Store()) store->RemoveListener(*this);
    StateController::Reset();
}

bool PurchasesController::IsAvailableToPurchase(const std::string& productId) const {
    const Engine::StoreProduct* product = initialized_ ? GetProductInfo(productId) : nullptr;
    return product != nullptr && product->availableToPurchase;
}

const Engine::StoreProduct* PurchasesController::GetProductInfo(const std::string& productId) const {
    const auto* store = Store();
    if (store == nullptr) return nullptr;
    const auto& products = store->Products();
    const auto found = std::find_if(products.begin(), products.end(),
                                    [&](const Engine::StoreProduct& product) { return product.id == productId; });
    // The pointer refers to an element of the store's own list, so look it up again instead of
    // keeping it.
    return found == products.end() ? nullptr : &*found;
}

bool PurchasesController::IsProductsEmpty() const {
    const auto* store = Store();
    return store == nullptr || store->Products().empty();
}

const PurchaseInfo* PurchasesController::GetPurchaseInfo(const std::string& productId) {
    const auto* defs = DefsController::Instance();
    return defs ? defs->FindPurchaseInfo(productId) : nullptr;
}

void PurchasesController::StartPurchase(const std::string& productId, const std::function<void(bool)>& callback) {
    auto* store = Store();
    if (!initialized_ || store == nullptr || !IsAvailableToPurchase(productId)) {
        if (callback) callback(false);
        return;
    }
    // Fired before the store is asked, so the start event precedes the result even if the store
    // answers within the call.
    EventManager::Fire(Tovask::Events::Purchase_Start{productId});
    store->InitiatePurchase(productId);
    if (callback) callback(true);
}

bool PurchasesController::TryOpenShop(std::function<void()> closeCallback) {
    auto* windows = Outlet<IShopWindows>::Get();
    if (initialized_ && windows != nullptr) {
        windows->OpenShop(std::move(closeCallback));
        return true;
    }
    if (windows) windows->ShowNoConnection();
    // The callback is run here because no shop will take it over; in the branch above it was moved
    // into the window. It runs even when no windows are bound.
    if (closeCallback) closeCallback();
    return false;
}

void PurchasesController::SetPurchaseEffect(const std::string& productId, PurchaseEffect effect) {
    effects_[productId] = std::move(effect);
    // Before loading there is no saved list to deliver from; PostLoad does it then. A second
    // effect for the same product replaces the first.
    if (loaded_) DeliverPendingEffects();
}

void PurchasesController::OnInitialized() {
    initialized_ = true;
    EventManager::Fire(Tovask::Events::Purchase_IAPInitialized{});
}

void PurchasesController::OnInitializeFailed(Engine::InitializationFailureReason reason) {
    const std::string text(Engine::ToString(reason));
    // A build or device without a store is as intended, not a failure.
    if (reason == Engine::InitializationFailureReason::PurchasingUnavailable)
        Log::TraceFormat(LogTag::Purchase, "OnInitializeFailed: no store here ('{0}'), the shop stays closed", text);
    else
        Log::TraceErrorFormat(LogTag::Purchase, "OnInitializeFailed: error '{0}'", text);
    EventManager::Fire(Tovask::Events::Purchase_IAPInitializeFailed{text});
}

PurchaseProcessingResult PurchasesController::ProcessPurchase(const StoreTransaction& transaction) {
    // Before loading, nothing is granted: the loaded state would replace the grant, and the ids
    // granted earlier are not known yet.
    if (!loaded_ || !FinishPurchase(transaction)) return PurchaseProcessingResult::Pending;
    if (IsSaved()) return PurchaseProcessingResult::Complete;
    // Usual path of a new purchase: the grant is made but not yet written, so the store hears
    // Pending now and gets its confirmation from Update. Completing at once could lose a paid pack
    // if the app stopped before the write.
    unconfirmed_.push_back(transaction.transactionId);
    return PurchaseProcessingResult::Pending;
}

// Unsave mode counts as not saved, even when nothing is waiting to be written.
bool PurchasesController::IsSaved() const { return !Owner().IsUnsaveMode() && Owner().IsAllWritten(); }

void PurchasesController::OnPurchaseFailed(const std::string& productId, Engine::PurchaseFailureReason reason) {
    const std::string text(Engine::ToString(reason));
    Log::TraceErrorFormat(LogTag::Purchase, "OnPurchaseFailed: i '{0}', FailureReason '{1}'", productId, text);
    EventManager::Fire(Tovask::Events::Purchase_Fail{productId, text});
    if (auto* windows = Outlet<IShopWindows>::Get()) windows->ShowPurchaseCancelled();
}

// The checks run in order: definition, receipt, earlier grant. Without a bound validator each
// transaction is refused, and a repeated one must pass the receipt check again.
bool PurchasesController::FinishPurchase(const StoreTransaction& transaction) {
    const std::string& productId = transaction.productId;
    const PurchaseInfo* info = GetPurchaseInfo(productId);
    if (info == nullptr) {
        Log::TraceErrorFormat(LogTag::Purchase, "FinishPurchase: product '{0}' has no definition; left unfinished",
                              productId);
        ReportToPublisher(transaction);
        return false;
    }
    const auto* validator = Outlet<Engine::IReceiptValidator>::Get();
    if (validator == nullptr || !validator->Validate(transaction)) {
        Log::TraceErrorFormat(LogTag::Purchase,
                              "FinishPurchase: the receipt of product '{0}' is not valid; left unfinished", productId);
        return false;
    }
    // Happens when the grant was saved but the store was not told, for example because the app
    // closed in between. Returning true lets the store finish it without a second pack.
    if (state_.IsGranted(transaction.transactionId)) {
        Log::TraceWarningFormat(LogTag::Purchase, "FinishPurchase: product '{0}' was granted before; finished again",
                                productId);
        return true;
    }
    return Grant(transaction, *info);
}

bool PurchasesController::Grant(const StoreTransaction& transaction, const PurchaseInfo& info) {
    // Checked before anything changes, since the catch below logs but takes nothing back.
    if (!RewardController::CanGrantAll(info.RewardPack)) {
        Log::TraceErrorFormat(LogTag::Purchase,
                              "FinishPurchase: the pack of product '{0}' cannot be granted; left unfinished", info.Name);
        return false;
    }
    try {
        // Groups the changes up to the end of the try block; the reports and events below run
        // after the group has closed.
        auto batch = Owner().BeginUnsaveGroup();
        // Has to be read before the count goes up, or the map would no longer be empty and the
        // conversion time would not be set.
        const bool first = state_.Purchases.empty();
        RewardController::Instance()->GetRewards(info.RewardPack);
        if (first) state_.ConversionTime = Quenzal::State::TimeController::Instance()->TimeSinceInstall_UseTime();
        ++state_.Purchases[info.Name];
        // Recorded after the rewards, so that a throw from them leaves the id ungranted and the
        // transaction can be tried again.
        state_.AddGranted(transaction.transactionId);
        // Queued for products whose effect is registered by now, and saved with the grant so that
        // a restart does not lose it.
        if (effects_.contains(info.Name)) state_.PendingEffects.push_back({transaction.transactionId, info.Name});
    } catch (const std::exception& error) {
        Log::TraceErrorFormat(LogTag::Purchase, "FinishPurchase: granting product '{0}' failed ({1}); left unfinished",
                              info.Name, error.what());
        return false;
    }
    ReportRewardPack(info.RewardPack, "shop_buy", info.Name);
    // True for the very first purchase alone: buying the same product again makes the count 2, and
    // another product makes the size 2.
    if (auto* analytics = Outlet<IAnalytics>::Get(); analytics && state_.Purchases.size() == 1 &&
                                                     state_.Purchases.begin()->second == 1)
        analytics->FirstBuy(info.Name);
    Log::TraceFormat(LogTag::Purchase, "ProcessPurchase: purchasedProduct '{0}'", info.Name);
    EventManager::Fire(Tovask::Events::Purchase_Success{info.Name});
    DeliverPendingEffects();
    ReportToPublisher(transaction);
    return true;
}

// Once per grant, and for a product without a definition each time the store
// hands it over; a receipt that did not validate is no purchase.
void PurchasesController::ReportToPublisher(const StoreTransaction& transaction) const {
    // Stands in when the store does not list the product; it carries nothing but the id.
    Engine::StoreProduct unlisted;
    unlisted.id = transaction.productId;
    const Engine::StoreProduct* product = GetProductInfo(transaction.productId);
    Pallix::PallixMetrics::getInstance().AddPurchase(product ? *product : unlisted, transaction);
}

void PurchasesController::DeliverPendingEffects() {
    // Walks a copy, because the erase below changes the list and would otherwise invalidate both
    // the loop and the entry being compared.
    for (const Purchases::PendingEffect& pending : std::vector(state_.PendingEffects)) {
        const auto effect = effects_.find(pending.ProductId);
        // The entry stays in the saved list until a feature registers an effect for its product.
        if (effect == effects_.end()) continue;
        try {
            auto batch = Owner().BeginUnsaveGroup();
            effect->second(pending.TransactionId);
            // Removed after the effect has run and in the same batch, so a throwing effect keeps
            // its entry and the remaining entries still get their turn.
            std::erase_if(state_.PendingEffects, [&](const Purchases::PendingEffect& p) {
                return p.TransactionId == pending.TransactionId;
            });
        } catch (const std::exception& error) {
            Log::TraceErrorFormat(LogTag::Purchase, "The effect of product '{0}' failed ({1}); kept for the next start",
                                  pending.ProductId, error.what());
        }
    }
}

}  // namespace Velmoran::State
