#pragma once
// What a tween is known by: an id (a number, a text or an object) and a target object. Kill,
// Complete and IsTweening take one such key and match tweens whose target or id equals it.

#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {

class TweenId {
public:
    enum class Kind { None, Number, Text, Object };

    TweenId() = default;
    TweenId(int number) : kind_(Kind::Number), number_(number) {}
    TweenId(const char* text) : kind_(Kind::Text), text_(text ? text : "") {}
    TweenId(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    TweenId(std::string_view text) : kind_(Kind::Text), text_(text) {}
    TweenId(const Object* object) {
        if (object) {
            kind_ = Kind::Object;
            object_ = object->handle();
        }
    }
    template <class T>
    TweenId(const Ref<T>& ref) {
        if (!ref.handle().empty()) {
            kind_ = Kind::Object;
            object_ = ref.handle();
        }
    }

    Kind kind() const { return kind_; }
    bool empty() const { return kind_ == Kind::None; }
    ObjectHandle object() const { return object_; }
    bool operator==(const TweenId& o) const {
        if (kind_ != o.kind_) return false;
        switch (kind_) {
            case Kind::None: return true;
            case Kind::Number: return number_ == o.number_;
            case Kind::Text: return text_ == o.text_;
            case Kind::Object: return object_ == o.object_;
        }
        return false;
    }
    // Keeps the text buffer, so a pooled record that takes ids of similar length does not allocate.
    void AssignFrom(const TweenId& o) {
        kind_ = o.kind_;
        number_ = o.number_;
        object_ = o.object_;
        text_.assign(o.text_);
    }
    void Clear() {
        kind_ = Kind::None;
        text_.clear();
    }

private:
    Kind kind_ = Kind::None;
    int number_ = 0;
    std::string text_;
    ObjectHandle object_;
};

}  // namespace engine
