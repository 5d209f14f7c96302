#pragma once
// The typed layer over the preference store that the profile, unlock, achievement, challenge,
// banner and intro stores are built on. Three value types are stored: 32-bit integers, 32-bit
// floats and texts. Writes are not flushed here; the preference store commits them on its own
// schedule (every few seconds, on going to the background, on quit). A missing key answers the
// caller's default and nothing is written back.
//
// Asking for any other type is a programming error. Game code raises no exceptions, so such a
// call logs the error the type deserves, writes nothing and (for a read) answers the default:
//   SetValue of a 16- or 64-bit integer   "Type mismatch: Int64 is not Int32"
//   SetValue of any other type            "Unsupport type: Boolean"
//   GetValue<T> of another integer width   "Type mismatch: Int64 is not Int32"
//   GetValue<T> of any other type          "Unsupport type: Boolean, Boolean" (name, type code)

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Component.h"

namespace game {

// Type codes of stored values, numbered as the store's log shows them.
enum class TypeCode {
    Empty = 0,
    Object = 1,
    Boolean = 3,
    Char = 4,
    SByte = 5,
    Byte = 6,
    Int16 = 7,
    UInt16 = 8,
    Int32 = 9,
    UInt32 = 10,
    Int64 = 11,
    UInt64 = 12,
    Single = 13,
    Double = 14,
    String = 18,
};

const char* TypeCodeName(TypeCode code);

// The type code and type name of a C++ value type.
template <class T>
struct StoreType {
    using D = std::remove_cv_t<std::decay_t<T>>;
    static constexpr TypeCode code = [] {
        if constexpr (std::is_same_v<D, bool>) return TypeCode::Boolean;
        else if constexpr (std::is_same_v<D, char>) return TypeCode::Char;
        else if constexpr (std::is_same_v<D, signed char>) return TypeCode::SByte;
        else if constexpr (std::is_same_v<D, unsigned char>) return TypeCode::Byte;
        else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>)
            return sizeof(D) == 2 ? TypeCode::Int16 : sizeof(D) == 4 ? TypeCode::Int32 : TypeCode::Int64;
        else if constexpr (std::is_integral_v<D>)
            return sizeof(D) == 2 ? TypeCode::UInt16 : sizeof(D) == 4 ? TypeCode::UInt32 : TypeCode::UInt64;
        else if constexpr (std::is_same_v<D, float>) return TypeCode::Single;
        else if constexpr (std::is_same_v<D, double>) return TypeCode::Double;
        else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view> ||
                           std::is_same_v<D, const char*> || std::is_same_v<D, char*>)
            return TypeCode::String;
        else return TypeCode::Object;
    }();
    static std::string Name() {
        if constexpr (code == TypeCode::Object) return engine::TypeNameOf<D>();
        else return TypeCodeName(code);
    }
};

class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;

    template <class T>
    void SetValue(const std::string& key, const T& value);
    template <class T>
    T GetValue(const std::string& key, const T& defaultValue);

protected:
    virtual void WriteInt(const std::string& key, int value) = 0;
    virtual void WriteFloat(const std::string& key, float value) = 0;
    virtual void WriteString(const std::string& key, const std::string& value) = 0;
    virtual int ReadInt(const std::string& key, int defaultValue) = 0;
    virtual float ReadFloat(const std::string& key, float defaultValue) = 0;
    virtual std::string ReadString(const std::string& key, const std::string& defaultValue) = 0;

    static void LogTypeCode(TypeCode code);
    static void TypeMismatch(const std::string& typeName);
    static void Unsupported(const std::string& typeName);
    static void Unsupported(const std::string& typeName, TypeCode code);
};

// Stores everything in engine::PlayerPrefs under the key as given.
class KeyValueStore : public IKeyValueStore {
protected:
    void WriteInt(const std::string& key, int value) override;
    void WriteFloat(const std::string& key, float value) override;
    void WriteString(const std::string& key, const std::string& value) override;
    int ReadInt(const std::string& key, int defaultValue) override;
    float ReadFloat(const std::string& key, float defaultValue) override;
    std::string ReadString(const std::string& key, const std::string& defaultValue) override;
};

template <class T>
void IKeyValueStore::SetValue(const std::string& key, const T& value) {
    constexpr TypeCode code = StoreType<T>::code;
    LogTypeCode(code);
    if constexpr (code == TypeCode::Int32) {
        WriteInt(key, static_cast<int>(value));
    } else if constexpr (code == TypeCode::Int16 || code == TypeCode::Int64) {
        TypeMismatch(StoreType<T>::Name());
    } else if constexpr (code == TypeCode::Single) {
        WriteFloat(key, value);
    } else if constexpr (code == TypeCode::String) {
        WriteString(key, std::string(value));
    } else {
        Unsupported(StoreType<T>::Name());
    }
}

template <class T>
T IKeyValueStore::GetValue(const std::string& key, const T& defaultValue) {
    constexpr TypeCode code = StoreType<T>::code;
    if constexpr (code == TypeCode::Int32) {
        return static_cast<T>(ReadInt(key, static_cast<int>(defaultValue)));
    } else if constexpr (code == TypeCode::Int16 || code == TypeCode::Int64) {
        TypeMismatch(StoreType<T>::Name());
        return defaultValue;
    } else if constexpr (code == TypeCode::Single) {
        return ReadFloat(key, defaultValue);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ReadString(key, defaultValue);
    } else {
        Unsupported(StoreType<T>::Name(), code);
        return defaultValue;
    }
}

}  // namespace game
