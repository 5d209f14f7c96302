#include "engine/Object.h"

#include <vector>

namespace engine {
namespace {

using Slot = detail::ObjectSlot;

struct Registry {
    Registry() { Publish(); }
    // Tells the inline resolver where the slots are after they may have moved.
    void Publish() {
        detail::g_objectSlots = slots.data();
        detail::g_objectSlotCount = slots.size();
    }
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
        r.Publish();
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

}  // namespace engine
