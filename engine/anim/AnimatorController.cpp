/*
 * Builds the state machine that animators run and answers their lookups by name. Transitions and
 * conditions store names, so content can refer to states and parameters that are added later. The
 * names become indices on first use, cached in mutable fields where -2 means not looked up and -1
 * not found. Adding a parameter, state or transition clears prepared_, and the next Prepare drops
 * those cached indices and rebuilds the clip list.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

// Characters are read as unsigned so that bytes above 127 hash alike whether char is signed or
// not. The multiplication wraps at 32 bits, and a result with its top bit set comes back negative.
// Different names can collide, so the lookups compare the name as well.
int AnimatorStringToHash(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

namespace {
AnimatorCondition MakeCondition(AnimatorConditionMode mode, std::string parameter, float threshold) {
    AnimatorCondition c;
    c.mode = mode;
    c.parameter = std::move(parameter);
    c.threshold = threshold;
    return c;
}
}  // namespace

AnimatorStateTransition& AnimatorStateTransition::If(std::string parameter) {
    conditions.push_back(MakeCondition(AnimatorConditionMode::If, std::move(parameter), 0));
    return *this;
}
AnimatorStateTransition& AnimatorStateTransition::IfNot(std::string parameter) {
    conditions.push_back(MakeCondition(AnimatorConditionMode::IfNot, std::move(parameter), 0));
    return *this;
}
AnimatorStateTransition& AnimatorStateTransition::Greater(std::string parameter, float threshold) {
    conditions.push_back(MakeCondition(AnimatorConditionMode::Greater, std::move(parameter), threshold));
    return *this;
}
AnimatorStateTransition& AnimatorStateTransition::Less(std::string parameter, float threshold) {
    conditions.push_back(MakeCondition(AnimatorConditionMode::Less, std::move(parameter), threshold));
    return *this;
}
// The value is kept as a float, which is exact for whole numbers up to 16777216 in size.
AnimatorStateTransition& AnimatorStateTransition::Equals(std::string parameter, int value) {
    conditions.push_back(MakeCondition(AnimatorConditionMode::Equals, std::move(parameter), static_cast<float>(value)));
    return *this;
}
AnimatorStateTransition& AnimatorStateTransition::NotEqual(std::string parameter, int value) {
    conditions.push_back(MakeCondition(AnimatorConditionMode::NotEqual, std::move(parameter), static_cast<float>(value)));
    return *this;
}
// Values above 1 are allowed: 2.5 waits for two and a half passes. Below 1 on a looping clip, the
// exit point comes round again in each pass.
AnimatorStateTransition& AnimatorStateTransition::ExitTime(float normalizedTime) {
    hasExitTime = true;
    exitTime = std::max(0.0f, normalizedTime);
    return *this;
}
AnimatorStateTransition& AnimatorStateTransition::Offset(float normalizedTime) {
    offset = std::max(0.0f, normalizedTime);
    return *this;
}
AnimatorStateTransition& AnimatorStateTransition::CanTransitionToSelf(bool value) {
    canTransitionToSelf = value;
    return *this;
}

// Never 0 for a zero-length clip, because Animator divides times by it to get normalised ones.
float AnimatorState::length() const {
    if (!clip) return 1.0f;
    return std::max(clip->length, 1.0f / 60.0f);  // a single-pose clip lasts one frame
}

std::shared_ptr<AnimatorController> AnimatorController::Create(std::string name) {
    std::shared_ptr<AnimatorController> c(new AnimatorController());
    c->name = std::move(name);
    return c;
}

// A duplicate name keeps the first definition and its default. New parameters go at the end, so
// the indices of existing ones, which animators use for their values, do not shift.
AnimatorController& AnimatorController::AddParameter(AnimatorControllerParameter parameter) {
    if (FindParameter(parameter.name) >= 0) {
        Debug::LogWarning("Animator controller " + name + " already has a parameter " + parameter.name);
        return *this;
    }
    parameter.nameHash = AnimatorStringToHash(parameter.name);
    parameters_.push_back(std::move(parameter));
    Changed();
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string parameter) {
    return AddParameter({std::move(parameter), AnimatorControllerParameterType::Trigger});
}
AnimatorController& AnimatorController::AddFloat(std::string parameter, float defaultValue) {
    return AddParameter({std::move(parameter), AnimatorControllerParameterType::Float, defaultValue});
}
AnimatorController& AnimatorController::AddInt(std::string parameter, int defaultValue) {
    return AddParameter({std::move(parameter), AnimatorControllerParameterType::Int, 0, defaultValue});
}
AnimatorController& AnimatorController::AddBool(std::string parameter, bool defaultValue) {
    return AddParameter({std::move(parameter), AnimatorControllerParameterType::Bool, 0, 0, defaultValue});
}

AnimatorState& AnimatorController::AddState(std::string stateName, std::shared_ptr<AnimationClip> clip, float speed) {
    AnimatorState s;
    // Hashed before the name is moved from on the next line.
    s.nameHash = AnimatorStringToHash(stateName);
    s.name = std::move(stateName);
    s.clip = std::move(clip);
    s.speed = speed;
    states_.push_back(std::move(s));
    Changed();
    return states_.back();
}

// The source must already exist and is matched by state name alone, while the destination is
// looked up later and may also match a clip name. The returned reference points into a vector, so
// finish its chain of calls before adding another transition to the same state.
AnimatorStateTransition& AnimatorController::AddTransition(std::string_view from, std::string to) {
    Changed();
    for (AnimatorState& s : states_)
        if (s.name == from) {
            s.transitions.push_back({});
            s.transitions.back().destinationName = std::move(to);
            return s.transitions.back();
        }
    Debug::LogWarning("Animator controller " + name + " has no state " + std::string(from) + " to leave from");
    static AnimatorStateTransition discarded;
    // Chained calls after an unknown source land in this shared object, which is emptied each time
    // so that conditions do not pile up.
    discarded = {};
    return discarded;
}

AnimatorStateTransition& AnimatorController::AddAnyStateTransition(std::string to) {
    Changed();
    anyState_.push_back({});
    anyState_.back().destinationName = std::move(to);
    return anyState_.back();
}

// An unknown name leaves the default as it was. Animators already in a state are not moved.
void AnimatorController::SetDefaultState(std::string_view stateName) {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == stateName) {
            defaultState_ = static_cast<int>(i);
            return;
        }
    Debug::LogWarning("Animator controller " + name + " has no state " + std::string(stateName));
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    int hash = AnimatorStringToHash(parameterName);
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].nameHash == hash && parameters_[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

// State names are tried in full before clip names. If state 0 is Idle with a clip named Wave and
// state 1 is Wave, looking up Wave gives 1.
int AnimatorController::FindState(std::string_view stateName) const {
    int hash = AnimatorStringToHash(stateName);
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].nameHash == hash && states_[i].name == stateName) return static_cast<int>(i);
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].clip && states_[i].clip->name == stateName) return static_cast<int>(i);
    return -1;
}

const std::vector<std::shared_ptr<AnimationClip>>& AnimatorController::animationClips() const {
    Prepare();
    return clips_;
}

// Const because it touches just the mutable caches. A cached -1 is dropped as well, since the name
// it stood for may exist by now. No index is looked up here.
void AnimatorController::Prepare() const {
    if (prepared_) return;
    prepared_ = true;
    clips_.clear();
    auto reset = [](const std::vector<AnimatorStateTransition>& list) {
        for (const auto& t : list) {
            t.destination = -2;
            for (const auto& c : t.conditions) c.parameterIndex = -2;
        }
    };
    for (const AnimatorState& s : states_) {
        s.speedParameterIndex = -2;
        reset(s.transitions);
        if (s.clip && std::find(clips_.begin(), clips_.end(), s.clip) == clips_.end()) clips_.push_back(s.clip);
    }
    reset(anyState_);
}

}  // namespace engine
