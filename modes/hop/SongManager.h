#pragma once
// The simple song menu: a row (from `songHolderTemplate`, inside `contentHolder`) for every song
// asset of the resources folder "Songs".

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "modes/hop/SongPebblon.h"

namespace game {

class SongManager : public engine::ComponentOf<SongManager> {
  public:
    engine::Ref<engine::GameObject> songHolderTemplate;  // carries a SongHolder
    engine::Ref<engine::Transform> contentHolder;
    std::vector<std::shared_ptr<SongPebblon>> songs;

    void Start() override;
};

}  // namespace game
