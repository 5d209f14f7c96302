#pragma once
// The lucky-star boost item: bought before the song, it comes out once when the music starts,
// parked at the right edge on the health bar's row, blinking, with a hand pointing at it. Its tap
// sprite (or a tap on it that the match hands over) activates it; it never moves.

#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "progression/lucky/LuckyItem.h"

namespace game {

class OnTapSprite;

class LuckyStarBoostItem : public engine::ComponentOf<LuckyStarBoostItem, LuckyItem> {
public:
    ENGINE_OPERATIONS;

    engine::Ref<engine::GameObject> iconOn;
    engine::Ref<engine::GameObject> iconOff;
    engine::Ref<engine::GameObject> iconHand;
    engine::Ref<OnTapSprite> tapSprite;
    std::string activateSoundEff = "confirmMenu";
    int gameMode = 0;  // template value: 4 parks it a little lower

    void Init(const LuckyItemInfo& itemInfo) override;
    void OnActivate() override;
    void OnFinishActivating() override;
    void HideHand();

private:
    void Activate() { OnActivate(); }
    void KillTweens();
};

}  // namespace game
