#pragma once
#include <string>

namespace Engine {

// Base of every loadable resource. Typed loads cast to the asked type; a
// resource of another type counts as missing.
class Asset {
public:
    virtual ~Asset() = default;
};

// A text resource (an .xml, .txt or .json file under content/).
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text) : text_(std::move(text)) {}
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace Engine
