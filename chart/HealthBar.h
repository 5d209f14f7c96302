#pragma once
// The player's health during a song and its bar: the filled part and the slider
// show the balance between player and opponent, the two characters' icons
// change with it, and a number shows the health. At 0 the bar raises onDie, to
// which the match attaches its loss.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class MapData;

class HealthBar : public engine::ComponentOf<HealthBar> {
  public:
    ENGINE_OPERATIONS;

    float currentHealth = 30.0f;
    engine::Ref<engine::Image> fillImage;  // shows the missing share
    engine::Ref<engine::Slider> iconSlider;
    engine::Ref<engine::Image> myIcon;
    engine::Ref<engine::Image> opIcon;
    engine::Ref<engine::Text> txtHealth;
    engine::Event<> onDie;
    float MAX_HEALTH = 30.0f;
    engine::Ref<engine::Image> myHealthImage;
    engine::Ref<engine::Image> opHealthImage;

    // Virtual operations, in the order of the class's slots.
    virtual void UpdateBar();
    virtual void Decrease(float amount);
    virtual void Increase(int units);
    virtual void Decrease(float amount, int floor);

    // Sets this level's maximum and starts at half of it.
    void Reset(MapData* stage);
    void SetPlayerHealth(float value);
    void RefillFull();

  private:
    void UpdateBarOperation() { UpdateBar(); }
    void RefillFullOperation() { RefillFull(); }
    void DecreaseTo(float amount, float floor);
};

}  // namespace game
