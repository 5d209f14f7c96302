#pragma once
// Tunes the game at run time. Reads short upper-case keys from the analytics SDK's remote values,
// caches each value it reads in the preferences under the key itself, and writes the parsed values
// over GameConfig's compiled defaults: once from the cache when the game starts (the values of the
// previous run), and once more when the SDK first reports fresh values ready.
//
// A component of the first scene that survives scene changes; later copies remove themselves.
// Numbers are read the invariant way ("." decimal point) whatever the machine's locale, and the
// support-screen links are taken only when they are http or https addresses.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace game {

class RemoteConfig : public engine::ComponentOf<RemoteConfig> {
public:
    static constexpr size_t kMaxKeyLength = 12;

    static inline engine::Ref<RemoteConfig> ins;
    // True once fresh values from the SDK have been applied.
    bool isLoad = false;
    // Raised after every LoadNewConfig run of this component.
    engine::Event<> onRemoteConfigLoad;

    void Awake() override;
    void Update() override;

    // The key's text: the value cached by an earlier read, replaced (and cached) by the SDK's
    // value, or `defaultValue` when it has none, once the SDK's values are ready.
    static std::string GetRemoteString(const std::string& key, const std::string& defaultValue = "");
    // The key's text as a 32-bit decimal integer; empty or unparsable text answers the default.
    static int GetRemoteInt(const std::string& key, int defaultValue);
    // The key's text as a decimal number (logs key = value when it parses).
    static float GetRemoteFloat(const std::string& key, float defaultValue);
    // The key's text as an HTML colour: "#" and 3, 4, 6 or 8 hexadecimal digits, or a colour name.
    static engine::Color GetRemoteColor(const std::string& key, engine::Color defaultValue);

    // Applies every remote key to GameConfig in one pass; a key without a usable value keeps what
    // the field holds. Logs the values that changed.
    static void LoadNewConfig();
    // Number of GameConfig fields the pass writes.
    static size_t KeyCount();

    // "#RRGGBBAA" (and names) to a colour; false when the text is not one.
    static bool ParseHtmlColor(std::string_view text, engine::Color& out);

private:
    void ApplyAndAnnounce();
};

}  // namespace game
