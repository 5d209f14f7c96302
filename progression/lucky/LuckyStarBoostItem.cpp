/*
 * Runs the boost item's waiting phase, its active phase and the change between them. Init places
 * the item and sets its icons, tap sprite and tweens afresh, so one object can be used again;
 * OnActivate replaces the blink with a pulse, and OnFinishActivating takes the object out of the
 * scene. The sequences carry this component as their id, and KillTweens must end them between
 * phases because the blink and the pulse loop without end.
 */
#include "progression/lucky/LuckyStarBoostItem.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "presentation/audio/AudioManager2.h"
#include "presentation/widgets/OnTapSprite.h"

namespace game {

namespace {

constexpr float kParkedScale = 0.5f;
constexpr float kPulseScale = 0.7f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kBlinkAlpha = 0.5f;
constexpr float kBlinkSeconds = 1.0f;
constexpr float kHandHighY = -0.5f;
constexpr float kHandLowY = -0.8f;
constexpr float kHandSeconds = 0.3f;
constexpr int kHandBobs = 10;
constexpr int kLowParkingMode = 4;
constexpr float kLowParkingDrop = 0.8f;

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}

}  // namespace

const engine::OperationTable* LuckyStarBoostItem::Operations() const {
    // Built on the first call and shared by all instances. The name "OnActivate" is bound to the
    // Activate wrapper, which calls the virtual OnActivate.
    static const engine::OperationTable table(Super::Operations(),
                                              {engine::Op("OnActivate", &LuckyStarBoostItem::Activate),
                                               engine::Op("HideHand", &LuckyStarBoostItem::HideHand)});
    return &table;
}

void LuckyStarBoostItem::KillTweens() {
    // Ends the sequences by their id, then tweens registered on the icons' transforms or the off
    // icon's sprite. Unassigned icons are skipped.
    engine::tween::Kill(this);
    for (engine::GameObject* icon : {iconOn.get(), iconOff.get(), iconHand.get()})
        if (icon) engine::tween::Kill(icon->transform());
    if (engine::GameObject* off = iconOff.get())
        if (auto* sprite = off->GetComponent<engine::SpriteRenderer>()) engine::tween::Kill(sprite);
}

void LuckyStarBoostItem::Init(const LuckyItemInfo& itemInfo) {
    Super::Init(itemInfo);
    engine::Vector3 park = ParkingPoint();
    if (gameMode == kLowParkingMode) park.y -= kLowParkingDrop;
    // With a parking point of (5, 3), the item lands at (4.5, 3), or at (4.5, 2.2) in mode 4.
    transform()->SetPosition({park.x - 0.5f, park.y, 0.0f});
    transform()->SetLocalScale({kParkedScale, kParkedScale, kParkedScale});
    Show(iconOn, false);
    Show(iconOff, true);
    if (OnTapSprite* tap = tapSprite.get()) tap->SetEnabled(true);
    // Must come before the new sequences: a second Init would otherwise leave two endless blinks
    // working on one sprite.
    KillTweens();
    if (engine::GameObject* off = iconOff.get()) {
        if (auto* sprite = off->GetComponent<engine::SpriteRenderer>()) {
            engine::Color c = sprite->color;
            // A blink that was cut short can leave the alpha anywhere between 0.5 and 1, so it
            // starts again from opaque.
            c.a = 1.0f;
            sprite->color = c;
            engine::tween::NewSequence()
                .Append(engine::tween::Fade(sprite, kBlinkAlpha, kBlinkSeconds))
                .Append(engine::tween::Fade(sprite, 1.0f, kBlinkSeconds))
                .SetLoops(-1)
                .SetId(this);
        }
    }
    if (engine::GameObject* hand = iconHand.get()) {
        hand->SetActive(true);
        engine::Ref<LuckyStarBoostItem> self(this);
        // One bob takes 0.3 s each way, so ten bobs last 6 s before the hand is hidden.
        engine::tween::NewSequence()
            .Append(engine::tween::LocalMoveY(hand->transform(), kHandHighY, kHandSeconds))
            .Append(engine::tween::LocalMoveY(hand->transform(), kHandLowY, kHandSeconds))
            .SetLoops(kHandBobs)
            .SetId(this)
            .OnComplete([self] {
                if (self) self->HideHand();
            });
    }
}

void LuckyStarBoostItem::HideHand() { Show(iconHand, false); }

void LuckyStarBoostItem::OnActivate() {
    if (activated) return;
    // The blink has to end before the pulse starts, since both use the same id.
    KillTweens();
    if (OnTapSprite* tap = tapSprite.get()) tap->SetEnabled(false);
    Show(iconOff, false);
    Show(iconOn, true);
    started = false;
    engine::Transform* t = transform();
    engine::tween::NewSequence()
        .Append(engine::tween::Scale(t, kPulseScale, kPulseSeconds))
        .Append(engine::tween::Scale(t, kParkedScale, kPulseSeconds))
        .SetLoops(-1)
        .SetId(this);
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(activateSoundEff, "", -1.0f);
    Super::OnActivate();
}

void LuckyStarBoostItem::OnFinishActivating() {
    KillTweens();
    gameObject()->SetActive(false);
}

}  // namespace game
