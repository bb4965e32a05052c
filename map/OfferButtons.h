#pragma once
#include "map/FeatureColumn.h"
#include "map/MapStartupChain.h"
#include "map/SaleButton.h"
#include "platform/Ref.h"

namespace Velmoran::Game::Map {

// The sale and triple offer buttons at the column's next places; the sale
// button is the map root's.
Rewards::SaleButton& AddOfferButtons(FeatureColumn& column);

// The offers' steps of the start-up chain: the sale offer's own showing
// (step 1), the triple offer's (step 20) and the sale button's set-up at
// the chain's end (step 22).
void SetOfferSteps(MapStartupChain& chain, const Engine::Ref<Rewards::SaleButton>& saleButton);

}  // namespace Velmoran::Game::Map
