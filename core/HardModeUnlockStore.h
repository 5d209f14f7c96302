#pragma once
// HARD difficulty unlocks, per song key ("<song key>") or per week ("week-3", "noteup-week-3").

#include <string>

#include "core/KeyValueStore.h"

namespace game {

class IHardModeUnlockStore {
public:
    virtual ~IHardModeUnlockStore() = default;
    // Stores the value under key + "-hard-mode-unlock".
    virtual void Set(const std::string& key, int value) = 0;
    // True only when the stored value is exactly 1.
    virtual bool IsUnlocked(const std::string& key) = 0;
};

class HardModeUnlockStore : public KeyValueStore, public IHardModeUnlockStore {
public:
    void Set(const std::string& key, int value) override;
    bool IsUnlocked(const std::string& key) override;
};

}  // namespace game
