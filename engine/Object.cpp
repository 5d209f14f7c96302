#include "engine/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint64_t serial = 0;
};

struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
    std::vector<uint32_t> freeSlots;
    uint64_t nextSerial = 1;
};

Registry& Reg() {
    static Registry* r = new Registry();  // lives for the whole process, so handles never alias
    return *r;
}

ObjectHandle Register(Object* o) {
    Registry& r = Reg();
    uint32_t slot;
    if (!r.freeSlots.empty()) {
        slot = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back({});
    }
    uint64_t serial = r.nextSerial++;
    r.slots[slot] = {o, serial};
    return {slot, serial};
}

}  // namespace

Object::Object() : handle_(Register(this)) {}
Object::Object(const Object&) : handle_(Register(this)) {}

Object::~Object() {
    Registry& r = Reg();
    if (handle_.slot < r.slots.size() && r.slots[handle_.slot].serial == handle_.serial) {
        r.slots[handle_.slot] = {};
        r.freeSlots.push_back(handle_.slot);
    }
}

Object* Object::Resolve(const ObjectHandle& h) {
    if (h.serial == 0) return nullptr;
    Registry& r = Reg();
    if (h.slot >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[h.slot];
    return s.serial == h.serial ? s.object : nullptr;
}

}  // namespace engine
