/*
 * Turns one number, the first player's share of the health, into a fill, a slider, two icons and
 * two texts. Start puts an even 0.5 in the texts and turns the bar for the side chosen in
 * LevelController; from then on UpdateBar(share) drives the display and ends in UpdateHealthText.
 * The stage and its characters are looked up through GameStatic on each update, so the bar keeps
 * no pointer to them between hits.
 */
#include "modes/duel/TwoJondalHealthBar.h"

#include <cstdio>

#include "chart/Character.h"
#include "chart/MapData.h"
#include "core/GameStatic.h"
#include "core/LevelController.h"
#include "engine/tween/UiTweens.h"
#include "match/GameController.h"
#include "modes/duel/TwoJondalGamePlay.h"
#include "presentation/layout/ImageFitHelpers.h"

namespace game {

namespace {

constexpr float kBarTweenSeconds = 0.5f;

MapData* SceneStage() {
    GameStatic* statics = GameStatic::ins.get();
    GameController* match = statics ? statics->gameController.get() : nullptr;
    return match ? match->mapData.get() : nullptr;
}

void Show(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite) {
    image->sprite = sprite;
    ImageFitHelpers::FitImageToSprite(image);
}

// Adds to the present Y angle instead of setting it, so a second call would turn the text back.
void TurnAboutY(engine::Text* text) {
    if (!text) return;
    engine::Transform* t = text->transform();
    engine::Vector3 e = t->localEulerAngles();
    t->SetLocalEulerAngles({e.x, e.y + 180.0f, e.z});
}

}  // namespace

void TwoJondalHealthBar::Start() {
    UpdateHealthText(0.5f);
    LevelController* level = LevelController::ins.get();
    if (!level || !level->isSelectPlayer1) return;
    // The bar reads the right way for the player at the far end of the phone.
    engine::Transform* t = transform();
    const engine::Vector3 e = t->localEulerAngles();
    t->SetLocalEulerAngles({180.0f, e.y, e.z});
    TurnAboutY(txtPlayerHealth.get());
    TurnAboutY(txtOpponentHealth.get());
}

std::string TwoJondalHealthBar::ShareText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

void TwoJondalHealthBar::UpdateHealthText(float share) {
    // The second text is derived from the rounded value, not from the raw share: 0.567 gives 0.57
    // and 0.43.
    const double r = TwoJondalGamePlay::RoundToHundredths(share);
    if (engine::Text* t = txtOpponentHealth.get()) t->text = ShareText(1.0 - r);
    if (engine::Text* t = txtPlayerHealth.get()) t->text = ShareText(r);
}

void TwoJondalHealthBar::UpdateBar(float share) {
    // Fill and slider run opposite ways: a share of 0.7 takes the fill to 0.3 and the slider to
    // 0.7.
    if (engine::Image* fill = fillImage.get()) engine::tween::FillAmount(fill, 1.0f - share, kBarTweenSeconds);
    if (engine::Slider* slider = iconSlider.get()) engine::tween::Value(slider, share, kBarTweenSeconds);
    MapData* stage = SceneStage();
    engine::Image* mine = myIcon.get();
    engine::Image* theirs = opIcon.get();
    if (!stage || !mine || !theirs) return;
    Character* player = stage->myPlayer.get();
    Character* opponent = stage->opPlayer.get();
    if (player) Show(mine, share <= 0.25f ? player->iconDie : player->icon);
    if (opponent) Show(theirs, share > 0.25f && share >= 0.75f ? opponent->iconDie : opponent->icon);
    UpdateHealthText(share);
}

}  // namespace game
