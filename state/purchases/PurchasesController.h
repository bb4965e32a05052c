#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/TimeDelta.h"
#include "platform/store/IStoreListener.h"
#include "platform/store/StoreProduct.h"
#include "state/StateController.h"
#include "state/defs/economy/PurchaseInfo.h"
#include "state/purchases/PurchasesState.h"

namespace Velmoran::State {

// Real-money purchases (save key "purchases"): hands the definitions'
// products to the bound store (Outlet<Engine::IStore>), starts purchases and
// grants what the store reports paid. A paid transaction is granted only
// when its product has a definition, the receipt validator
// (Outlet<Engine::IReceiptValidator>) accepts its receipt and its id was not
// granted before; the pack, the count and the transaction's id are saved in
// one batch, and the store hears it is finished once that batch is written. Whatever is left
// unfinished, the store hands over again, and it is granted at the next
// start. Logs name the product, never the receipt.
//
//   PurchasesController::Instance()->StartPurchase("gold_1", [](bool started) { ... });
class PurchasesController : public Quenzal::State::StateController<PurchasesController>,
                            public Engine::IStoreListener {
public:
    using TimeDelta = Quenzal::State::Common::TimeDelta;
    // A feature's own effect of its product, run once per transaction
    // inside a save batch; it throws when it cannot run (kept for later).
    using PurchaseEffect = std::function<void(const std::string& transactionId)>;

    using StateController::StateController;
    ~PurchasesController() override;

    void Init() override;
    void Load(pugi::xml_node node) override;
    // Grants what the store left unfinished and runs the pending effects.
    void PostLoad() override;
    void Save(pugi::xml_node elem) override;
    // Tells the store which granted transactions are saved for good.
    void Update() override;
    void Reset() override;

    bool IsInitialized() const { return initialized_; }
    bool IsAvailableToPurchase(const std::string& productId) const;
    // The store's product, or null.
    const Engine::StoreProduct* GetProductInfo(const std::string& productId) const;
    bool IsProductsEmpty() const;
    static const PurchaseInfo* GetPurchaseInfo(const std::string& productId);
    bool IsPayingUser() const { return !state_.Purchases.empty(); }
    TimeDelta GetConversionTime() const { return state_.ConversionTime; }

    // Asks the store to sell the product; `callback` hears whether it could
    // start (the result comes as Purchase_Success or a failure).
    void StartPurchase(const std::string& productId, const std::function<void(bool)>& callback);
    // The shop when the store is there (true), else the no-connection
    // window and `closeCallback` at once (false).
    bool TryOpenShop(std::function<void()> closeCallback);

    // Set by a feature (in its Init) for its product; set later, it runs
    // the product's pending effects at once.
    void SetPurchaseEffect(const std::string& productId, PurchaseEffect effect);

    const Purchases::State& GetState() const { return state_; }

    void OnInitialized() override;
    void OnInitializeFailed(Engine::InitializationFailureReason reason) override;
    Engine::PurchaseProcessingResult ProcessPurchase(const Engine::StoreTransaction& transaction) override;
    void OnPurchaseFailed(const std::string& productId, Engine::PurchaseFailureReason reason) override;

private:
    // True when the store may finish the transaction.
    bool FinishPurchase(const Engine::StoreTransaction& transaction);
    bool Grant(const Engine::StoreTransaction& transaction, const PurchaseInfo& info);
    // Tells the publisher SDK's purchase metrics.
    void ReportToPublisher(const Engine::StoreTransaction& transaction) const;
    void DeliverPendingEffects();
    // Nothing of the state waits to be written.
    bool IsSaved() const;

    Purchases::State state_;
    std::map<std::string, PurchaseEffect> effects_;
    bool initialized_ = false;
    // Purchases reported before the save is loaded wait for PostLoad.
    bool loaded_ = false;
    // Granted, and finished at the store once the grant is saved.
    std::vector<std::string> unconfirmed_;
};

}  // namespace Velmoran::State
