#pragma once
// Base of every scene object and component, with the registry that weak references resolve through.

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

// A slot in the object registry plus the serial the slot held when the handle was taken. Serials
// are never reused in a process, so a handle to a destroyed object never resolves again, not even
// after the engine has been reset between tests.
struct ObjectHandle {
    uint32_t slot = 0;
    uint64_t serial = 0;  // 0: empty
    bool operator==(const ObjectHandle& o) const { return slot == o.slot && serial == o.serial; }
    bool empty() const { return serial == 0; }
};

struct ObjectHandleHash {
    size_t operator()(const ObjectHandle& h) const noexcept { return std::hash<uint64_t>()(h.serial); }
};

class Object;

namespace detail {
struct ObjectSlot {
    Object* object = nullptr;
    uint64_t serial = 0;  // 0 while the slot is free
};
// The registry's slots as its storage holds them now (kept in step by the registry), so a weak
// reference resolves inline: references are read many times a frame for every note.
inline const ObjectSlot* g_objectSlots = nullptr;
inline size_t g_objectSlotCount = 0;
}  // namespace detail

class Object {
public:
    Object();
    // A copy is a new object with its own identity.
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    ObjectHandle handle() const { return handle_; }
    int GetInstanceID() const { return static_cast<int>(handle_.serial); }

    // Resolves a handle; null when the object is gone. A free slot holds serial 0 and no object,
    // so an empty handle needs no check of its own.
    static Object* Resolve(const ObjectHandle& h) {
        if (h.slot >= detail::g_objectSlotCount) return nullptr;
        const detail::ObjectSlot& s = detail::g_objectSlots[h.slot];
        return s.serial == h.serial ? s.object : nullptr;
    }

private:
    ObjectHandle handle_;
};

}  // namespace engine
