#pragma once
// An animator controller: the state machine an Animator runs. States play clips at a speed;
// parameters (float, int, bool, trigger) drive transitions; transitions leave a state (or any
// state) when their conditions hold, optionally only once its exit time has passed. Content
// builds controllers in code:
//
//   auto c = engine::AnimatorController::Create("Boyfriend");
//   c->AddTrigger("Sing0");
//   c->AddFloat("IdleSpeed", 1.0f);
//   c->AddState("Idle", idleClip).speedParameter = "IdleSpeed";
//   c->AddState("Sing0", sing0Clip);
//   c->AddAnyStateTransition("Sing0").If("Sing0");
//   c->AddTransition("Sing0", "Idle").ExitTime(1.0f);
//
// The first state added is the default one unless SetDefaultState says otherwise. Transitions
// are immediate (no blending). A controller is an engine object, so an animation event can pass
// one as its argument.

#include <memory>
#include <string>
#include <string_view>
#include <deque>
#include <vector>

#include "engine/Object.h"
#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Trigger;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
    int nameHash = 0;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
    mutable int parameterIndex = -2;  // -2: not looked up yet; -1: no such parameter
};

struct AnimatorStateTransition {
    std::string destinationName;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;     // normalised time of the source state
    float offset = 0.0f;       // normalised time the destination starts at
    bool canTransitionToSelf = true;
    mutable int destination = -2;

    // Conditions all must hold. If/IfNot test bools and triggers (a trigger is used up when its
    // transition is taken); Greater/Less test floats and ints; Equals/NotEqual test ints.
    AnimatorStateTransition& If(std::string parameter);
    AnimatorStateTransition& IfNot(std::string parameter);
    AnimatorStateTransition& Greater(std::string parameter, float threshold);
    AnimatorStateTransition& Less(std::string parameter, float threshold);
    AnimatorStateTransition& Equals(std::string parameter, int value);
    AnimatorStateTransition& NotEqual(std::string parameter, int value);
    AnimatorStateTransition& ExitTime(float normalizedTime);
    AnimatorStateTransition& Offset(float normalizedTime);
    AnimatorStateTransition& CanTransitionToSelf(bool value);
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    std::shared_ptr<AnimationClip> clip;  // may be none: the state then lasts one second
    float speed = 1.0f;
    std::string speedParameter;  // a float parameter multiplying the speed, or empty
    std::vector<AnimatorStateTransition> transitions;
    mutable int speedParameterIndex = -2;

    // Length in seconds at speed 1.
    float length() const;
};

class AnimatorController : public Object, public std::enable_shared_from_this<AnimatorController> {
public:
    static std::shared_ptr<AnimatorController> Create(std::string name);

    std::string name;

    AnimatorController& AddParameter(AnimatorControllerParameter parameter);
    AnimatorController& AddTrigger(std::string parameter);
    AnimatorController& AddFloat(std::string parameter, float defaultValue = 0);
    AnimatorController& AddInt(std::string parameter, int defaultValue = 0);
    AnimatorController& AddBool(std::string parameter, bool defaultValue = false);

    // References stay valid while more states are added.
    AnimatorState& AddState(std::string stateName, std::shared_ptr<AnimationClip> clip, float speed = 1.0f);
    AnimatorStateTransition& AddTransition(std::string_view from, std::string to);
    AnimatorStateTransition& AddAnyStateTransition(std::string to);
    void SetDefaultState(std::string_view stateName);

    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::deque<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorStateTransition>& anyStateTransitions() const { return anyState_; }
    int defaultState() const { return states_.empty() ? -1 : defaultState_; }
    // The clips of all states, each once, in state order.
    const std::vector<std::shared_ptr<AnimationClip>>& animationClips() const;

    int FindParameter(std::string_view parameterName) const;
    // A state by its name, else the first state whose clip has that name; -1 when none.
    int FindState(std::string_view stateName) const;

    // Forgets looked-up indices after a change (they are looked up again as they are needed).
    void Prepare() const;

private:
    AnimatorController() = default;
    void Changed() { prepared_ = false; }

    std::vector<AnimatorControllerParameter> parameters_;
    std::deque<AnimatorState> states_;
    std::vector<AnimatorStateTransition> anyState_;
    int defaultState_ = 0;
    mutable std::vector<std::shared_ptr<AnimationClip>> clips_;
    mutable bool prepared_ = false;
};

// A stable number for a name (state and parameter hashes).
int AnimatorStringToHash(std::string_view name);

}  // namespace engine
