#pragma once
#include <map>
#include <utility>

#include "match/model/Field.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "common/PositionInfo.h"

namespace Velmoran::Game::Match {

// The views at both ends of every portal: an entry view on the portal cell's
// edge along its gravity, an exit view on the edge items enter the exit cell
// by, both turned to their cell's gravity. Portals sharing an exit share its view.
class PortalsBuilder {
public:
    using PositionInfo = State::Common::PositionInfo;

    void Build(const Field& field, Engine::GameObject& board);

    bool HasInPortal(PositionInfo pos) const { return in_.contains({pos.Col, pos.Row}); }
    bool HasOutPortal(PositionInfo pos) const { return out_.contains({pos.Col, pos.Row}); }
    // The entry or exit view of the cell; null where there is none.
    Engine::GameObject* TryGetInPortal(PositionInfo pos) const { return Find(in_, pos); }
    Engine::GameObject* TryGetOutPortal(PositionInfo pos) const { return Find(out_, pos); }
    // Flashes the entry view of the cell under `localIn` and the exit view of
    // the cell under `localOut`, where there are ones.
    void PlayPortalFx(const Field& field, Engine::Vec2 localIn, Engine::Vec2 localOut);

private:
    using Views = std::map<std::pair<int, int>, Engine::Ref<Engine::GameObject>>;
    static Engine::GameObject* Find(const Views& views, PositionInfo pos) {
        const auto found = views.find({pos.Col, pos.Row});
        return found == views.end() ? nullptr : found->second.Get();
    }

    std::map<std::pair<int, int>, Engine::Ref<Engine::GameObject>> in_, out_;
};

}  // namespace Velmoran::Game::Match
