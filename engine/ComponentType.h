#pragma once
// Cheap type identity for components. Lookups by type (GetComponent, the per-type lists, the
// interface and render passes) run many times a frame, and a failing dynamic_cast walks the class
// tree comparing type names. A component learns a small number for its concrete type the first
// time it is asked, and the answer of a cast from a concrete type to a wanted type is kept in a
// table, so each pair is cast once; afterwards a cast is two indexed reads.

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

class ComponentType {
public:
    // The number of a concrete type, given in the order types are first seen.
    static int IdOf(const std::type_info& type);
    // How many concrete types have a number so far.
    static size_t Count();

    // What a cast from a concrete type to one wanted type gives: unknown until first asked.
    struct Answer {
        enum State : unsigned char { Unknown, Yes, No } state = Unknown;
        std::ptrdiff_t offset = 0;  // from the Component subobject to the wanted one
    };
    // A wanted type's row of answers, indexed by concrete type number.
    using Row = std::vector<Answer>;
    // Types a row has room for beyond those numbered when it grows.
    static constexpr size_t kRowSlack = 32;
    static Row& NewRow();
};

// The component as a T, or null: the same answer as dynamic_cast<T*>, taken from the table.
template <class T>
[[gnu::always_inline]] inline T* ComponentCast(Component* c);
template <class T>
[[gnu::always_inline]] inline const T* ComponentCast(const Component* c) {
    return ComponentCast<T>(const_cast<Component*>(c));
}

}  // namespace engine
