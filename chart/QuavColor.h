#pragma once
// A tint asset for characters: the colour and how long a blend to it takes. It is an engine object
// so that animation events can hand one to a character.

#include <memory>

#include "engine/Math.h"
#include "engine/Object.h"

namespace game {

class QuavColor : public engine::Object, public std::enable_shared_from_this<QuavColor> {
  public:
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    float time = 0.0f;  // seconds SetColor takes to blend to it

    static std::shared_ptr<QuavColor> Create(engine::Color c, float time = 0.0f) {
        auto q = std::make_shared<QuavColor>();
        q->r = c.r;
        q->g = c.g;
        q->b = c.b;
        q->a = c.a;
        q->time = time;
        return q;
    }
    engine::Color ToColor() const { return {r, g, b, a}; }
};

}  // namespace game
