/*
 * Passes offerwall calls on to the static AdManager and keeps the handler tokens of each check, so
 * that both handlers go together.
 */
#include "game/GameOfferwall.h"

#include "services/ads/AdManager.h"

namespace Velmoran::Tools {

using Tovask::Tools::Ad::AdManager;

GameOfferwall::~GameOfferwall() {
    for (const auto& [token, handlers] : handlers_) {
        AdManager::RemoveHandler(handlers.first);
        AdManager::RemoveHandler(handlers.second);
    }
}

bool GameOfferwall::IsAvailable() const { return AdManager::IsOfferwallAvailable(); }

bool GameOfferwall::TryShow() { return AdManager::TryShowOfferwall(); }

int GameOfferwall::AddCreditsCheck(std::function<void()> check) {
    const int token = nextToken_++;
    // One check is registered twice, so it runs on closing and on a credits change alike.
    handlers_[token] = {AdManager::AddOfferwallClosed(check), AdManager::AddOfferwallCreditsChange(check)};
    return token;
}

void GameOfferwall::RemoveCreditsCheck(int token) {
    const auto found = handlers_.find(token);
    // An unknown or already removed token is ignored.
    if (found == handlers_.end()) return;
    AdManager::RemoveHandler(found->second.first);
    AdManager::RemoveHandler(found->second.second);
    handlers_.erase(found);
}

}  // namespace Velmoran::Tools
