#pragma once
// A singing character on the stage. It drives its animator through named triggers and float
// parameters ("Sing2", "SingLongStart5", "MissNote0", "Idle", "IdleSpeed", "SingLongSpeed3") and
// touches only those its controller defines, so any controller with any subset of them works.
// On every beat it returns to a looping idle whose speed follows the song's tempo.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "chart/ISinger.h"
#include "chart/ITickable.h"
#include "chart/QuavColor.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class Character : public engine::ComponentOf<Character>, public ISinger, public ITickable {
  public:
    ENGINE_OPERATIONS;

    engine::Ref<engine::Animator> animator;
    std::shared_ptr<engine::AnimationClip> idleClip;
    std::vector<std::shared_ptr<engine::AnimationClip>> singLongClip;
    float idleSpeedScale = 1.0f;  // idle clips per beat
    std::shared_ptr<engine::Sprite> icon;
    std::shared_ptr<engine::Sprite> iconDie;
    float offsetShowCam = 1.0f;
    engine::Ref<engine::Transform> footTranform;
    engine::Ref<engine::Transform> focusCameraTranform;
    bool isBoyfriendTemplate = false;
    float characterSelectionScale = 1.0f;
    float focusScale = 1.0f;
    std::shared_ptr<QuavColor> color;
    engine::Color colorChangeWhenMiss{85.0f / 255.0f, 40.0f / 255.0f, 193.0f / 255.0f, 1.0f};
    bool isSwapCharacter = false;
    std::string tag;
    std::vector<std::string> tags;
    bool isCustomHealthBarColor = false;
    engine::Color healthBarColor = engine::Color::white();
    float idleSpeed = 1.0f;
    float animationBpm = 0.0f;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    bool isAnimationLocked = false;

    // Virtual operations, in the order of the class's slots.
    void Sing(int direction) override;
    virtual void Idle(int bpm);
    virtual engine::Vector3 GetRightPosition();
    virtual engine::Vector3 GetCenterPosition();
    virtual int GetSortingOrder();
    virtual void SetAlpha(float alpha);
    virtual float GetAlpha();
    virtual void SetColor(std::shared_ptr<QuavColor> value);
    virtual void SetSortingOrder(int order);
    void Tick(int bpm) override;
    virtual engine::Vector3 GetLeftPosition();
    virtual void SetPosition(engine::Vector3 position);
    virtual engine::Transform* GetFocusTransform();
    virtual void UpdateAnimationSpeeds(float bpm);
    virtual engine::Vector3 GetFootPosition();
    void SingLongStart(int direction) override;
    void MissNote(int direction) override;
    void Awake() override;
    virtual int MapDirection(int direction);
    void SingLongEnd(int direction) override;
    virtual engine::Vector3 GetFocusScale();
    virtual engine::Vector3 GetBottomPosition();

    // Plays the clip once; singing and idling wait until it is over.
    void PlayAnimation(std::shared_ptr<engine::AnimationClip> clip);
    // Every clip of the controller with exactly that name, else every clip whose name holds it.
    void PlayAnimationByName(const std::string& name);
    void ChangeAnimator(std::shared_ptr<engine::AnimatorController> controller);
    void ChangeColorWhenMiss(float r, float g, float b, float a);
    void SetFocusTransform(engine::Transform* focus);

    // The tint the character shows when nothing tints it: `color`, white when there is none.
    engine::Color NormalColor() const;

  protected:
    bool HasParameter(std::string_view name) const;
    void SetTriggerIfDefined(const std::string& name);
    void ResetLongSingTriggers();
    // Bounds of what draws the character; a point at its position when nothing does.
    virtual engine::Bounds DrawnBounds() const;
    // Colours what draws the character.
    virtual void ApplyTint(engine::Color c);
    void SetSingTrigger(const char* word, int direction);

  private:
    // Content passes assets to these through animation events.
    void SetColorAsset(engine::Ref<engine::Object> asset);
    void PlayAnimationAsset(engine::Ref<engine::Object> asset);
    void ChangeAnimatorAsset(engine::Ref<engine::Object> asset);
};

}  // namespace game
