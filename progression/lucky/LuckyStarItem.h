#pragma once
// The lucky star: it drops from above the field after a health loss at twice the note speed,
// hops one lane sideways every few beats of the song, and leaves below the screen unless it is
// tapped on the tap line. Tapped, it flies to the health bar's row at the right edge and pulses
// there while it is active.

#include <string>

#include "chart/MusicController.h"
#include "engine/Math.h"
#include "progression/lucky/LuckyItem.h"

namespace game {

class LuckyStarItem : public engine::ComponentOf<LuckyStarItem, LuckyItem> {
public:
    static constexpr float kBottomY = -10.0f;  // below this the star has left the field

    std::string activateSoundEff = "confirmMenu";
    float speedRate = 2.0f;         // times the note speed
    int numBpmChangeLane = 4;       // beats between lane changes
    float speedChangeLane = 3.0f;   // sideways speed, world units per second
    float defaultPosY = 10.0f;      // height it drops from
    int gameMode = 0;               // template value: 3 parks it a little lower
    int lane = 0;
    int beatCount = 0;
    float targetX = 0.0f;
    engine::Vector3 velocity{};

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Init(const LuckyItemInfo& itemInfo) override;
    void OnActivate() override;
    void OnFinishActivating() override;
    void OnBpmTick(int beat);
    void ChangeLane();

    // The world x of a lane's note column (0 without a match or lane anchor).
    static float LaneX(int lane);

private:
    void StartPulse();
    engine::Ref<MusicController> beatSource_;
    engine::Event<int>::ListenerId beatListener_ = 0;
};

}  // namespace game
