#pragma once
#include <optional>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/render/SpriteRenderer.h"
#include "state/defs/field/Direction.h"

namespace Velmoran::Game::Match {

// The hint's finger over the board: over a cell it swipes towards the
// hinted swap, again and again, or taps it when the hint has no direction.
class HintFinger {
public:
    // Drawn above everything on the board, the hinted items too.
    static constexpr int SortingOrder = 2000;
    static constexpr float Size = 0.75f;

    // Made hidden under `board`, with which it goes.
    explicit HintFinger(Engine::GameObject& board);
    ~HintFinger();
    HintFinger(const HintFinger&) = delete;
    HintFinger& operator=(const HintFinger&) = delete;

    bool Exists() const { return finger_ != nullptr; }
    // `cell`: the cell's centre on the board.
    void Show(Engine::Vec2 cell, std::optional<Direction> dir);
    void Hide();

private:
    void Stop();

    Engine::Ref<Engine::GameObject> finger_;
    Engine::Ref<Engine::SpriteRenderer> sprite_;
};

}  // namespace Velmoran::Game::Match
