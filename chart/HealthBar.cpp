/*
 * Health is held against MAX_HEALTH, and each change ends in UpdateBar, except a loss that reaches
 * 0, which raises onDie instead. Reset comes first in a song, since the other methods clamp to the
 * maximum it sets. Both Decrease forms share DecreaseTo.
 */
#include "chart/HealthBar.h"

#include <algorithm>

#include "chart/Character.h"
#include "chart/IMatchLink.h"
#include "chart/MapData.h"
#include "core/GameConfig.h"
#include "core/GameModifiers.h"
#include "core/NumberText.h"
#include "engine/tween/UiTweens.h"
#include "presentation/layout/ImageFitHelpers.h"

namespace game {

namespace {

constexpr float kBarTweenSeconds = 0.5f;

// A character without the wanted sprite keeps the icon already shown.
void SetIcon(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (image && sprite) image->sprite = sprite;
}

}  // namespace

const engine::OperationTable* HealthBar::Operations() const {
    static const engine::OperationTable table(Super::Operations(),
                                              {engine::Op("UpdateBar", &HealthBar::UpdateBarOperation),
                                               engine::Op("RefillFull", &HealthBar::RefillFullOperation),
                                               engine::Op("SetPlayerHealth", &HealthBar::SetPlayerHealth)});
    return &table;
}

void HealthBar::Reset(MapData* stage) {
    float base = static_cast<float>(GameConfig::defaultMaxHealth);
    IMatchLink* match = IMatchLink::Current();
    // The match's maximum wins over the stage's, and the configured default is used when neither
    // is positive.
    if (match && match->GetMaxHealth() > 0.0f)
        base = match->GetMaxHealth();
    else if (stage && stage->maxHealth >= 1)
        base = static_cast<float>(stage->maxHealth);
    // A base of 40 with a factor of 0.5 gives a maximum of 20 and a start at 10.
    MAX_HEALTH = base * GameModifiers::HealthFactor();
    currentHealth = MAX_HEALTH * 0.5f;
    UpdateBar();
}

void HealthBar::DecreaseTo(float amount, float floor) {
    // std::clamp needs its lower bound not to exceed the upper, so a floor above the maximum also
    // raises the upper bound. With a floor above 0 the health cannot reach 0 and onDie is not
    // raised.
    currentHealth = std::clamp(currentHealth - amount, floor, std::max(floor, MAX_HEALTH));
    // The loss is drawn by whoever answers onDie; the bar stays as it was.
    if (currentHealth <= 0.0f)
        onDie.Invoke();
    else
        UpdateBar();
}

void HealthBar::Decrease(float amount) {
    DecreaseTo(amount, 0.0f);
}

void HealthBar::Decrease(float amount, int floor) {
    DecreaseTo(amount, static_cast<float>(floor));
}

void HealthBar::Increase(int units) {
    currentHealth =
        std::clamp(currentHealth + static_cast<float>(units * GameConfig::healthPerNote), 0.0f, MAX_HEALTH);
    UpdateBar();
}

// Setting 0 here redraws the bar without raising onDie.
void HealthBar::SetPlayerHealth(float value) {
    currentHealth = std::clamp(value, 0.0f, MAX_HEALTH);
    UpdateBar();
}

void HealthBar::RefillFull() {
    currentHealth = MAX_HEALTH;
    UpdateBar();
}

void HealthBar::UpdateBar() {
    // With a maximum of 40 and health 10, 0.75 is missing and the slider moves to 0.25. A maximum
    // of 0 counts as nothing missing, which avoids a division by zero.
    const float missing = MAX_HEALTH > 0.0f ? (MAX_HEALTH - currentHealth) / MAX_HEALTH : 0.0f;
    if (engine::Image* fill = fillImage.get()) engine::tween::FillAmount(fill, missing, kBarTweenSeconds);
    if (engine::Slider* slider = iconSlider.get())
        engine::tween::Value(slider, 1.0f - missing, kBarTweenSeconds);

    IMatchLink* match = IMatchLink::Current();
    MapData* stage = match ? match->GetMapData() : nullptr;
    Character* player = stage ? stage->myPlayer.get() : nullptr;
    Character* opponent = stage ? stage->opPlayer.get() : nullptr;
    // With a maximum of 40, the player is losing at 10 or less and winning from 30. Losing is
    // tested first, so both cannot hold when the maximum is 0.
    const bool losing = currentHealth <= MAX_HEALTH * 0.25f;
    const bool winning = !losing && currentHealth >= MAX_HEALTH * 0.75f;
    if (player) SetIcon(myIcon.get(), losing ? player->iconDie : player->icon);
    if (opponent) SetIcon(opIcon.get(), winning ? opponent->iconDie : opponent->icon);
    ImageFitHelpers::FitImageToSprite(myIcon.get());
    ImageFitHelpers::FitImageToSprite(opIcon.get());

    if (engine::Text* label = txtHealth.get()) label->text = NumberText::Float(currentHealth);
    if (match) match->LoadCustomCharacterHealthBar(player, opponent);
}

}  // namespace game
