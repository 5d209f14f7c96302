/*
 * Turns the stage's calls to sing, hold, miss and idle into animator triggers and a tint on one
 * sprite renderer. A direction goes through MapDirection and is then appended to a word to make
 * the trigger's name. Awake looks up the renderer that tint, alpha, sorting order and bounds work
 * on. PlayAnimation raises isAnimationLocked for the length of a clip, and Sing, SingLongStart,
 * MissNote and Idle return at once while it is up. Animation speeds are worked out from the tempo
 * that Idle receives, and only when it changes.
 */
#include "chart/Character.h"

#include <array>

#include "core/CoroutineUtil.h"
#include "core/GameConfig.h"
#include "core/Utils.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/RenderTweens.h"

namespace game {

namespace {

constexpr int kDirections = 8;

std::string Name(const char* word, int direction) {
    return word + std::to_string(direction);
}

// The sixteen long-sing trigger names, made once.
const std::array<std::string, 2 * kDirections>& LongSingTriggers() {
    static const std::array<std::string, 2 * kDirections> names = [] {
        std::array<std::string, 2 * kDirections> n;
        for (int i = 0; i < kDirections; ++i) {
            // Starts fill places 0 to 7 and ends 8 to 15, so "SingLongEnd3" sits at 11.
            n[i] = Name("SingLongStart", i);
            n[kDirections + i] = Name("SingLongEnd", i);
        }
        return n;
    }();
    return names;
}

}  // namespace

const engine::OperationTable* Character::Operations() const {
    // The strings are the names content calls by, so renaming a method must leave them as they
    // are. "PlayAnimation", "ChangeAnimator" and "SetColor" lead to the private Asset methods,
    // which take a general object reference and cast it.
    static const engine::OperationTable table(
        Super::Operations(),
        {engine::Op("Sing", &Character::Sing), engine::Op("SingLongStart", &Character::SingLongStart),
         engine::Op("SingLongEnd", &Character::SingLongEnd), engine::Op("MissNote", &Character::MissNote),
         engine::Op("Idle", &Character::Idle), engine::Op("SetAlpha", &Character::SetAlpha),
         engine::Op("SetSortingOrder", &Character::SetSortingOrder),
         engine::Op("PlayAnimationByName", &Character::PlayAnimationByName),
         engine::Op("PlayAnimation", &Character::PlayAnimationAsset),
         engine::Op("ChangeAnimator", &Character::ChangeAnimatorAsset),
         engine::Op("SetColor", &Character::SetColorAsset)});
    return &table;
}

bool Character::HasParameter(std::string_view name) const {
    return Utils::AnimatorHasParameter(name, animator.get());
}

void Character::SetTriggerIfDefined(const std::string& name) {
    if (HasParameter(name)) animator->SetTrigger(name);
}

// Clears starts and ends of all eight directions, so the trigger set right after it is the only
// long-sing trigger pending.
void Character::ResetLongSingTriggers() {
    for (const std::string& name : LongSingTriggers())
        if (HasParameter(name)) animator->ResetTrigger(name);
}

engine::Color Character::NormalColor() const {
    return color ? color->ToColor() : engine::Color::white();
}

void Character::ApplyTint(engine::Color c) {
    if (engine::SpriteRenderer* sr = spriteRenderer.get()) sr->color = c;
}

void Character::Awake() {
    // The first hit wins: the character's own object, then its children, then the child named
    // "sprite".
    engine::SpriteRenderer* sr = GetComponent<engine::SpriteRenderer>();
    if (!sr) sr = GetComponentInChildren<engine::SpriteRenderer>();
    if (!sr) {
        if (engine::Transform* child = transform()->Find("sprite"))
            sr = child->gameObject()->GetComponent<engine::SpriteRenderer>();
    }
    // Stored even when null; the methods that use it test it first. Without a renderer `color` is
    // left as it was, and NormalColor gives white if that is null.
    spriteRenderer = sr;
    if (!sr) return;
    if (!color) color = std::make_shared<QuavColor>();
    sr->color = NormalColor();
    // Hides the picture only: a hidden character still takes calls and sets its triggers.
    sr->SetEnabled(GameConfig::showCharacters > 0);
}

// Mirrors the outer lanes of a swapped character: 0 trades with 3 and 4 with 7, while 1, 2, 5 and
// 6 stay.
int Character::MapDirection(int direction) {
    if (!isSwapCharacter) return direction;
    switch (direction) {
        case 0:
            return 3;
        case 3:
            return 0;
        case 4:
            return 7;
        case 7:
            return 4;
        default:
            return direction;
    }
}

// The trigger of the mapped direction; a character with only the four lane triggers falls back to
// the lane of a direction above 3 (mapped again).
void Character::SetSingTrigger(const char* word, int direction) {
    // The fallback passes on the unmapped direction, so each try is mirrored just once. For a
    // swapped character direction 4 tries "Sing7"; then 4 & 3 = 0 maps to 3 and "Sing3" is tried.
    // The second call gets 3 at most, so it cannot fall back again, and if that trigger is absent
    // too nothing is set.
    const std::string trigger = Name(word, MapDirection(direction));
    if (HasParameter(trigger))
        animator->SetTrigger(trigger);
    else if (direction > 3)
        SetSingTrigger(word, direction & 3);
}

void Character::Sing(int direction) {
    if (isAnimationLocked) return;
    SetSingTrigger("Sing", direction);
    // Takes off the tint a miss left, even when no trigger was found.
    ApplyTint(NormalColor());
}

void Character::SingLongStart(int direction) {
    if (isAnimationLocked) return;
    // Must come before the new trigger is set, or it would clear that one as well.
    ResetLongSingTriggers();
    SetSingTrigger("SingLongStart", direction);
    ApplyTint(NormalColor());
}

// Runs under the animation lock too, so a hold that ends during a locked clip still drops its
// pending start. The tint is left alone.
void Character::SingLongEnd(int direction) {
    ResetLongSingTriggers();
    SetSingTrigger("SingLongEnd", direction);
}

void Character::MissNote(int direction) {
    if (isAnimationLocked) return;
    // There is no fallback to the lane here: a direction above 3 without its own trigger shows
    // only the tint.
    SetTriggerIfDefined(Name("MissNote", MapDirection(direction)));
    const engine::Color c = colorChangeWhenMiss;
    // Only red, green and blue come from the miss colour; the alpha is NormalColor's, as in Sing
    // and Idle.
    ApplyTint({c.r, c.g, c.b, NormalColor().a});
}

void Character::Idle(int bpm) {
    if (isAnimationLocked || !spriteRenderer) return;
    SetTriggerIfDefined("Idle");
    UpdateAnimationSpeeds(static_cast<float>(bpm));
    ApplyTint(NormalColor());
}

void Character::Tick(int bpm) {
    Idle(bpm);
}

void Character::UpdateAnimationSpeeds(float bpm) {
    // Idle calls this each time, so an unchanged tempo costs nothing. New clips or a new
    // idleSpeedScale take effect only when a different bpm arrives. animationBpm starts at 0, so a
    // bpm of 0 before any other stops here, ahead of the division.
    if (bpm == animationBpm) return;
    const float secondsPerBeat = 60.0f / bpm;
    // Without an idle clip there is no length to fit to the beat: the idle keeps its speed.
    if (idleClip) {
        // At 120 bpm a beat lasts 0.5 s, so a 1 s clip with scale 1 gets speed 2 and loops once
        // per beat; scale 0.5 gives speed 1, one loop in two beats.
        idleSpeed = idleClip->length * idleSpeedScale / secondsPerBeat;
        if (HasParameter("IdleSpeed")) animator->SetFloat("IdleSpeed", idleSpeed);
    }
    for (int i = 0; i < kDirections; ++i) {
        const std::string name = Name("SingLongSpeed", i);
        if (!HasParameter(name) || i >= static_cast<int>(singLongClip.size())) continue;
        // Fits one clip to one beat: 0.8 s at 150 bpm (0.4 s per beat) gives 2. An empty entry
        // sets speed 0, while a direction past the end of the list keeps its parameter.
        const float length = singLongClip[i] ? singLongClip[i]->length : 0.0f;
        animator->SetFloat(name, length / secondsPerBeat);
    }
    animationBpm = bpm;
}

void Character::PlayAnimation(std::shared_ptr<engine::AnimationClip> clip) {
    if (!clip) return;
    // Calls turned away by the lock are dropped, not queued. It goes up even without an animator,
    // for the same length of time.
    isAnimationLocked = true;
    if (engine::Animator* a = animator.get()) a->Play(clip->name);
    // The timer may outlast the character, so it holds a Ref and checks it before lowering the
    // lock.
    engine::Ref<Character> self(this);
    StartCoroutine(CoroutineUtil::PlayAfterTimeCor(clip->length, [self] {
        if (Character* c = self.get()) c->isAnimationLocked = false;
    }));
}

void Character::PlayAnimationByName(const std::string& name) {
    engine::Animator* a = animator.get();
    if (!a || !a->runtimeAnimatorController()) return;
    const auto clips = a->runtimeAnimatorController()->animationClips();
    bool any = false;
    for (const auto& clip : clips)
        if (clip && clip->name == name) {
            PlayAnimation(clip);
            any = true;
        }
    if (any) return;
    // Reached only without an exact match. PlayAnimation runs for each match in list order, all
    // within this call.
    for (const auto& clip : clips)
        if (clip && clip->name.find(name) != std::string::npos) PlayAnimation(clip);
}

void Character::ChangeAnimator(std::shared_ptr<engine::AnimatorController> controller) {
    if (engine::Animator* a = animator.get()) a->SetRuntimeAnimatorController(std::move(controller));
}

void Character::ChangeColorWhenMiss(float r, float g, float b, float a) {
    colorChangeWhenMiss = {r, g, b, a};
}

// `color` changes at once, so NormalColor gives the new value while the renderer is still fading
// to it over `time`. Null is ignored and keeps the old colour.
void Character::SetColor(std::shared_ptr<QuavColor> value) {
    if (!value) return;
    color = std::move(value);
    if (engine::SpriteRenderer* sr = spriteRenderer.get())
        engine::tween::ColorTo(sr, color->ToColor(), color->time);
}

// Changes the renderer, not `color`, so it lasts until the next tint writes NormalColor's alpha.
void Character::SetAlpha(float alpha) {
    if (engine::SpriteRenderer* sr = spriteRenderer.get()) sr->color.a = alpha;
}

float Character::GetAlpha() {
    engine::SpriteRenderer* sr = spriteRenderer.get();
    return sr ? sr->color.a : 0.0f;
}

void Character::SetSortingOrder(int order) {
    if (engine::SpriteRenderer* sr = spriteRenderer.get()) sr->sortingOrder = order;
}

int Character::GetSortingOrder() {
    engine::SpriteRenderer* sr = spriteRenderer.get();
    return sr ? sr->sortingOrder : 0;
}

engine::Vector3 Character::GetFootPosition() {
    if (engine::Transform* foot = footTranform.get()) return foot->position();
    return transform()->position();
}

void Character::SetPosition(engine::Vector3 position) {
    // Puts the foot, not the origin, at the given position. With the origin at y 2 and the foot at
    // 0.5 the offset is -1.5, so a target of 0 moves the origin to 1.5. This relies on the foot
    // moving along with the character.
    const engine::Vector3 footOffset = GetFootPosition() - transform()->position();
    transform()->SetPosition(position - footOffset);
}

engine::Bounds Character::DrawnBounds() const {
    if (engine::SpriteRenderer* sr = spriteRenderer.get()) return sr->bounds();
    return engine::Bounds(transform()->position(), engine::Vector3::zero());
}

engine::Vector3 Character::GetCenterPosition() {
    return DrawnBounds().center;
}

engine::Vector3 Character::GetLeftPosition() {
    // A set distance from the centre, whatever the drawn width.
    return DrawnBounds().center + engine::Vector3(-1, 0, 0) * offsetShowCam;
}

engine::Vector3 Character::GetRightPosition() {
    return DrawnBounds().center + engine::Vector3::right() * offsetShowCam;
}

engine::Vector3 Character::GetBottomPosition() {
    const engine::Bounds b = DrawnBounds();
    // Extents are half the size, so this is the middle of the lower edge.
    return b.center + engine::Vector3::down() * b.extents.y;
}

engine::Transform* Character::GetFocusTransform() {
    return focusCameraTranform.get();
}

void Character::SetFocusTransform(engine::Transform* focus) {
    focusCameraTranform = focus;
}

engine::Vector3 Character::GetFocusScale() {
    // focusScale counts only while a focus transform is set.
    return focusCameraTranform ? engine::Vector3::one() * focusScale : engine::Vector3::one();
}

void Character::SetColorAsset(engine::Ref<engine::Object> asset) {
    // SetColor needs shared ownership, which is regained from the object itself. An asset of
    // another type does nothing, and a failed lock gives null, which SetColor ignores.
    if (auto* q = dynamic_cast<QuavColor*>(asset.get())) SetColor(q->weak_from_this().lock());
}

void Character::PlayAnimationAsset(engine::Ref<engine::Object> asset) {
    if (auto* clip = dynamic_cast<engine::AnimationClip*>(asset.get()))
        PlayAnimation(clip->weak_from_this().lock());
}

void Character::ChangeAnimatorAsset(engine::Ref<engine::Object> asset) {
    if (auto* c = dynamic_cast<engine::AnimatorController*>(asset.get())) {
        // ChangeAnimator passes on whatever it gets, so null is stopped here.
        if (auto controller = c->weak_from_this().lock()) ChangeAnimator(std::move(controller));
    }
}

}  // namespace game
