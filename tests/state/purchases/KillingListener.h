/*
 * Stands between the store and the game's listener to cut a purchase short. Other reports pass
 * straight through; a purchase ends the process by SIGKILL, before the store gets its answer. Use
 * it in the child of a death test, and keep the game's listener alive as long as this one.
 */
#pragma once
#include <csignal>
#include <string>
#include <string_view>

#include "platform/Files.h"
#include "platform/store/IStoreListener.h"
#include "state/GameState.h"

namespace StoryTesting {

// Hands the store's reports to the game's listener, and kills the process
// at the chosen point of the first purchase.
class KillingListener final : public Engine::IStoreListener {
public:
    enum class Point { DuringTheSave, AfterTheSave };

    KillingListener(Engine::IStoreListener& game, Point point) : game_(game), point_(point) {}

    void OnInitialized() override { game_.OnInitialized(); }
    void OnInitializeFailed(Engine::InitializationFailureReason reason) override { game_.OnInitializeFailed(reason); }
    void OnPurchaseFailed(const std::string& productId, Engine::PurchaseFailureReason reason) override {
        game_.OnPurchaseFailed(productId, reason);
    }
    Engine::PurchaseProcessingResult ProcessPurchase(const Engine::StoreTransaction& transaction) override {
        // The injector has to be in place before the game handles the purchase, or a write made
        // inside that call would go through.
        if (point_ == Point::DuringTheSave)
            Engine::Files::SetFaultInjector([](std::string_view step) {
                if (step == "write") std::raise(SIGKILL);
                return false;
            });
        game_.ProcessPurchase(transaction);
        // Brings the grant to the disk first, so the kill finds it already saved.
        if (point_ == Point::AfterTheSave) Quenzal::State::GameState::Instance()->FlushSaves();
        std::raise(SIGKILL);  // before the store hears anything
        return Engine::PurchaseProcessingResult::Pending;
    }

private:
    Engine::IStoreListener& game_;
    Point point_;
};

}  // namespace StoryTesting
