#pragma once
// Runs an animator controller on its object: the current state's clip is sampled every frame,
// its events fire, and transitions follow the parameters. Parameters are addressed by name and
// only defined ones are touched: setting an undefined name, or one of another type, does
// nothing. Animators advance after LateUpdate, in scaled time unless updateMode says otherwise.
// A re-enabled animator starts again from its default state with default parameters, unless
// keepAnimatorStateOnDisable is set.

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationDriver.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayback.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;  // the same: one layer, no sub-machines
    float normalizedTime = 0;  // whole passes plus the share of the current one
    float length = 0;          // seconds of one pass at speed 1
    float speed = 1;           // the state's own speed
    float speedMultiplier = 1; // its speed parameter's value (1 without one)
    bool loop = false;
    std::string_view name;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

struct AnimatorClipInfo {
    std::shared_ptr<AnimationClip> clip;
    float weight = 1;
};

class Animator : public ComponentOf<Animator, AnimationDriver> {
public:
    Animator() = default;
    // A copy starts afresh in the default state, with the same controller and settings.
    Animator(const Animator& o);

    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepAnimatorStateOnDisable = false;

    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Swapping the controller starts its default state with its default parameters.
    void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);

    bool HasParameter(std::string_view name) const;
    const std::vector<AnimatorControllerParameter>& parameters() const;
    int parameterCount() const { return static_cast<int>(parameters().size()); }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;  // bools and triggers

    // Jumps to a state (by name, or by the name of its clip). Without a normalised time a state
    // that is already playing carries on and another starts from its beginning. Only layer 0
    // exists; -1 means it too.
    void Play(std::string_view stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer = 0) const;

    // Advances by `deltaTime` seconds (0 applies the current pose and pending transitions). The
    // animator system calls it; the frame hook of every component stays as it is.
    using Component::Update;
    void Update(float deltaTime);
    // Binds the clips to the objects again (after the hierarchy below changed) and restarts.
    void Rebind();

    static int StringToHash(std::string_view name) { return AnimatorStringToHash(name); }

    void OnEnable() override;
    void OnDisable() override;
    void AdvanceFrame(float scaledDelta, float unscaledDelta) override;

private:
    struct ParameterValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };

    int ParameterOfType(std::string_view name, AnimatorControllerParameterType type) const;
    void ResetParameters();
    void EnsureState();
    void EnterState(int state, double time);
    float StateSpeedMultiplier(const AnimatorState& s) const;
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    bool ExitTimeReached(const AnimatorStateTransition& t, const AnimatorState& s, double before, double after) const;
    const AnimatorStateTransition* FindTransition(double before, double after) const;
    void ConsumeTriggers(const AnimatorStateTransition& t);
    // Fires the current clip's events in the stretch; false when an event changed the state.
    bool FireEvents(double from, double to, bool includeFrom);

    std::shared_ptr<AnimatorController> controller_;
    std::vector<ParameterValue> values_;
    ClipPlayback playback_;
    int state_ = -1;
    double time_ = 0;          // seconds into the current state (all passes)
    bool entered_ = false;     // the state was entered since the last frame: events at its start are due
    unsigned serial_ = 0;      // changes with every state entry, so events can tell they were overtaken
    bool wasDisabled_ = false;
};

}  // namespace engine
