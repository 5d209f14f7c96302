#include "presentation/widgets/TextAnimation.h"

#include "core/CoroutineUtil.h"
#include "engine/GameObject.h"
#include "engine/tween/UiTweens.h"

namespace game {

namespace {
// Characters as the player sees them typed: code points, not bytes.
int CharacterCount(const std::string& text) {
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

const engine::OperationTable* TextAnimation::Operations() const {
    static const engine::OperationTable table(Super::Operations(), {engine::Op("Play", &TextAnimation::Play)});
    return &table;
}

void TextAnimation::Play(const std::string& text) {
    gameObject()->SetActive(true);
    // A new line replaces the one still typing or waiting to hide; the old timer must not hide it.
    engine::tween::Kill(this);
    StopCoroutine(pendingHide_);
    if (!textUI) return;
    if (!isPlayAnimation) {
        textUI->text = text;
        return;
    }
    textUI->text.clear();
    float duration = kSecondsPerCharacter * float(CharacterCount(text));
    engine::tween::TypeText(textUI.get(), text, duration, true)
        .SetId(this)
        .OnComplete([self = engine::Ref<TextAnimation>(this)] {
            if (self) self->Finished();
        });
}

void TextAnimation::Finished() {
    if (!autoHideWhenFinish) return;
    if (timeDisplayBeforeHide == 0) {
        gameObject()->SetActive(false);
        return;
    }
    pendingHide_ = StartCoroutine(CoroutineUtil::PlayAfterTimeCor(
        float(timeDisplayBeforeHide), [self = engine::Ref<TextAnimation>(this)] {
            if (self) self->gameObject()->SetActive(false);
        }));
}

}  // namespace game
