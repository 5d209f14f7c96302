#pragma once
// A minimal stored-value holder: the best score under the preference "bestScore".

#include "core/Singleton.h"

namespace game {

class SavingHandler : public Singleton<SavingHandler> {
public:
    int bestScore = 0;

    // Its own creation step: loads the value (and is registered only through Instance).
    void Awake() override { LoadData(); }
    void LoadData();
    void SaveData();
};

}  // namespace game
