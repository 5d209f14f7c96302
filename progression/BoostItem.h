#pragma once
// A boost button of a menu panel: a rewarded advert switches its boost on for the next song.
// Its in-use mark follows the boost's flag, so a boost taken shows as taken when the panel opens
// again; an advert that fails or is skipped sets nothing and clears the mark. A button whose
// boost the current mode does not offer hides itself.
//
// BoostItemUI is the row of buttons: hidden in the character test, which plays no real match.

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "progression/BoostType.h"

namespace engine {
class Text;
}

namespace game {

class BoostItem : public engine::ComponentOf<BoostItem> {
public:
    ENGINE_OPERATIONS;

    engine::Ref<engine::GameObject> gInUse;  // optional
    engine::Ref<engine::Text> txtInfo;        // optional
    BoostType boostType = BoostType::Health;

    void Start() override;
    // A panel shown again shows the boosts taken meanwhile.
    void OnEnable() override;

    bool IsAvailable() const;
    void OnBtnClick();
    void OnActive();
    void OnAdFailed();

    // The button's label: "x" and the factor for the three kinds that have one, else empty.
    static std::string Label(BoostType type);
    // "Health", "SpeedDown", "SpeedUp", "GhostTap", "LuckyStar".
    static const char* Name(BoostType type);
    // The GameModifiers flag the kind sets.
    static bool& Flag(BoostType type);
    // The design event of a taken boost; the song id is empty when no song is current.
    static std::string EventName(BoostType type);

private:
    void ShowInUse(bool on);
    bool bound_ = false;
};

class BoostItemUI : public engine::ComponentOf<BoostItemUI> {
public:
    void Start() override;
    static bool IsAvailable();
};

}  // namespace game
