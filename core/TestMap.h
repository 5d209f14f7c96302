#pragma once
// Tries a stage from a scene of its own: when the scene starts, the stage placed in it is played
// as a free-play song named after the stage's object, in the game scene.

#include <memory>

#include "core/SingletonComponent.h"
#include "engine/Ref.h"

namespace engine {
class AudioClip;
}

namespace game {

class MapData;

class TestMap : public SingletonComponent<TestMap> {
public:
    engine::Ref<MapData> mapData;
    // Played when the stage carries no instrumental of its own.
    std::shared_ptr<engine::AudioClip> testMapInst;

    void Start() override;
};

}  // namespace game
