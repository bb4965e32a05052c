#pragma once
#include <map>
#include <string>

#include "platform/Vector.h"
#include "platform/render/DrawnChanges.h"

namespace Engine {

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    friend bool operator==(Vec4, Vec4) = default;
};

// A named set of shader inputs: numbers, vectors and textures by property
// name ("_Fill", "_MainTex", "_SpriteRect" ...). The backend reads them when
// it draws; headless, they are data. Reading a property that was never set
// gives 0 (or an empty texture name).
class Material {
public:
    explicit Material(std::string name = {}) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    bool HasProperty(const std::string& property) const;
    float GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float value) { Put(floats_, property, value); }
    Vec4 GetVector(const std::string& property) const;
    void SetVector(const std::string& property, Vec4 value) { Put(vectors_, property, value); }
    std::string GetTexture(const std::string& property) const;
    void SetTexture(const std::string& property, std::string texture) { Put(textures_, property, std::move(texture)); }
    // The texture properties set, by property name.
    const std::map<std::string, std::string, std::less<>>& Textures() const { return textures_; }

private:
    // A new property, or a new value, is a change to what is drawn.
    template <class Map, class Value>
    static void Put(Map& map, const std::string& property, Value&& value) {
        auto [it, added] = map.try_emplace(property, value);
        if (added)
            DrawnChanges::Mark();
        else
            DrawnChanges::Set(it->second, std::forward<Value>(value));
    }

    std::string name_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vec4, std::less<>> vectors_;
    std::map<std::string, std::string, std::less<>> textures_;
};

}  // namespace Engine
