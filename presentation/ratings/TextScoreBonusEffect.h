#pragma once
// The pop-up of a judged hit: the rating word, the combo in digit sprites and a main text line
// (the hit's timing offset). A template with a `container` plays the full form, which rises and
// fades the three together for one second; one without plays the simple form, the word and
// "x" + combo in the main text. Either form gives its object back to `pool` when it is done.

#include <memory>
#include <string>
#include <vector>

#include "core/ObjectPool.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "match/RatingKind.h"

namespace game {

class TextScoreBonusEffect : public engine::ComponentOf<TextScoreBonusEffect> {
public:
    static constexpr int kComboWidth = 3;  // combo digits are padded with zeros to this width

    engine::Color colorEffectBad = engine::Color::white();
    engine::Color colorEffectCool = engine::Color::white();
    engine::Color colorEffectGood = engine::Color::white();
    engine::Color colorEffectPerfect = engine::Color::white();
    engine::Ref<engine::GameObject> gTextBad;
    engine::Ref<engine::GameObject> gTextCool;
    engine::Ref<engine::GameObject> gTextGood;
    engine::Ref<engine::GameObject> gTextPerfect;
    engine::Ref<engine::GameObject> container;  // none: the simple form
    engine::Ref<engine::GameObject> ratingContainer;
    engine::Ref<engine::GameObject> comboContainer;
    engine::Ref<engine::Text> mainText;
    std::vector<engine::Ref<engine::SpriteRenderer>> numSprites;     // left to right
    std::vector<std::shared_ptr<engine::Sprite>> numSpritesSource;  // element d shows digit d
    // The pool the object goes back to; it belongs to whoever instantiated the object (the match
    // controller, which outlives the texts of its stage).
    ObjectPool* pool = nullptr;

    void Awake() override;

    // A rating outside PERFECT..BAD plays nothing.
    void PlayEffectByState(RatingKind rating, const std::string& comboText, const std::string& text, int sortingOrder);
    // The full form (the simple form with "x" + combo when there is no container).
    void PlayTextEffect(engine::GameObject* ratingObject, const std::string& comboText, const std::string& text,
                        engine::Color color, int sortingOrder);
    // The simple form.
    void PlayTextEffect(engine::GameObject* ratingObject, const std::string& text, engine::Color color,
                        int sortingOrder);
    void SetPoolGameObject(ObjectPool* objectPool) { pool = objectPool; }

    // The combo text padded with leading zeros to kComboWidth; "" for a combo that shows no digits
    // ("" and "0").
    static std::string PadCombo(const std::string& comboText);

private:
    void ShowRatingObject(engine::GameObject* ratingObject, int sortingOrder);
    void ShowComboDigits(const std::string& comboText, int sortingOrder);
    void BuildFullSequence(engine::GameObject* ratingObject);
    void ReturnToPool();
    void RestoreFullForm();

    // Where the full form's parts rest, read when it starts and put back when it ends (kept here
    // rather than in the sequence's callback, whose captures would need a heap block).
    engine::Ref<engine::GameObject> shownRating_;  // the rating word the running form shows
    float ratingRestY_ = 0;
    std::vector<float> digitRestY_;  // one per numSprites entry
};

}  // namespace game
