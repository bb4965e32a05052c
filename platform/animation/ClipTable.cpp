/*
 * Reads state and skeleton animation lengths from JSON and answers lookups by template path. Parse
 * reads the defaults first, then each template; lookups try the template's own entry before the
 * shared defaults. AnimationClips::Table() loads the text on first use and keeps the parsed table
 * in the current Runtime, where Animator reads it.
 */
#include "platform/animation/ClipTable.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/Debug.h"
#include "platform/Resources.h"
#include "platform/internal/RuntimeImpl.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

constexpr const char* kPath = "Animation/Clips";

// A missing or non-numeric value gives the fallback, and a negative number becomes 0.
float Seconds(const Json& value, float fallback) {
    return value.is_number() ? std::max(0.0f, value.get<float>()) : fallback;
}

StateClip ReadState(const Json& json, float defaultLength) {
    StateClip clip;
    // A missing key yields a null Json, which Seconds turns into the default length.
    clip.length = Seconds(json.value("length", Json()), defaultLength);
    clip.loop = json.value("loop", false);
    for (const Json& e : json.value("events", Json::array())) {
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) continue;
        // An event without a numeric time fires at the clip's end, so the length has to be read
        // before the events.
        clip.events.push_back({e["name"].get<std::string>(), Seconds(e.value("time", Json()), clip.length)});
    }
    // Animator fires events in stored order, so they are sorted by time; the stable sort keeps
    // events at the same time in their listed order.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    return clip;
}

template <class Template>
void ReadTemplate(const Json& json, float defaultLength, Template& out) {
    if (!json.is_object()) return;
    // items() refers to the object it is called on, so the value is held in a variable that
    // outlives the loop.
    const Json states = json.value("states", Json::object());
    for (const auto& [name, state] : states.items())
        if (state.is_object()) out.states[name] = ReadState(state, defaultLength);
    const Json skeleton = json.value("skeleton", Json::object());
    for (const auto& [name, seconds] : skeleton.items())
        if (seconds.is_number()) out.skeleton[name] = Seconds(seconds, 0);
}

}  // namespace

ClipTable ClipTable::Parse(std::string_view text) {
    ClipTable table;
    // With exceptions turned off, unreadable text gives a discarded value, which is not an object;
    // it therefore takes the same error path as valid JSON of another kind.
    Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) {
        Debug::LogError(std::string("Animation clips: \"") + kPath + "\" does not read; every state lasts " +
                        std::to_string(table.defaultLength_) + " s and fires nothing");
        return table;
    }
    const Json defaults = json.value("defaults", Json::object());
    if (defaults.is_object()) {
        // The default lengths must be set before any states are read, because a state without its
        // own length copies this one.
        table.defaultLength_ = Seconds(defaults.value("length", Json()), table.defaultLength_);
        table.defaultSkeletonLength_ =
            Seconds(defaults.value("skeletonAnimationLength", Json()), table.defaultSkeletonLength_);
        ReadTemplate(defaults, table.defaultLength_, table.defaults_);
    }
    const Json templates = json.value("templates", Json::object());
    if (templates.is_object())
        for (const auto& [path, entry] : templates.items()) ReadTemplate(entry, table.defaultLength_, table.templates_[path]);
    return table;
}

// A template's state replaces the default one whole. If it lists only a length, it does not take
// the loop flag or events from the default state of that name.
std::optional<StateClip> ClipTable::State(const std::string& templatePath, const std::string& state) const {
    if (auto t = templates_.find(templatePath); t != templates_.end())
        if (auto s = t->second.states.find(state); s != t->second.states.end()) return s->second;
    if (auto s = defaults_.states.find(state); s != defaults_.states.end()) return s->second;
    return std::nullopt;
}

float ClipTable::SkeletonAnimationLength(const std::string& templatePath, const std::string& animation) const {
    return ListedSkeletonAnimation(templatePath, animation).value_or(defaultSkeletonLength_);
}

// Unlike SkeletonAnimationLength, this lets the caller tell an unlisted animation from one that
// has the default length.
std::optional<float> ClipTable::ListedSkeletonAnimation(const std::string& templatePath,
                                                        const std::string& animation) const {
    if (auto t = templates_.find(templatePath); t != templates_.end())
        if (auto a = t->second.skeleton.find(animation); a != t->second.skeleton.end()) return a->second;
    if (auto a = defaults_.skeleton.find(animation); a != defaults_.skeleton.end()) return a->second;
    return std::nullopt;
}

namespace AnimationClips {

const ClipTable& Table() {
    auto& slot = Runtime::Current().impl().presentation.clips;
    // The slot is filled even when the text is missing or unreadable, so later calls reuse that
    // default table instead of loading and logging again.
    if (!slot) {
        auto text = Resources::LoadText(kPath);
        if (!text) Debug::LogError(std::string("Animation clips: no \"") + kPath + "\" in the content");
        slot = text ? ClipTable::Parse(text->Text()) : ClipTable();
    }
    return *slot;
}

}  // namespace AnimationClips
}  // namespace Engine
