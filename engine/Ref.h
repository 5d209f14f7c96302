#pragma once
// Weak reference to a scene object or component. It reads as empty once its target is destroyed,
// so game code never keeps a dangling pointer across frames.

#include <cstddef>
#include <type_traits>

#include "engine/Assert.h"
#include "engine/Object.h"

namespace engine {
namespace detail {

// While a hierarchy is being cloned, every Ref constructed records where it lives so that the
// clone can point references inside the copied hierarchy at the copies. Refs destroyed during the
// clone (temporaries) take themselves off the list again.
class CloneRecorder {
public:
    virtual ~CloneRecorder() = default;
    virtual void Record(ObjectHandle* slot) = 0;
    virtual void Forget(ObjectHandle* slot) = 0;
};

extern thread_local CloneRecorder* g_cloneRecorder;

}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : handle_(p ? static_cast<const Object*>(p)->handle() : ObjectHandle{}) { Track(); }
    Ref(T& p) : handle_(static_cast<const Object&>(p).handle()) { Track(); }
    Ref(const Ref& o) : handle_(o.handle_) { Track(); }
    Ref(Ref&& o) noexcept : handle_(o.handle_) { Track(); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& o) : handle_(o.handle()) {
        Track();
    }
    ~Ref() {
        if (detail::g_cloneRecorder) detail::g_cloneRecorder->Forget(&handle_);
    }
    Ref& operator=(const Ref& o) {
        handle_ = o.handle_;
        return *this;
    }
    Ref& operator=(T* p) {
        handle_ = p ? static_cast<const Object*>(p)->handle() : ObjectHandle{};
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        handle_ = {};
        return *this;
    }

    T* get() const { return static_cast<T*>(Object::Resolve(handle_)); }
    // Only on a live target: a Ref reads as empty once its object is gone, so test it (or use get()).
    T* operator->() const {
        T* p = get();
        ENGINE_ASSERT(p, "-> on an empty Ref: its object is gone or was never set; test the Ref first");
        return p;
    }
    T& operator*() const {
        T* p = get();
        ENGINE_ASSERT(p, "* on an empty Ref: its object is gone or was never set; test the Ref first");
        return *p;
    }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    void reset() { handle_ = {}; }

    ObjectHandle handle() const { return handle_; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return get() == o.get();
    }
    bool operator==(const T* p) const { return get() == p; }

private:
    void Track() {
        if (detail::g_cloneRecorder) detail::g_cloneRecorder->Record(&handle_);
    }
    ObjectHandle handle_;
};

// A weak reference for a callback to capture: trivially copyable, so a std::function holding a
// lambda with one keeps it in its own room instead of a heap block (a Ref's copy is not trivial).
// Not for fields: cloning a hierarchy does not point it at the copies the way it does a Ref.
template <class T>
class CaptureRef {
public:
    CaptureRef() = default;
    explicit CaptureRef(const T* p) : handle_(p ? static_cast<const Object*>(p)->handle() : ObjectHandle{}) {}
    T* get() const { return static_cast<T*>(Object::Resolve(handle_)); }

private:
    ObjectHandle handle_;
};

// Ref<Base> to Ref<Derived>: empty when the target is not a Derived.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
    return Ref<To>(dynamic_cast<To*>(from.get()));
}

}  // namespace engine
