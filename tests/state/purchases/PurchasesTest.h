#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/store/LocalStore.h"
#include "state/balance/BalanceController.h"
#include "state/SaveWriter.h"
#include "state/links/IShopWindows.h"
#include "state/links/OutletBinding.h"
#include "state/purchases/LocalReceiptValidator.h"
#include "state/purchases/PurchasesController.h"
#include "tests/state/StoryStateTest.h"

// The whole game state with the local store (scripted, receipts signed by
// the install's key) and a recorder of the windows the purchases open.
namespace StoryTesting {

inline constexpr const char* kLedger = "store_ledger.json";

struct ShopWindowsRecorder : Velmoran::State::IShopWindows {
    void OpenShop(std::function<void()> closeCallback) override {
        ++shops;
        if (closeCallback) closeCallback();
    }
    void ShowNoConnection() override { ++noConnection; }
    void ShowPurchaseCancelled() override { ++cancelled; }
    int shops = 0, noConnection = 0, cancelled = 0;
};

// The store of one run: a new one reads the ledger the last one left.
struct TestStore {
    explicit TestStore(bool available = true, bool forged = false)
        : validator(Velmoran::State::LocalReceiptValidator::Open("store_receipt.key", keyWriter)),
          store({.available = available,
                 .ledgerFile = kLedger,
                 .sign = [this, forged](const std::string& payload) {
                     return forged ? std::string(64, '0') : validator->Sign(payload);
                 },
                 .confirm = {}}) {}

    // Writes a new key, and waits for it at the end.
    Quenzal::State::SaveWriter keyWriter;
    std::optional<Velmoran::State::LocalReceiptValidator> validator;
    Engine::LocalStore store;
    Velmoran::State::OutletBinding<Engine::IStore> storeBinding{store};
    Velmoran::State::OutletBinding<Engine::IReceiptValidator> validatorBinding{*validator};
};

// The install's key the running store signs with.
inline const Velmoran::State::LocalReceiptValidator& InstallKey() {
    return dynamic_cast<const Velmoran::State::LocalReceiptValidator&>(
        *Velmoran::State::Outlet<Engine::IReceiptValidator>::Get());
}

class PurchasesTest : public StoryStateTest {
protected:
    PurchasesTest() { Quenzal::Utils::Log::SetActiveTags({Quenzal::Utils::LogTag::Purchase}); }
    ~PurchasesTest() override { Container::Destroy(); }

    // A new store over the ledger so far, then a new game state over the saves so far.
    Engine::LocalStore& Restart(bool available = true, bool forged = false) {
        Container::Destroy();
        store_.reset();
        store_ = std::make_unique<TestStore>(available, forged);
        Start();
        return store_->store;
    }

    static Velmoran::State::PurchasesController& Purchases() {
        return *Velmoran::State::PurchasesController::Instance();
    }
    static int Gold() { return Velmoran::State::BalanceController::Instance()->GetHardCurrency(); }
    Engine::LocalStore& Store() { return store_->store; }

    // The saved purchases: "<id>=<count>" each, then the granted and pending counts.
    static std::string SavedPurchases() {
        const pugi::xml_document save = StateTesting::ReadXml("save.xml");
        std::string text;
        const pugi::xml_node purchases = save.child("root").child("purchases");
        for (pugi::xml_node child : purchases.children("purchase"))
            text += std::string(child.attribute("id").value()) + "=" + child.attribute("value").value() + " ";
        const auto count = [&](const char* name) {
            return std::to_string(std::distance(purchases.children(name).begin(), purchases.children(name).end()));
        };
        return text + "granted=" + count("granted") + " pending_effects=" + count("pending_effect");
    }

    ShopWindowsRecorder windows;
    Velmoran::State::OutletBinding<Velmoran::State::IShopWindows> windowsBinding{windows};

private:
    std::unique_ptr<TestStore> store_;
};

}  // namespace StoryTesting
