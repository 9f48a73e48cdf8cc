#pragma once
// The animation controller stand-in. An AnimatorController, built in code, holds parameters
// (float, int, bool, trigger), states (each with an optional clip) and transitions (conditions on
// parameters, an optional exit time, a blend duration, possibly from any state). An Animator
// plays one on its object: each frame, after Update, it advances the current state by the
// scaled frame time x speed, takes the first transition whose conditions hold (consuming its
// triggers), applies the clips' values and fires the clips' events.
#include <deque>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
    std::string parameter;
};

struct AnimatorStateTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    // With an exit time the transition waits for the state's normalized time to pass exitTime
    // (below 1: at that point of every loop). A transition needs conditions or an exit time.
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;             // blend time; 0 switches at once
    bool hasFixedDuration = true;   // seconds; otherwise a fraction of the source state's length
    float offset = 0;               // normalized start time in the destination
    bool canTransitionToSelf = true;  // any-state transitions only

    // Mode, threshold, parameter: the order the controller set-ups of the games are written in.
    // Returns this transition for chaining.
    AnimatorStateTransition& AddCondition(AnimatorConditionMode mode, float threshold, const std::string& parameter);
};

struct AnimatorState {
    std::string name;
    AnimationClipPtr motion;  // null: an empty state one second long
    float speed = 1;
    std::string tag;
    std::deque<AnimatorStateTransition> transitions;
};

class AnimatorController {
public:
    explicit AnimatorController(std::string controllerName = "") : name(std::move(controllerName)) {}
    std::string name;

    AnimatorControllerParameter& AddParameter(const std::string& name, AnimatorControllerParameterType type);
    // The first state added is the default one.
    AnimatorState& AddState(const std::string& name, AnimationClipPtr motion = nullptr);
    // An unknown state: a logged error, and the transition returned is never taken.
    AnimatorStateTransition& AddTransition(const std::string& from, const std::string& to);
    AnimatorStateTransition& AddAnyStateTransition(const std::string& to);
    void SetDefaultState(const std::string& name);

    const std::string& defaultState() const { return default_; }
    const AnimatorState* FindState(const std::string& name) const;
    AnimatorState* FindState(const std::string& name);
    const std::deque<AnimatorState>& states() const { return states_; }
    const std::deque<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::deque<AnimatorStateTransition>& anyStateTransitions() const { return any_; }

private:
    std::deque<AnimatorControllerParameter> parameters_;
    std::deque<AnimatorState> states_;
    std::deque<AnimatorStateTransition> any_;
    std::deque<AnimatorStateTransition> discarded_;
    std::string default_;
};

using AnimatorControllerPtr = std::shared_ptr<AnimatorController>;

struct AnimatorStateInfo {
    std::string name;           // the state's name (empty: no state)
    std::string tag;
    float normalizedTime = 0;   // whole part: loops done; keeps growing past 1 for a one-pass clip
    float length = 0;           // seconds for one pass at the state's speed
    float speed = 1;
    bool loop = false;
    int shortNameHash = 0;
    int fullPathHash = 0;
    // "Run" or "Base Layer.Run".
    bool IsName(const std::string& n) const;
    bool IsTag(const std::string& t) const { return !name.empty() && tag == t; }
};

class Animator : public Component {
public:
    Animator();
    // A copy plays the same controller from its start.
    Animator(const Animator& o);
    ~Animator() override;

    const AnimatorControllerPtr& runtimeAnimatorController() const { return controller_; }
    // Starts the controller over: default state, parameters at their defaults.
    void SetController(AnimatorControllerPtr c);
    float speed = 1;  // on every state; below 0 counts as 0

    // Jumps to the state at once. Without a time, a state that is already playing goes on as it
    // is; with one (normalized) it starts there. An unknown state: a warning, nothing else.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());

    void SetBool(const std::string& name, bool v);
    void SetInteger(const std::string& name, int v);
    void SetFloat(const std::string& name, float v);
    // Stays set until a transition takes it or ResetTrigger.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetBool(const std::string& name) const;  // also a trigger's state
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;

    // Only layer 0 exists.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, const std::string& stateName) const;
    static int StringToHash(const std::string& name);

    // The frame pass (run by the animation hook after Update): `seconds` of scaled time.
    void Advance(float seconds);

    void OnEnable() override;

private:
    struct Param {
        std::string name;
        AnimatorControllerParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Playing {
        const AnimatorState* state = nullptr;
        double time = 0;      // seconds of clip time since it began
        bool fresh = true;    // events at the start time still to fire
    };
    void Restart();
    // The parameter, taken from the controller when it was added there later; null and a
    // warning when there is none of that type.
    Param* FindParam(const std::string& name, AnimatorControllerParameterType type, const char* what);
    const Param* FindParam(const std::string& name) const;
    void SyncParams();  // parameters added to the controller after it was set
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    void ConsumeTriggers(const AnimatorStateTransition& t);
    static bool ExitTimeReached(const AnimatorStateTransition& t, double fromN, double toN, bool inclusive);
    void Enter(const AnimatorState* s, double normalized);
    AnimatorStateInfo InfoOf(const Playing& p) const;

    AnimatorControllerPtr controller_;
    std::vector<Param> params_;
    Playing current_;
    Playing next_;            // the destination while blending
    double blendElapsed_ = 0;
    double blendDuration_ = 0;
    bool inTransition_ = false;
    bool everEnabled_ = false;
};

}  // namespace engine
