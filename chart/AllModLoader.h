#pragma once
// A medley stage: a list of stages that take over from each other at fixed music times. The
// switcher keeps the next few stage templates loaded and, when the song passes an entry's time,
// replaces the live stage by that entry's.
//
// A switch places the next stage before it lets go of the live one: when the next entry has no
// stage object (its template is missing), the live stage stays, and the medley moves on past the
// entry, so the match never points at characters of a destroyed stage.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace game {

struct TimingMap {
    float time = 0.0f;  // music seconds at which this stage becomes live
    std::string mapId;  // resource "maps/" + mapId
    engine::Ref<engine::GameObject> map;
};

class AllModLoader : public engine::ComponentOf<AllModLoader> {
  public:
    std::vector<TimingMap> listMapId;
    int mapPoolSize = 5;
    bool isLoadMapDone = false;
    int currentMapIndex = 0;
    bool isSwitching = false;

    void Start() override;
    void Update() override;

    TimingMap* GetCurrentMap();
    TimingMap* GetNextMap();
    void SetCurrentMap();
    engine::Routine PreloadStages(bool showLoading);
    engine::Routine SwitchToNextStage();

  private:
    engine::Ref<engine::GameObject> live_;  // the stage object placed last
};

}  // namespace game
