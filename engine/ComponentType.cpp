#include "engine/ComponentType.h"

#include <deque>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

struct TypeState {
    std::unordered_map<std::type_index, int> ids;
    std::deque<ComponentType::Row> rows;  // a deque keeps each row where it is as rows are added
};

TypeState& S() {
    static auto* s = new TypeState();
    return *s;
}

}  // namespace

int ComponentType::IdOf(const std::type_info& type) {
    auto [it, added] = S().ids.try_emplace(std::type_index(type), static_cast<int>(S().ids.size()));
    return it->second;
}

size_t ComponentType::Count() { return S().ids.size(); }

ComponentType::Row& ComponentType::NewRow() { return S().rows.emplace_back(); }

}  // namespace engine
