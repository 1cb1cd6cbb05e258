#pragma once
// Animation headless: an animator plays the named states of its controller on layer 0, counts
// each state's normalised time (frame time × speed / the state's length) once per frame after
// the behaviours' updates, and calls the state behaviours of the playing state on every such
// update. Nothing is posed; the state, its time, the speed, the layer weights and the bools are
// real, and every play is recorded.
//
// Controller document (".controller"):
//   { "layers": 2,
//     "states": [ {"name": "idle_01", "length": 1.0, "behaviours": ["ActionActor"]}, ... ] }
// The first state is the default one, entered when the controller is set. A controller without
// "states" has none: every play of it misses.
#include "engine/Asset.h"
#include "engine/Behaviour.h"

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kt::engine {

class Animator;

// What a state update tells: the state's name and length, and how far it has run (1 per length;
// it goes on counting past 1).
struct AnimatorStateInfo {
    std::string name;
    float length = 0.0f;
    float normalizedTime = 0.0f;
    bool IsName(std::string_view n) const { return !name.empty() && name == n; }
};

// Code attached to the states of a controller; each animator has its own instances.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int32_t layerIndex) {
        (void)animator;
        (void)stateInfo;
        (void)layerIndex;
    }

    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
    // Controllers name state behaviours by these names; an unknown name is logged and skipped.
    static void registerType(std::string name, Factory factory);
    template <class T> static void registerType(std::string name) {
        registerType(std::move(name), [] { return std::make_unique<T>(); });
    }
    static std::unique_ptr<StateMachineBehaviour> create(std::string_view name);
};

class Animator final : public Behaviour {
public:
    // Start time of a play that keeps a state already playing where it is.
    static constexpr float KEEP_TIME = -std::numeric_limits<float>::infinity();

    ~Animator() override;

    AnimatorController* runtimeAnimatorController() const { return m_controller.get(); }
    // Builds the states and their behaviours and enters the first state; none clears them.
    void setRuntimeAnimatorController(AnimatorController* controller);

    // The number code of a state name (32-bit FNV-1a of its bytes), for code that names states by hash.
    static int32_t StringToHash(std::string_view name);
    bool HasState(int32_t layer, std::string_view name) const;
    // Plays a state of layer 0 from `normalizedTime` (KEEP_TIME: from 0, unless it is the state
    // already playing, which goes on). A state the controller lacks changes nothing.
    void Play(std::string_view name, int32_t layer = -1, float normalizedTime = KEEP_TIME);
    // Headless a cross-fade switches at once; the transition length is only recorded.
    void CrossFade(std::string_view name, float transitionDuration, int32_t layer = -1);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layer) const;

    float speed() const { return m_speed; }
    void setSpeed(float speed);
    int32_t layerCount() const;
    float GetLayerWeight(int32_t layer) const;
    void SetLayerWeight(int32_t layer, float weight);
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);

    template <class T> std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (const auto& s : m_states) {
            for (const auto& b : s.behaviours) {
                if (auto* t = dynamic_cast<T*>(b.get())) {
                    out.push_back(t);
                }
            }
        }
        return out;
    }

    // Advances the playing state by `dt` seconds of game time and calls its state behaviours.
    // The frame loop does this for every active and enabled animator; tests may call it.
    void step(float dt);

    std::string_view typeName() const override { return "Animator"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;
    static void registerType();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct State {
        AnimatorStateDef def;
        std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
    };
    const State* findState(std::string_view name) const;
    void enter(const State& state, float normalizedTime);

    AssetRef<AnimatorController> m_controller;
    std::vector<State> m_states;
    int32_t m_current = -1;
    float m_normalizedTime = 0.0f;
    float m_speed = 1.0f;
    std::vector<float> m_layerWeights;
    std::map<std::string, bool, std::less<>> m_bools;
    bool m_stepping = false;
    // Changes with every controller set, so a pass notices its states were rebuilt.
    uint32_t m_generation = 0;
};

// Reads a controller document's states into the controller (the asset store calls it).
void readAnimatorStates(const std::string& text, AnimatorController& controller);

} // namespace kt::engine
