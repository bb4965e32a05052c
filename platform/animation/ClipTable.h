#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct ClipEvent {
    std::string name;
    float time;  // seconds from the state's start
};

struct StateClip {
    float length = 0;
    bool loop = false;
    std::vector<ClipEvent> events;  // by time
};

// How long the animation stand-ins' states and skeleton animations last and
// when their named events fire, per template (by resource path), with
// defaults for whatever a template does not list. Read from the content
// document "Animation/Clips" (JSON):
//   { "defaults": { "length": s, "skeletonAnimationLength": s,
//                   "states": { name: { "length": s, "loop": b, "events": [ { "name": n, "time": s } ] } } },
//     "templates": { path: { "states": { ... }, "skeleton": { animation: s } } } }
class ClipTable {
public:
    // A document that does not read is logged; what reads is kept.
    static ClipTable Parse(std::string_view json);

    // The template's state, else the default state of that name; none when
    // neither lists it.
    std::optional<StateClip> State(const std::string& templatePath, const std::string& state) const;
    // A state nobody lists lasts this long and fires nothing.
    float DefaultLength() const { return defaultLength_; }
    float SkeletonAnimationLength(const std::string& templatePath, const std::string& animation) const;
    // The length of a skeleton animation the template (or the defaults) lists; none for others.
    std::optional<float> ListedSkeletonAnimation(const std::string& templatePath, const std::string& animation) const;

private:
    struct Template {
        std::map<std::string, StateClip, std::less<>> states;
        std::map<std::string, float, std::less<>> skeleton;
    };
    Template defaults_;
    std::map<std::string, Template, std::less<>> templates_;
    float defaultLength_ = 0.5f;
    float defaultSkeletonLength_ = 1.0f;
};

// The running engine's table, read from the content on first use.
namespace AnimationClips {
const ClipTable& Table();
}

}  // namespace Engine
