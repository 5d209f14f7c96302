/*
 * Steps a controller's state machine for one object and writes the resulting pose. AdvanceFrame
 * picks a time delta for Update, which enters the default state if none is current, moves the
 * clock, fires the events passed, takes at most one transition and samples the clip. The current
 * state, its clock and the parameter values live here; states, transitions and their cached
 * indices live in the controller, which animators can share. Event receivers run in the middle of
 * Update and can change or destroy the animator, hence the checks of serial_ and of a Ref to
 * itself.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/Log.h"

namespace engine {

using ParamType = AnimatorControllerParameterType;

// The current state, clock and bound clip are not taken over; they keep their initial values, so
// Update enters the default state.
Animator::Animator(const Animator& o)
    : ComponentOf(o),
      speed(o.speed),
      updateMode(o.updateMode),
      keepAnimatorStateOnDisable(o.keepAnimatorStateOnDisable),
      controller_(o.controller_) {
    ResetParameters();
}

// The controller is replaced first because ResetParameters reads it, and state_ goes back to -1
// because it indexed the old one's states. Without a game object, entering the default state is
// left to Update.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    ResetParameters();
    state_ = -1;
    playback_.Clear();
    if (gameObject()) EnsureState();
}

// --- Parameters ------------------------------------------------------------------------------

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    static const std::vector<AnimatorControllerParameter> none;
    return controller_ ? controller_->parameters() : none;
}

bool Animator::HasParameter(std::string_view name) const { return controller_ && controller_->FindParameter(name) >= 0; }

// Gives an index into values_, or -1 for no controller, an unknown name or another type. The last
// check covers a parameter added after values_ was filled: with two values held, index 2 yields -1
// until ResetParameters runs again.
int Animator::ParameterOfType(std::string_view name, ParamType type) const {
    if (!controller_) return -1;
    int index = controller_->FindParameter(name);
    if (index < 0 || controller_->parameters()[static_cast<size_t>(index)].type != type) return -1;
    return index < static_cast<int>(values_.size()) ? index : -1;
}

// Fills values_ in the order of the controller's parameters, so one index serves both lists.
// Triggers start unset even if their defaultBool is true.
void Animator::ResetParameters() {
    values_.clear();
    if (!controller_) return;
    for (const AnimatorControllerParameter& p : controller_->parameters())
        values_.push_back({p.defaultFloat, p.defaultInt, p.type == ParamType::Bool && p.defaultBool});
}

void Animator::SetTrigger(std::string_view name) {
    if (int i = ParameterOfType(name, ParamType::Trigger); i >= 0) values_[static_cast<size_t>(i)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = ParameterOfType(name, ParamType::Trigger); i >= 0) values_[static_cast<size_t>(i)].b = false;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = ParameterOfType(name, ParamType::Float); i >= 0) values_[static_cast<size_t>(i)].f = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = ParameterOfType(name, ParamType::Int); i >= 0) values_[static_cast<size_t>(i)].i = value;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = ParameterOfType(name, ParamType::Bool); i >= 0) values_[static_cast<size_t>(i)].b = value;
}
float Animator::GetFloat(std::string_view name) const {
    int i = ParameterOfType(name, ParamType::Float);
    return i >= 0 ? values_[static_cast<size_t>(i)].f : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
    int i = ParameterOfType(name, ParamType::Int);
    return i >= 0 ? values_[static_cast<size_t>(i)].i : 0;
}
bool Animator::GetBool(std::string_view name) const {
    int i = ParameterOfType(name, ParamType::Bool);
    if (i < 0) i = ParameterOfType(name, ParamType::Trigger);
    return i >= 0 && values_[static_cast<size_t>(i)].b;
}

// --- States ----------------------------------------------------------------------------------

void Animator::EnsureState() {
    if (state_ >= 0 || !controller_) return;
    controller_->Prepare();
    int first = controller_->defaultState();
    if (first >= 0) EnterState(first, 0);
}

// Entering the same state again also raises serial_, so FireEvents notices a restart too. Nothing
// is sampled here; the pose follows at the end of an Update.
void Animator::EnterState(int state, double time) {
    state_ = state;
    time_ = std::max(0.0, time);
    entered_ = true;
    ++serial_;
    const AnimatorState& s = controller_->states()[static_cast<size_t>(state)];
    if (GameObject* go = gameObject()) playback_.Bind(s.clip, *go);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!controller_) return;
    if (layer > 0) {
        Debug::LogWarning("Animator on " + name() + " has only layer 0");
        return;
    }
    controller_->Prepare();
    int index = controller_->FindState(stateName);
    if (index < 0) {
        Debug::LogWarning("Animator on " + name() + " has no state " + std::string(stateName));
        return;
    }
    // Negative infinity is the default argument and means no time was given. An explicit 0 gets
    // past this and restarts even the state that is playing; 0.25 on a 2 second state enters it at
    // 0.5 seconds.
    if (std::isinf(normalizedTime) && normalizedTime < 0) {
        if (index != state_) EnterState(index, 0);
        return;
    }
    const AnimatorState& s = controller_->states()[static_cast<size_t>(index)];
    EnterState(index, static_cast<double>(normalizedTime) * s.length());
}

void Animator::Rebind() {
    state_ = -1;
    playback_.Clear();
    if (gameObject()) EnsureState();
}

float Animator::StateSpeedMultiplier(const AnimatorState& s) const {
    if (s.speedParameter.empty()) return 1.0f;
    // The index is cached in the shared controller, which works because it depends on the
    // controller's parameter list and not on this animator.
    if (s.speedParameterIndex == -2) s.speedParameterIndex = controller_->FindParameter(s.speedParameter);
    int i = s.speedParameterIndex;
    if (i < 0 || i >= static_cast<int>(values_.size())) return 1.0f;
    return controller_->parameters()[static_cast<size_t>(i)].type == ParamType::Float ? values_[static_cast<size_t>(i)].f
                                                                                       : 1.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    AnimatorStateInfo info;
    if (!controller_) return info;
    int index = state_ >= 0 ? state_ : controller_->defaultState();
    if (index < 0) return info;
    const AnimatorState& s = controller_->states()[static_cast<size_t>(index)];
    double time = state_ >= 0 ? time_ : 0.0;
    info.shortNameHash = info.fullPathHash = s.nameHash;
    info.length = s.length();
    info.normalizedTime = static_cast<float>(time / info.length);
    info.speed = s.speed;
    info.speedMultiplier = StateSpeedMultiplier(s);
    info.loop = s.clip && s.clip->loop;
    info.name = s.name;
    return info;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int /*layer*/) const {
    std::vector<AnimatorClipInfo> out;
    if (!controller_) return out;
    int index = state_ >= 0 ? state_ : controller_->defaultState();
    if (index < 0) return out;
    if (const auto& clip = controller_->states()[static_cast<size_t>(index)].clip) out.push_back({clip, 1.0f});
    return out;
}

// --- Transitions -----------------------------------------------------------------------------

bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        if (c.parameterIndex == -2) c.parameterIndex = controller_->FindParameter(c.parameter);
        // A missing parameter fails the whole transition, even under IfNot or NotEqual.
        if (c.parameterIndex < 0 || c.parameterIndex >= static_cast<int>(values_.size())) return false;
        const ParameterValue& v = values_[static_cast<size_t>(c.parameterIndex)];
        ParamType type = controller_->parameters()[static_cast<size_t>(c.parameterIndex)].type;
        bool flag = type == ParamType::Bool || type == ParamType::Trigger;
        float number = type == ParamType::Int ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: holds = flag && v.b; break;
            case AnimatorConditionMode::IfNot: holds = flag && !v.b; break;
            case AnimatorConditionMode::Greater: holds = !flag && number > c.threshold; break;
            case AnimatorConditionMode::Less: holds = !flag && number < c.threshold; break;
            case AnimatorConditionMode::Equals: holds = !flag && number == c.threshold; break;
            case AnimatorConditionMode::NotEqual: holds = !flag && number != c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// On a looping clip an exit time below 1 comes round in each pass, so the test asks whether this
// step crossed it. With length 2 and exit 0.75, a step from 1.4 to 1.6 seconds compares
// floor(0.05) = 0 with floor(-0.05) = -1 and passes. Otherwise it is a plain threshold that holds
// as long as the time is past it, so conditions met later can still fire the transition.
bool Animator::ExitTimeReached(const AnimatorStateTransition& t, const AnimatorState& s, double before,
                               double after) const {
    const double length = s.length();
    const double from = before / length, to = after / length, exit = t.exitTime;
    if (s.clip && s.clip->loop && exit < 1.0) return std::floor(to - exit) > std::floor(from - exit);
    return to >= exit;
}

const AnimatorStateTransition* Animator::FindTransition(double before, double after) const {
    const AnimatorState& current = controller_->states()[static_cast<size_t>(state_)];
    auto usable = [&](const AnimatorStateTransition& t) {
        if (t.conditions.empty() && !t.hasExitTime) return false;  // would fire every frame
        if (t.destination == -2) t.destination = controller_->FindState(t.destinationName);
        if (t.destination < 0 || (t.destination == state_ && !t.canTransitionToSelf)) return false;
        if (t.hasExitTime && !ExitTimeReached(t, current, before, after)) return false;
        return ConditionsHold(t);
    };
    // Any-state transitions win over the state's own, and within a list the earliest usable one
    // wins.
    for (const AnimatorStateTransition& t : controller_->anyStateTransitions())
        if (usable(t)) return &t;
    for (const AnimatorStateTransition& t : current.transitions)
        if (usable(t)) return &t;
    return nullptr;
}

// Relies on ConditionsHold having just filled in parameterIndex. Triggers that this transition
// does not test stay set for later frames.
void Animator::ConsumeTriggers(const AnimatorStateTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        if (c.mode == AnimatorConditionMode::If && c.parameterIndex >= 0 &&
            c.parameterIndex < static_cast<int>(values_.size()) &&
            controller_->parameters()[static_cast<size_t>(c.parameterIndex)].type == ParamType::Trigger)
            values_[static_cast<size_t>(c.parameterIndex)].b = false;
}

// --- Frame -----------------------------------------------------------------------------------

bool Animator::FireEvents(double from, double to, bool includeFrom) {
    std::shared_ptr<AnimationClip> clip = playback_.clip();  // alive even if an event swaps it out
    if (!clip || clip->events.empty()) return true;
    Ref<Animator> self(this);
    const unsigned serial = serial_;
    // A local, so it can be returned even after an event destroyed this animator. The callback
    // tests self first for the same reason, before it reads a member.
    bool current = true;
    ClipPlayback::ForEachEvent(*clip, from, to, includeFrom, [&](const AnimationEvent& e) {
        ClipPlayback::SendEvent(e, *clip, *gameObject());
        // The event may have destroyed this animator, disabled it or moved it to another state.
        current = self && serial_ == serial && isActiveAndEnabled();
        return current;
    });
    return current;
}

void Animator::Update(float deltaTime) {
    if (!controller_ || !gameObject()) return;
    EnsureState();
    if (state_ < 0) return;
    Ref<Animator> self(this);

    const AnimatorState& s = controller_->states()[static_cast<size_t>(state_)];
    const double before = time_;
    const double step = static_cast<double>(deltaTime) * speed * s.speed * StateSpeedMultiplier(s);
    time_ = std::max(0.0, before + step);
    // Read and cleared before the events fire, so that an event which enters a state can set it
    // again for the next Update.
    const bool fresh = entered_;
    entered_ = false;
    // If an event moved the animator to another state, before and time_ no longer span one state,
    // so no transition is looked for. An animator that is still alive goes on to the sampling
    // below.
    if (!FireEvents(before, time_, fresh)) {
        if (!self) return;
    } else if (const AnimatorStateTransition* t = FindTransition(before, time_)) {
        ConsumeTriggers(*t);
        const AnimatorState& next = controller_->states()[static_cast<size_t>(t->destination)];
        EnterState(t->destination, static_cast<double>(t->offset) * next.length());
        // The next line fires the events at the entry point at once, so they must not be due again
        // in the next Update.
        entered_ = false;
        if (!FireEvents(time_, time_, true) && !self) return;
    }
    playback_.Sample(time_);
}

void Animator::AdvanceFrame(float scaledDelta, float unscaledDelta) {
    Update(updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : scaledDelta);
}

// The first enable finds wasDisabled_ false, so parameters set before it are kept. After a reset
// the default state is entered by the next Update, not here.
void Animator::OnEnable() {
    if (wasDisabled_ && !keepAnimatorStateOnDisable) {
        ResetParameters();
        state_ = -1;
        playback_.Clear();
    }
    wasDisabled_ = false;
}

// The reset itself waits for OnEnable, so state and parameters can still be read while disabled.
void Animator::OnDisable() { wasDisabled_ = true; }

}  // namespace engine
