#pragma once
// Drawing settings shared by renderers: named colours and numbers. "_Color" is the main colour
// (what `color` reads and writes); the sprite and particle drawing multiplies it in.

#include <map>
#include <memory>
#include <string>

#include "engine/Math.h"

namespace engine {

class Material {
public:
    Material() = default;
    explicit Material(std::string n) : name(std::move(n)) {}

    std::string name;

    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    // White for a colour never set.
    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, Color c) { colors_[property] = c; }
    float GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float v) { floats_[property] = v; }
    bool HasProperty(const std::string& property) const;

private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
};

}  // namespace engine
