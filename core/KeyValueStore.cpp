/*
 * Connects the typed templates of the header to the preference store and writes their log lines.
 * SetValue logs the type code and then calls a Write method; GetValue calls a Read method without
 * that log. The error helpers only log, so control returns to the template, which skips the write
 * or answers the default.
 */
#include "core/KeyValueStore.h"

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace game {

const char* TypeCodeName(TypeCode code) {
    switch (code) {
        case TypeCode::Empty: return "Empty";
        case TypeCode::Object: return "Object";
        case TypeCode::Boolean: return "Boolean";
        case TypeCode::Char: return "Char";
        case TypeCode::SByte: return "SByte";
        case TypeCode::Byte: return "Byte";
        case TypeCode::Int16: return "Int16";
        case TypeCode::UInt16: return "UInt16";
        case TypeCode::Int32: return "Int32";
        case TypeCode::UInt32: return "UInt32";
        case TypeCode::Int64: return "Int64";
        case TypeCode::UInt64: return "UInt64";
        case TypeCode::Single: return "Single";
        case TypeCode::Double: return "Double";
        case TypeCode::String: return "String";
    }
    // Reached only by numbers without an enumerator, such as 2 or 17.
    return "Object";
}

// A 32-bit integer is logged as "typecode: Int32, 9".
void IKeyValueStore::LogTypeCode(TypeCode code) {
    engine::Debug::Log(std::string("typecode: ") + TypeCodeName(code) + ", " + std::to_string(static_cast<int>(code)));
}

// The templates come here for signed 16- and 64-bit integers; unsigned ones and bool go to
// Unsupported.
void IKeyValueStore::TypeMismatch(const std::string& typeName) {
    engine::Debug::LogError("Type mismatch: " + typeName + " is not Int32");
}

void IKeyValueStore::Unsupported(const std::string& typeName) {
    engine::Debug::LogError("Unsupport type: " + typeName);
}

// The form for reads; SetValue uses the one without a code, having logged the code already.
void IKeyValueStore::Unsupported(const std::string& typeName, TypeCode code) {
    engine::Debug::LogError("Unsupport type: " + typeName + ", " + TypeCodeName(code));
}

void KeyValueStore::WriteInt(const std::string& key, int value) { engine::PlayerPrefs::SetInt(key, value); }

void KeyValueStore::WriteFloat(const std::string& key, float value) { engine::PlayerPrefs::SetFloat(key, value); }

void KeyValueStore::WriteString(const std::string& key, const std::string& value) {
    engine::PlayerPrefs::SetString(key, value);
}

int KeyValueStore::ReadInt(const std::string& key, int defaultValue) {
    return engine::PlayerPrefs::GetInt(key, defaultValue);
}

float KeyValueStore::ReadFloat(const std::string& key, float defaultValue) {
    return engine::PlayerPrefs::GetFloat(key, defaultValue);
}

// GetValue comes here for std::string alone. Asked for a const char* it reports an unsupported
// type, although SetValue stores such a text.
std::string KeyValueStore::ReadString(const std::string& key, const std::string& defaultValue) {
    return engine::PlayerPrefs::GetString(key, defaultValue);
}

}  // namespace game
