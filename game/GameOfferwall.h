#pragma once
#include <functional>
#include <map>
#include <utility>

#include "windows/IOfferwall.h"

namespace Velmoran::Tools {

// The shop's offerwall: the ad manager's.
class GameOfferwall final : public Game::UI::IOfferwall {
public:
    GameOfferwall() = default;
    ~GameOfferwall() override;
    GameOfferwall(const GameOfferwall&) = delete;
    GameOfferwall& operator=(const GameOfferwall&) = delete;

    bool IsAvailable() const override;
    bool TryShow() override;
    int AddCreditsCheck(std::function<void()> check) override;
    void RemoveCreditsCheck(int token) override;

private:
    // Per check: the ad manager's tokens of its closed and credits-change handlers.
    std::map<int, std::pair<int, int>> handlers_;
    int nextToken_ = 0;
};

}  // namespace Velmoran::Tools
