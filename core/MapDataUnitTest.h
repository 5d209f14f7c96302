#pragma once
// A data check placed in a scene: each listed stage must have an instrumental track, and its
// tracks must be named after the stage (the part of a clip's name before its first underscore,
// in lower case, is found in the stage's name in lower case). Reports by error lines only.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

class MapData;

class MapDataUnitTest : public engine::ComponentOf<MapDataUnitTest> {
public:
    std::vector<engine::Ref<MapData>> listMap;

    void Start() override { Check(); }
    void Check() const;

    // "Demo-Sunrise_Inst" gives "demo-sunrise"; a name without an underscore is taken whole.
    static std::string ClipStem(const std::string& clipName);
};

}  // namespace game
