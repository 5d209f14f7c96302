/*
 * Pushes values it is given into the panel's widgets and keeps no score or star count itself. Each
 * widget is optional: an unset reference makes its update do nothing. The star pop is the only
 * state, a single tween sequence shared by all three stars.
 */
#include "modes/hop/PebblonGameUI.h"

#include "engine/tween/TransformTweens.h"

namespace game {

const engine::OperationTable* PebblonGameUI::Operations() const {
    // Built once, on the first call, and chained to the base's table so inherited operations stay
    // reachable; a new operation needs its own entry here to be found by name.
    static const engine::OperationTable table(
        Super::Operations(),
        {engine::Op("UpdateScoreUI", &PebblonGameUI::UpdateScoreUI),
         engine::Op("UpdateProgressStar", &PebblonGameUI::UpdateProgressStar),
         engine::Op("UpdateStarUI", &PebblonGameUI::UpdateStarUI),
         engine::Op("ShowLoadingText", &PebblonGameUI::ShowLoadingText),
         engine::Op("HideLoadingText", &PebblonGameUI::HideLoadingText),
         engine::Op("Show", &PebblonGameUI::Show), engine::Op("Hide", &PebblonGameUI::Hide)});
    return &table;
}

void PebblonGameUI::UpdateScoreUI(int score) {
    if (engine::Text* text = scoreText.get()) text->text = std::to_string(score);
}

void PebblonGameUI::UpdateProgressStar(float fraction) {
    engine::RectTransform* bar = progressStar.get();
    if (!bar) return;
    // With the default width a fraction of 0.5 gives 582.5; nothing clamps it, so a fraction above
    // 1 draws past the full width.
    bar->SetSizeDelta({progressWidth * fraction, bar->sizeDelta().y});
}

void PebblonGameUI::UpdateStarUI(int n) {
    const auto stars = Stars();
    // For n = 2, stars 1 and 2 show and star 3 hides; n = 0 hides all three.
    for (int k = 1; k <= 3; ++k)
        if (engine::GameObject* star = stars[static_cast<size_t>(k - 1)]) star->SetActive(n > k - 1);
    if (n >= 1 && n <= 3) Pop(stars[static_cast<size_t>(n - 1)]);
}

void PebblonGameUI::Pop(engine::GameObject* star) {
    if (!star) return;
    // A pop still running (two stars won within 0.3 s) ends where it would have, at scale 1.
    pop_.Kill(true);
    engine::Transform* t = star->transform();
    t->SetLocalScale(engine::Vector3::zero());
    // The star grows from 0 to 3 in 0.15 s, then shrinks to 1 in another 0.15 s.
    pop_ = engine::tween::NewSequence()
               .Append(engine::tween::Scale(t, kPopScale, kPopHalf))
               .Append(engine::tween::Scale(t, 1.0f, kPopHalf))
               .SetTarget(star);
}

void PebblonGameUI::PlayScoreBonusTextEffect(RatingKind rating, const std::string& text) {
    if (TextScoreBonusEffect* effect = scoreBonusText.get())
        effect->PlayEffectByState(rating, text, "", kRatingSortingOrder);
}

void PebblonGameUI::ShowLoadingText() {
    if (engine::GameObject* text = loadingTextObj.get()) text->SetActive(true);
}

void PebblonGameUI::HideLoadingText() {
    if (engine::GameObject* text = loadingTextObj.get()) text->SetActive(false);
}

void PebblonGameUI::Show() {
    gameObject()->SetActive(true);
}
void PebblonGameUI::Hide() {
    gameObject()->SetActive(false);
}

}  // namespace game
