#pragma once
#include <optional>
#include <string>

namespace Engine {

struct SkeletonAnimationInfo {
    std::string name;
    float duration = 0;
};

// What a skeleton's template knows of its animations: those the clip table
// lists for it or for every template.
class SkeletonData {
public:
    explicit SkeletonData(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    // None when the table lists no animation of that name.
    std::optional<SkeletonAnimationInfo> FindAnimation(const std::string& animation) const;

private:
    std::string name_;
};

}  // namespace Engine
