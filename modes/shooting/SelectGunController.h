#pragma once
// The gun chooser: shows the shooting mode's guns one at a time, in the gun list's order, and
// makes the shown gun the player's after a rewarded advert. The choice is kept at once (the
// preference store is saved when the advert pays), and the next shooting match loads it.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

class GunsConfig;

class SelectGunController : public engine::ComponentOf<SelectGunController> {
public:
    ENGINE_OPERATIONS;

    static constexpr const char* kSelectedText = "You are selected this gun!";
    static constexpr const char* kOfferText = "Watch an ads to try this gun!";

    engine::Ref<GunsConfig> gunsConfig;
    engine::Ref<engine::Transform> container;  // the shown models hang under it
    std::vector<engine::Ref<engine::GameObject>> listGuns;  // one model per gun, named after its id
    engine::Ref<engine::GameObject> btnSelectGun;
    engine::Ref<engine::Text> guideText;
    bool gunsLoaded = false;
    int shownIndex = 0;
    int gunCount = 0;

    void Show();
    void Hide();
    void NextGun();
    void PrevGun();
    void SelectGun();
    void OnGunAdWatched();

private:
    void LoadGuns();
    void Step(int by);
    void ShowOffer(bool selected);
    engine::GameObject* Shown() const;
};

}  // namespace game
