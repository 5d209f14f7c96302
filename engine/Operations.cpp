/*
 * Runs a component's method from a name and a loosely typed argument. InvokeOperation takes the
 * component's table, lets Find pick the form suited to the argument's kind, has ConvertValue
 * produce a value of exactly that kind, then calls the stored function.
 */
#include "engine/Operations.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

const char* ArgKindName(ArgKind k) {
    switch (k) {
        case ArgKind::None: return "none";
        case ArgKind::Int: return "int";
        case ArgKind::Float: return "float";
        case ArgKind::String: return "string";
        case ArgKind::Bool: return "bool";
        case ArgKind::Object: return "object";
    }
    return "?";
}

const Operation* OperationTable::Find(std::string_view name) const {
    for (const OperationTable* t = this; t; t = t->parent_)
        for (const auto& [n, op] : t->ops_)
            if (n == name) return &op;
    return nullptr;
}

// An exact kind match in a base beats a nearer form of the same name: with a float form in the
// derived table and an int form in its base, an int argument reaches the base's.
const Operation* OperationTable::Find(std::string_view name, ArgKind kind) const {
    const Operation* first = nullptr;
    for (const OperationTable* t = this; t; t = t->parent_)
        for (const auto& [n, op] : t->ops_)
            if (n == name) {
                if (op.kind == kind) return &op;
                if (!first) first = &op;
            }
    return first;
}

bool ConvertValue(const Value& in, ArgKind kind, Value& out) {
    ArgKind have = KindOf(in);
    if (have == kind) {
        out = in;
        return true;
    }
    // Kinds convert only to None, dropping the value, or from None, supplying a default. An int
    // isn't widened, so 3 is refused for a float.
    switch (kind) {
        case ArgKind::None: out = std::monostate{}; return true;  // extra arguments are ignored
        case ArgKind::Int:
            if (have == ArgKind::None) { out = 0; return true; }
            return false;
        case ArgKind::Float:
            if (have == ArgKind::None) { out = 0.0f; return true; }
            return false;
        case ArgKind::String:
            if (have == ArgKind::None) { out = std::string(); return true; }
            return false;
        case ArgKind::Bool:
            if (have == ArgKind::None) { out = false; return true; }
            return false;
        case ArgKind::Object:
            if (have == ArgKind::None) { out = Ref<Object>(); return true; }
            return false;
    }
    return false;
}

bool InvokeOperation(Component& target, std::string_view name, const Value& arg) {
    const OperationTable* table = target.Operations();
    const Operation* op = table ? table->Find(name, KindOf(arg)) : nullptr;
    if (!op) return false;
    Value converted;
    if (!ConvertValue(arg, op->kind, converted)) {
        Debug::LogError(std::string("Operation ") + std::string(name) + " of " + target.TypeName() + " takes " +
                        ArgKindName(op->kind) + ", not " + ArgKindName(KindOf(arg)));
        return false;
    }
    // The wrappers built by Op read with std::get, which throws on another kind, so they need the
    // converted value, not arg.
    op->call(target, converted);
    return true;
}

}  // namespace engine
