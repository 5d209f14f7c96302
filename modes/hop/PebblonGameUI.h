#pragma once
// The ball-hop scene's score panel (not the match HUD): the score, the bar of progress towards
// the stars, the three stars (the newest one pops in), the rating pop-up and a loading text.

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/RatingKind.h"
#include "presentation/ratings/TextScoreBonusEffect.h"

namespace game {

class PebblonGameUI : public engine::ComponentOf<PebblonGameUI> {
  public:
    ENGINE_OPERATIONS;

    static constexpr float kPopScale = 3.0f;
    static constexpr float kPopHalf = 0.15f;  // seconds up to kPopScale, and as long back to 1
    static constexpr int kRatingSortingOrder = 25;

    engine::Ref<TextScoreBonusEffect> scoreBonusText;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::RectTransform> progressStar;  // the bar
    engine::Ref<engine::GameObject> star1;
    engine::Ref<engine::GameObject> star2;
    engine::Ref<engine::GameObject> star3;
    engine::Ref<engine::GameObject> loadingTextObj;
    float progressWidth = 1165.0f;  // the bar's width when full

    void UpdateScoreUI(int score);
    // The bar's width is progressWidth x fraction; its height stays.
    void UpdateProgressStar(float fraction);
    // Star k (1..3) shows when n > k - 1; for n of 1 to 3 the n-th star pops (scale 0, up to 3
    // and back to 1). Other counts show or hide without a pop.
    void UpdateStarUI(int n);
    void PlayScoreBonusTextEffect(RatingKind rating, const std::string& text);
    void ShowLoadingText();
    void HideLoadingText();
    void Show();
    void Hide();

  private:
    std::array<engine::GameObject*, 3> Stars() const { return {star1.get(), star2.get(), star3.get()}; }
    void Pop(engine::GameObject* star);

    engine::Sequence pop_;
};

}  // namespace game
