#pragma once
// Small operations the achievement, challenge, leaderboard, mode-lock and banner code share:
// comparisons of the filters, ordinals, dates, re-parenting and clean-up of scene objects. No state.

#include <chrono>
#include <string>
#include <type_traits>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "progression/CompareMode.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace game {

class CommonUtils {
public:
    static bool Compare(CompareMode mode, int actual, int target);
    static bool Compare(CompareMode mode, float actual, float target);
    // "<", ">" or "=", in a rich-text colour tag unless the colour is empty.
    static std::string CompareSymbol(CompareMode mode, const std::string& color);
    // "1st", "2nd", "3rd", "4th", ... "11th", "21th": only 1, 2 and 3 take their own ending. A
    // number below 1 has no ordinal: the error "number N is invalid order" is logged and the
    // answer is empty.
    static std::string ToOrdinal(int number);
    // The description attached to an enum value; our enums carry none, so it is empty.
    template <class E>
    static std::string GetEnumDescription(E) {
        static_assert(std::is_enum_v<E>, "descriptions belong to enum values");
        return "";
    }
    // "2026-12-30 14:05:09", in local time.
    static std::string FormatDate(std::chrono::system_clock::time_point date);
    // Makes `child` a child of `parent` at scale 1.
    static void AttachTo(engine::Transform* child, engine::Transform* parent);
    // Destroys every direct child (at the end of the frame).
    static void DestroyChildren(engine::GameObject* object);
    // Destroys the objects of every T on the object and its active descendants.
    template <class T>
    static void DestroyChildren(engine::GameObject* object) {
        if (!object) return;
        for (T* found : object->GetComponentsInChildren<T>(false)) engine::Destroy(found->gameObject());
    }
    // Switches off every click call bound in the scene and removes every one added at run time.
    static void RemoveAllClickListeners(engine::Button* button);
};

}  // namespace game
