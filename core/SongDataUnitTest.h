#pragma once
// A catalogue self-check for content builds: when its scene starts it logs every song whose stage
// template or normal chart is missing from the build.

#include <memory>

#include "core/SongData.h"
#include "engine/Component.h"

namespace game {

class SongDataUnitTest : public engine::ComponentOf<SongDataUnitTest> {
public:
    std::shared_ptr<SongData> songData;

    void Start() override;
};

}  // namespace game
