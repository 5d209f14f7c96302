/*
 * Gathers comparisons, text formatting and scene-object helpers that work purely on their
 * arguments. Compare and CompareSymbol read a mode the same way: any value other than less-than or
 * more-than means equality, including a stored number outside the enum. The object helpers do
 * nothing when the object they act on is null.
 */
#include "progression/CommonUtils.h"

#include <ctime>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"

namespace game {

bool CommonUtils::Compare(CompareMode mode, int actual, int target) {
    switch (mode) {
        case CompareMode::MORE_THAN: return actual > target;
        case CompareMode::LESS_THAN: return actual < target;
        default: return actual == target;
    }
}

bool CommonUtils::Compare(CompareMode mode, float actual, float target) {
    switch (mode) {
        case CompareMode::MORE_THAN: return actual > target;
        case CompareMode::LESS_THAN: return actual < target;
        default: return actual == target;  // exact, as the goals are authored
    }
}

std::string CommonUtils::CompareSymbol(CompareMode mode, const std::string& color) {
    const char* symbol = mode == CompareMode::LESS_THAN ? "<" : mode == CompareMode::MORE_THAN ? ">" : "=";
    if (color.empty()) return symbol;
    return "<color=" + color + ">" + symbol + "</color>";
}

std::string CommonUtils::ToOrdinal(int number) {
    if (number < 1) {
        engine::Debug::LogError("number " + std::to_string(number) + " is invalid order");
        return "";
    }
    const char* ending = number == 1 ? "st" : number == 2 ? "nd" : number == 3 ? "rd" : "th";
    return std::to_string(number) + ending;
}

std::string CommonUtils::FormatDate(std::chrono::system_clock::time_point date) {
    const std::time_t t = std::chrono::system_clock::to_time_t(date);
    std::tm local{};
    // The caller-owned struct avoids the static buffer that plain localtime shares between calls.
    localtime_r(&t, &local);
    // The pattern yields 19 characters plus the terminator for a four-digit year, so 32 leaves
    // room.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

void CommonUtils::AttachTo(engine::Transform* child, engine::Transform* parent) {
    if (!child) return;
    child->SetParent(parent);
    // Set after the parent changes, so the child ends at local scale 1 whatever re-parenting did
    // to it.
    child->SetLocalScale({1, 1, 1});
}

void CommonUtils::DestroyChildren(engine::GameObject* object) {
    if (!object) return;
    // Destruction waits for the end of the frame, so the child list does not shrink during the
    // loop. Code running later in the same frame still finds the old children.
    for (engine::Transform* child : object->transform()->children()) engine::Destroy(child->gameObject());
}

void CommonUtils::RemoveAllClickListeners(engine::Button* button) {
    if (!button) return;
    // Two steps are needed because RemoveAllListeners covers just the listeners added at run time;
    // calls bound in the scene have to be disabled.
    button->onClick.SetPersistentCallsEnabled(false);
    button->onClick.RemoveAllListeners();
}

}  // namespace game
