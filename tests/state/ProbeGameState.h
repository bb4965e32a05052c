/*
 * Records which callbacks a game state makes on its controllers, and in what order. Each Probe
 * callback goes through Note, which adds "key.op" to the owner's single journal, so the order
 * across the three probes is kept. ProbeSettings names the controllers that throw or save at a
 * chosen point. Probes find both by casting their owner, so they work only inside a
 * ProbeGameState.
 */
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "state/GameStateOf.h"
#include "state/StateController.h"

// A container of three recording controllers, registered after the
// framework's own, for tests of the container's passes, batches and files.
namespace StateTesting {

struct ProbeSettings {
    std::string failLoadKey;       // this controller's Load throws
    std::string saveDuringLoadKey; // this controller asks for a save in Load
    std::string failSaveKey;       // this controller's Save throws
    std::string failPostLoadKey;   // this controller's PostLoad throws
};

class ProbeGameState;

// Each N is a type of its own, so each probe has its own Instance().
template <int N>
class Probe : public Quenzal::State::StateController<Probe<N>> {
    using Base = Quenzal::State::StateController<Probe<N>>;

public:
    // Any N other than 0 and 1 gives "gamma", so a further probe would need a key of its own here.
    static constexpr const char* Key = N == 0 ? "alpha" : N == 1 ? "beta" : "gamma";

    explicit Probe(Quenzal::State::GameState& owner) : Base(owner) {}

    int value = -1;  // the attribute "value" of its element; -1 when not loaded
    int versionAtLoad = -1;
    // Taken in PostLocalLoad, not in PostLoad.
    int versionAtPostLoad = -1;
    // Starts as true, so false proves that Save was called during Load and returned false.
    bool saveResultDuringLoad = true;

    void Init() override { Note("Init"); }
    void PostInit() override { Note("PostInit"); }
    void LocalLoad(pugi::xml_node) override { Note("LocalLoad"); }
    void PostLocalLoad() override {
        Note("PostLocalLoad");
        versionAtPostLoad = this->Owner().Version;
    }
    void PostLoad() override {
        Note("PostLoad");
        if (Settings().failPostLoadKey == Key) throw std::runtime_error("post-load failed");
    }
    void OnDefsChange() override { Note("OnDefsChange"); }
    void LocalSave(pugi::xml_node) override { Note("LocalSave"); }
    void Update() override { Note("Update"); }
    void OnAppFocus(bool focus) override { Note(focus ? "Focus" : "Blur"); }
    void OnAppPause(bool pause) override { Note(pause ? "Pause" : "Resume"); }

    void Load(pugi::xml_node node) override {
        Note("Load");
        versionAtLoad = this->Owner().Version;
        // The call is noted before it throws, so the journal shows it, while `value` keeps what it
        // had.
        if (Settings().failLoadKey == Key) throw std::runtime_error("unreadable slice");
        value = node.attribute("value").as_int(-1);
        if (Settings().saveDuringLoadKey == Key) saveResultDuringLoad = this->Owner().Save();
    }
    void Save(pugi::xml_node elem) override {
        Note("Save");
        if (Settings().failSaveKey == Key) throw std::runtime_error("slice not writable");
        // A negative value writes no attribute and is read back as -1; zero is written.
        if (value >= 0) elem.append_attribute("value") = value;
    }

private:
    void Note(const std::string& op);
    const ProbeSettings& Settings() const;
};

class ProbeGameState : public Quenzal::State::GameStateOf<ProbeGameState> {
public:
    explicit ProbeGameState(ProbeSettings settings = {}) : settings(std::move(settings)) {}

    // Read at every callback, so a test can change it between two passes.
    ProbeSettings settings;
    // "alpha.Init", "beta.Save", ... in call order.
    std::vector<std::string> journal;

    void Reload(bool reset_profile) override {
        GameState::Reload(reset_profile);
        Register<Probe<0>>(Probe<0>::Key);
        Register<Probe<1>>(Probe<1>::Key);
        Register<Probe<2>>(Probe<2>::Key);
        InitialActions();
    }

    // The journal entries naming `op`, in order.
    std::vector<std::string> Calls(const std::string& op) const {
        std::vector<std::string> out;
        // Compares everything after the dot: "Load" finds "alpha.Load" but not "alpha.LocalLoad".
        for (const auto& entry : journal)
            if (entry.substr(entry.find('.') + 1) == op) out.push_back(entry);
        return out;
    }
    // Leaves the journal empty, so the next call returns only what came after this one.
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }
};

template <int N>
void Probe<N>::Note(const std::string& op) {
    // The cast is unchecked. It stands below ProbeGameState because it needs the complete class.
    static_cast<ProbeGameState&>(this->Owner()).journal.push_back(std::string(Key) + "." + op);
}

template <int N>
const ProbeSettings& Probe<N>::Settings() const {
    return static_cast<const ProbeGameState&>(this->Owner()).settings;
}

}  // namespace StateTesting
