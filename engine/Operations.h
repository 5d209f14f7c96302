#pragma once
// Named operations: the only way content (animation events, trigger lists, messages) calls into a
// component. Each component type lists the operations it offers; anything not listed cannot be
// reached by name.
//
//   class Door : public engine::ComponentOf<Door> {
//   public:
//       ENGINE_OPERATIONS;
//       void Open();
//       void SetSpeed(float);
//   };
//   const engine::OperationTable* Door::Operations() const {
//       static const engine::OperationTable table(Super::Operations(),
//           {engine::Op("Open", &Door::Open), engine::Op("SetSpeed", &Door::SetSpeed)});
//       return &table;
//   }

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Value.h"

namespace engine {

class Component;
class GameObject;

struct Operation {
    ArgKind kind = ArgKind::None;
    std::function<void(Component&, const Value&)> call;
};

class OperationTable {
public:
    OperationTable(const OperationTable* parent, std::initializer_list<std::pair<std::string, Operation>> ops)
        : parent_(parent), ops_(ops) {}
    // Looks the name up in this type's table, then in its bases'.
    const Operation* Find(std::string_view name) const;
    // A name may have forms that differ by argument kind (an int and a float form): answers the
    // form taking `kind` when there is one, else the first form of that name.
    const Operation* Find(std::string_view name, ArgKind kind) const;

private:
    const OperationTable* parent_;
    std::vector<std::pair<std::string, Operation>> ops_;
};

// Converts an argument to the kind an operation takes; false when it cannot.
bool ConvertValue(const Value& in, ArgKind kind, Value& out);

template <class T>
std::pair<std::string, Operation> Op(std::string name, void (T::*fn)()) {
    return {std::move(name), {ArgKind::None, [fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); }}};
}
template <class T>
std::pair<std::string, Operation> Op(std::string name, void (T::*fn)(int)) {
    return {std::move(name),
            {ArgKind::Int, [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(std::get<int>(v)); }}};
}
template <class T>
std::pair<std::string, Operation> Op(std::string name, void (T::*fn)(float)) {
    return {std::move(name),
            {ArgKind::Float, [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(std::get<float>(v)); }}};
}
template <class T>
std::pair<std::string, Operation> Op(std::string name, void (T::*fn)(bool)) {
    return {std::move(name),
            {ArgKind::Bool, [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(std::get<bool>(v)); }}};
}
template <class T>
std::pair<std::string, Operation> Op(std::string name, void (T::*fn)(const std::string&)) {
    return {std::move(name), {ArgKind::String, [fn](Component& c, const Value& v) {
                                  (static_cast<T&>(c).*fn)(std::get<std::string>(v));
                              }}};
}
template <class T>
std::pair<std::string, Operation> Op(std::string name, void (T::*fn)(std::string)) {
    return {std::move(name), {ArgKind::String, [fn](Component& c, const Value& v) {
                                  (static_cast<T&>(c).*fn)(std::get<std::string>(v));
                              }}};
}
template <class T>
std::pair<std::string, Operation> Op(std::string name, void (T::*fn)(Ref<Object>)) {
    return {std::move(name), {ArgKind::Object, [fn](Component& c, const Value& v) {
                                  (static_cast<T&>(c).*fn)(std::get<Ref<Object>>(v));
                              }}};
}

// Calls a named operation on one component, picking the form of the argument's kind. Answers false
// when the component offers no such operation; logs an error and answers false when the argument
// does not fit.
bool InvokeOperation(Component& target, std::string_view name, const Value& arg);

}  // namespace engine

#define ENGINE_OPERATIONS const ::engine::OperationTable* Operations() const override
