/*
 * Plays the pop-up for one hit and then gives the object back to its pool. With a container it
 * uses the full form, a rating word, combo digits and a main text moved by one sequence; without
 * one it falls back to a single label. Either way the sequence's last callback cleans up and calls
 * ReturnToPool. Both forms kill the previous sequence under their own id before starting, since
 * its callback would otherwise end the new pop-up early.
 */
#include "presentation/ratings/TextScoreBonusEffect.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "menus/SettingController.h"

namespace game {
namespace {

using engine::GameObject;
using engine::SpriteRenderer;

// Pop-ups are flat; their depth scale stays 1 (a depth of 0 cannot be inverted).
constexpr engine::Vector3 kTextStartScale{0.5f, 0.5f, 1.0f};
// Both heights are measured from the recorded height, not from each other: a word at y 1.0 rises
// to 1.3, then sinks to 1.2.
constexpr float kRise = 0.3f, kSettle = 0.2f;
// The fades in the full form start at kFadeAt and last 0.5 seconds, ending exactly at kFullLength.
// Lengthening them without moving kFullLength would let the final callback cut them off.
constexpr float kFadeAt = 0.5f, kFullLength = 1.0f;

void SetAlpha(SpriteRenderer* renderer, float alpha) {
    if (renderer) renderer->color.a = alpha;
}

void SetLocalY(engine::Transform* t, float y) {
    engine::Vector3 p = t->localPosition();
    p.y = y;
    t->SetLocalPosition(p);
}

}  // namespace

// The room for the rest places is taken with the object, so a hit takes none.
void TextScoreBonusEffect::Awake() { digitRestY_.reserve(numSprites.size()); }

void TextScoreBonusEffect::PlayEffectByState(RatingKind rating, const std::string& comboText, const std::string& text,
                                             int sortingOrder) {
    switch (rating) {
        case RatingKind::PERFECT:
            PlayTextEffect(gTextPerfect.get(), comboText, text, colorEffectPerfect, sortingOrder);
            break;
        case RatingKind::GOOD: PlayTextEffect(gTextGood.get(), comboText, text, colorEffectGood, sortingOrder); break;
        case RatingKind::COOL: PlayTextEffect(gTextCool.get(), comboText, text, colorEffectCool, sortingOrder); break;
        case RatingKind::BAD: PlayTextEffect(gTextBad.get(), comboText, text, colorEffectBad, sortingOrder); break;
    }
}

void TextScoreBonusEffect::PlayTextEffect(GameObject* ratingObject, const std::string& comboText,
                                          const std::string& text, engine::Color color, int sortingOrder) {
    GameObject* root = container.get();
    if (!root) {
        // The fallback shows the combo alone, so "12" becomes "x12".
        PlayTextEffect(ratingObject, "x" + comboText, color, sortingOrder);
        return;
    }
    root->SetActive(true);
    // The settings are read on each play, so a changed option takes effect from the next hit.
    if (ratingContainer) ratingContainer->SetActive(SettingController::IsShowRatingStatus());
    if (comboContainer) comboContainer->SetActive(SettingController::IsShowComboStatus());
    if (mainText) mainText->gameObject()->SetActive(SettingController::IsShowHUD());
    ShowRatingObject(ratingObject, sortingOrder);
    if (mainText) mainText->text = text;
    ShowComboDigits(comboText, sortingOrder);
    if (mainText) mainText->transform()->SetLocalScale(kTextStartScale);
    BuildFullSequence(ratingObject);
}

void TextScoreBonusEffect::PlayTextEffect(GameObject* ratingObject, const std::string& text, engine::Color color,
                                          int sortingOrder) {
    ShowRatingObject(ratingObject, sortingOrder);
    engine::Text* label = mainText.get();
    if (label) {
        label->text = text;
        // Setting the whole colour also replaces the alpha that the previous fade brought down to
        // 0.
        label->color = color;
    }
    // Without a label the sequence is known by the effect itself (an empty id would match nothing).
    const engine::TweenId id = label ? engine::TweenId(label) : engine::TweenId(this);
    engine::tween::Kill(id);
    auto sequence = engine::tween::NewSequence().SetId(id);
    if (label) {
        label->transform()->SetLocalScale(kTextStartScale);
        // Growing, holding and fading take 0.1 + 0.5 + 0.4 = 1 second, the same as the plain wait
        // used when there is no label.
        sequence.Append(engine::tween::Scale(label->transform(), engine::Vector3(1, 1, 1), 0.1f))
            .AppendInterval(0.5f)
            .Append(engine::tween::Fade(label, 0.0f, 0.4f));
    } else {
        sequence.AppendInterval(kFullLength);
    }
    // The callback reads the word from this member and checks it there, so it does not hold a raw
    // pointer to an object that may be gone.
    shownRating_ = ratingObject;
    sequence.AppendCallback([self = engine::CaptureRef<TextScoreBonusEffect>(this)] {
        TextScoreBonusEffect* effect = self.get();
        if (!effect) return;
        if (GameObject* word = effect->shownRating_.get()) word->SetActive(false);
        effect->ReturnToPool();
    });
}

// Zeros fill the text from the left up to kComboWidth; with a width of 4, "37" would become
// "0037". An empty or zero combo gives an empty string, which hides all the digits.
std::string TextScoreBonusEffect::PadCombo(const std::string& comboText) {
    if (comboText.empty() || comboText == "0") return "";
    if (comboText.size() >= static_cast<size_t>(kComboWidth)) return comboText;
    return std::string(static_cast<size_t>(kComboWidth) - comboText.size(), '0') + comboText;
}

void TextScoreBonusEffect::ShowRatingObject(GameObject* ratingObject, int sortingOrder) {
    // All four words are switched off first. RestoreFullForm hides only the container, so the word
    // from the previous hit can still be active inside it.
    for (const auto* word : {&gTextBad, &gTextCool, &gTextGood, &gTextPerfect})
        if (GameObject* go = word->get()) go->SetActive(false);
    if (!ratingObject) return;
    ratingObject->SetActive(true);
    if (auto* renderer = ratingObject->GetComponent<SpriteRenderer>()) renderer->sortingOrder = sortingOrder;
}

void TextScoreBonusEffect::ShowComboDigits(const std::string& comboText, int sortingOrder) {
    const std::string padded = PadCombo(comboText);
    for (size_t i = numSprites.size(); i-- > 0;) {
        SpriteRenderer* digit = numSprites[i].get();
        if (!digit) continue;
        // Places past the end of the text get a blank, which hides the digit without a warning.
        // This is the normal case for a zero combo.
        const char c = i < padded.size() ? padded[i] : ' ';
        // A character below '0' wraps to a huge value here, so the result may be used as an index
        // only after the checks on the next line.
        const size_t value = static_cast<size_t>(c - '0');
        const bool shown = c >= '0' && c <= '9' && value < numSpritesSource.size();
        // A combo is a count, so anything but a digit is the caller's slip; it leaves that place empty.
        if (!shown && i < padded.size())
            engine::Debug::LogWarning("Combo text \"" + comboText + "\" has no digit picture at place " +
                                      std::to_string(i));
        digit->gameObject()->SetActive(shown);
        if (!shown) continue;
        digit->sprite = numSpritesSource[value];
        digit->sortingOrder = sortingOrder;
    }
}

void TextScoreBonusEffect::BuildFullSequence(GameObject* ratingObject) {
    using engine::tween::Fade;
    using engine::tween::LocalMoveY;
    // The kill precedes the height readings below, so the old sequence no longer moves the objects
    // while they are measured.
    engine::tween::Kill(engine::TweenId(this));
    auto sequence = engine::tween::NewSequence().SetId(this);

    shownRating_ = ratingObject;
    SpriteRenderer* word = ratingObject ? ratingObject->GetComponent<SpriteRenderer>() : nullptr;
    // The height at the start is recorded because the sequence ends at an offset from it;
    // RestoreFullForm puts it back, or a reused pop-up would climb by 0.2 each time.
    ratingRestY_ = ratingObject ? ratingObject->transform()->localPosition().y : 0.0f;
    if (ratingObject) {
        engine::Transform* t = ratingObject->transform();
        sequence.Insert(0.0f, LocalMoveY(t, ratingRestY_ + kRise, 0.5f))
            .Insert(kFadeAt, LocalMoveY(t, ratingRestY_ + kSettle, 0.3f));
        if (word) sequence.Insert(kFadeAt, Fade(word, 0.0f, 0.5f));
    }
    digitRestY_.resize(numSprites.size());
    for (size_t i = 0; i < numSprites.size(); ++i) {
        SpriteRenderer* digit = numSprites[i].get();
        if (!digit) continue;
        // Digits rise in 0.2 seconds and then hold until kFadeAt, while the rating word is still
        // rising. Hidden digits are animated too, and restored with the rest.
        const float yi = digitRestY_[i] = digit->transform()->localPosition().y;
        sequence.Insert(0.0f, LocalMoveY(digit->transform(), yi + kRise, 0.2f))
            .Insert(kFadeAt, LocalMoveY(digit->transform(), yi + kSettle, 0.3f))
            .Insert(kFadeAt, Fade(digit, 0.0f, 0.5f));
    }
    if (mainText) sequence.Insert(kFadeAt, Fade(mainText.get(), 0.0f, 0.5f));

    sequence.InsertCallback(kFullLength, [self = engine::CaptureRef<TextScoreBonusEffect>(this)] {
        // The reference is checked because the effect may be destroyed before its sequence ends.
        if (TextScoreBonusEffect* effect = self.get()) effect->RestoreFullForm();
    });
}

void TextScoreBonusEffect::RestoreFullForm() {
    // The container is hidden first, so nothing inside it is seen jumping back to its old height
    // at full alpha.
    if (GameObject* root = container.get()) root->SetActive(false);
    if (GameObject* r = shownRating_.get()) {
        SetLocalY(r->transform(), ratingRestY_);
        SetAlpha(r->GetComponent<SpriteRenderer>(), 1.0f);
    }
    // Both sizes bound the loop, so a digit without a recorded height is left alone.
    for (size_t i = 0; i < numSprites.size() && i < digitRestY_.size(); ++i)
        if (SpriteRenderer* d = numSprites[i].get()) {
            SetLocalY(d->transform(), digitRestY_[i]);
            SetAlpha(d, 1.0f);
        }
    if (engine::Text* label = mainText.get()) label->color.a = 1.0f;
    // The release comes last, once the object is ready for its next use.
    ReturnToPool();
}

// The match takes a text from the pool for every hit, so a text that never came back would make
// it build a new one each time.
void TextScoreBonusEffect::ReturnToPool() {
    // Without a pool nothing is released, and the object stays with whoever holds it.
    if (pool) pool->Release(gameObject());
}

}  // namespace game
