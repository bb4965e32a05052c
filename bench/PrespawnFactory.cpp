// What copies made in advance save at the moment of need: handing out 50
// waiting copies of a board item against cloning its template 50 times.
// Each beside its reference: the same tree (an object, four children and a
// component) as plain structs, taken by key from the copies made before
// under a factory node into the scene and switched on, and copied node by
// node.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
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

// Each round makes 50 items and destroys them again, then runs a frame as
// the game would between uses (removing the destroyed copies and beginning
// the taken ones), so that rounds stay alike.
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
        runtime.RunFrame(1.0 / 60);
        state.ResumeTiming();
    }
}

void FromWaitingCopies(benchmark::State& state) { TakeItems(state, true); }
void ByCloning(benchmark::State& state) { TakeItems(state, false); }
BENCHMARK(FromWaitingCopies);
BENCHMARK(ByCloning);

// --- References -------------------------------------------------------------

struct PlainComponent {
    virtual ~PlainComponent() = default;
    virtual std::unique_ptr<PlainComponent> Clone() const = 0;
    virtual void OnActivated() {}
    bool enabled = true;
    bool begun = false;
};
struct PlainPiece final : PlainComponent {
    std::string id = "red";
    bool activated = false;
    std::unique_ptr<PlainComponent> Clone() const override { return std::make_unique<PlainPiece>(*this); }
    void OnActivated() override { activated = true; }
};
struct PlainObject {
    std::string name;
    float position[3] = {}, scale[3] = {1, 1, 1}, rotation[4] = {0, 0, 0, 1};
    bool active = true;
    PlainObject* parent = nullptr;
    std::vector<std::unique_ptr<PlainObject>> children;
    std::vector<std::unique_ptr<PlainComponent>> components;

    std::unique_ptr<PlainObject> Copy() const {
        auto copy = std::make_unique<PlainObject>();
        copy->name = name;
        std::copy(std::begin(position), std::end(position), copy->position);
        std::copy(std::begin(scale), std::end(scale), copy->scale);
        std::copy(std::begin(rotation), std::end(rotation), copy->rotation);
        copy->active = active;
        for (const auto& component : components) copy->components.push_back(component->Clone());
        for (const auto& child : children) {
            copy->children.push_back(child->Copy());
            copy->children.back()->parent = copy.get();
        }
        return copy;
    }
    // Tells every enabled component of the tree's active part that it became
    // active; those that have not begun are queued to begin before their
    // first frame step, as the game's items need.
    void Activate(std::vector<PlainComponent*>& beginQueue) {
        for (const auto& component : components) {
            if (!component->enabled) continue;
            component->OnActivated();
            if (!component->begun) beginQueue.push_back(component.get());
        }
        for (const auto& child : children)
            if (child->active) child->Activate(beginQueue);
    }
};

std::unique_ptr<PlainObject> PlainTemplate() {
    auto templ = std::make_unique<PlainObject>();
    templ->name = "piece";
    for (int child = 0; child < 4; ++child) {
        templ->children.push_back(std::make_unique<PlainObject>());
        templ->children.back()->name = "part";
        templ->children.back()->parent = templ.get();
    }
    templ->components.push_back(std::make_unique<PlainPiece>());
    return templ;
}

// Each round takes 50 waiting copies as the factory does: its stock found by
// key, out of its children, the first waiting one each time, into the
// scene's top list, then switched on with every component of the copy told
// so and queued to begin, and the scene marked as changed for the next
// drawing. They go back untimed.
void ReferenceFromWaitingCopies(benchmark::State& state) {
    const auto templ = PlainTemplate();
    std::unordered_map<std::string, PlainObject> factories;
    PlainObject& factory = factories["red"];
    std::vector<std::unique_ptr<PlainObject>> scene;
    std::vector<PlainComponent*> beginQueue;
    std::uint64_t drawnChanges = 0;
    for (int i = 0; i < kCopies; ++i) {
        factory.children.push_back(templ->Copy());
        factory.children.back()->active = false;
        factory.children.back()->parent = &factory;
    }
    for (auto _ : state) {
        for (int i = 0; i < kCopies; ++i) {
            PlainObject& stock = factories.find("red")->second;
            scene.push_back(std::move(stock.children.front()));
            stock.children.erase(stock.children.begin());
            PlainObject& copy = *scene.back();
            copy.parent = nullptr;
            copy.active = true;
            copy.Activate(beginQueue);
            ++drawnChanges;
        }
        state.PauseTiming();
        for (auto& copy : scene) {
            copy->active = false;
            copy->parent = &factory;
            factory.children.push_back(std::move(copy));
        }
        scene.clear();
        beginQueue.clear();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(drawnChanges);
}
BENCHMARK(ReferenceFromWaitingCopies);

// Each round copies the tree 50 times and frees the copies untimed.
void ReferenceByCopying(benchmark::State& state) {
    const auto templ = PlainTemplate();
    std::vector<std::unique_ptr<PlainObject>> scene;
    for (auto _ : state) {
        for (int i = 0; i < kCopies; ++i) scene.push_back(templ->Copy());
        state.PauseTiming();
        scene.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(ReferenceByCopying);

}  // namespace
