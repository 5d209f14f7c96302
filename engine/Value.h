#pragma once
// The argument of a message, an animation event or a persistent event call.

#include <string>
#include <variant>

#include "engine/Ref.h"

namespace engine {

enum class ArgKind { None, Int, Float, String, Bool, Object };

using Value = std::variant<std::monostate, int, float, std::string, bool, Ref<Object>>;

inline ArgKind KindOf(const Value& v) {
    switch (v.index()) {
        case 1: return ArgKind::Int;
        case 2: return ArgKind::Float;
        case 3: return ArgKind::String;
        case 4: return ArgKind::Bool;
        case 5: return ArgKind::Object;
        default: return ArgKind::None;
    }
}

const char* ArgKindName(ArgKind k);

}  // namespace engine
