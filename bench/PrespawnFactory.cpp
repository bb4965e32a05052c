// What copies made in advance save at the moment of need: handing out 50
// waiting copies of a board item against cloning its template 50 times.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/pools/BasePrespawnFactory.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"

namespace {

constexpr int kCopies = 50;

class Piece : public Engine::ClonableComponent<Piece> {
public:
    std::string id = "red";
};

class PieceFactory : public Tovask::CommonCore::BasePrespawnFactory<std::string, Piece> {
protected:
    std::vector<Piece*> InitalTemplates() const override { return {}; }
    std::optional<std::string> KeySelector(const Piece& piece) const override { return piece.id; }
};

// Each round makes 50 items and destroys them again, so that rounds stay alike.
void TakeItems(benchmark::State& state, bool prespawned) {
    Engine::Debug::SetOutputEnabled(false);
    Engine::Runtime runtime;
    auto templ = Engine::GameObject::CreateTemplate("piece");
    for (int child = 0; child < 4; ++child) Engine::GameObject::CreateTemplate("part")->SetParent(templ.get());
    Piece& piece = templ->AddComponent<Piece>();
    Engine::GameObject::Create("factory")->AddComponent<PieceFactory>();
    PieceFactory::TryAddTemplate(&piece, 0);

    std::vector<Piece*> taken;
    for (auto _ : state) {
        state.PauseTiming();
        if (prespawned) PieceFactory::TryPrespawn("red", kCopies);
        state.ResumeTiming();
        for (int i = 0; i < kCopies; ++i) taken.push_back(PieceFactory::Create("red"));
        state.PauseTiming();
        for (Piece* piece : taken) Engine::Destroy(piece->Object());
        taken.clear();
        state.ResumeTiming();
    }
}

void FromWaitingCopies(benchmark::State& state) { TakeItems(state, true); }
void ByCloning(benchmark::State& state) { TakeItems(state, false); }
BENCHMARK(FromWaitingCopies);
BENCHMARK(ByCloning);

}  // namespace
