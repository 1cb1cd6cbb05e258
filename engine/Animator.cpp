/*
 * Runs animators as named states with a clock, without blending any poses here. A controller's
 * states are read from JSON, and each animator given that controller builds its own copies with
 * its own behaviour objects. Enabled animators stand in one shared list that a frame hook steps; a
 * step advances the current state's time and then calls its behaviours. No state leads to another
 * by itself: Play, CrossFade or a new controller makes the change. States exist on layer 0 only,
 * and further layers just store a weight.
 */
#include "engine/Animator.h"

#include "engine/ComponentRegistry.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Time.h"
#include "engine/VisualRecorder.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace kt::engine {
namespace {

// Created on first use, so types can be registered during static initialization, whatever order
// the source files start in. std::less<> allows a lookup by string_view without building a string.
std::map<std::string, StateMachineBehaviour::Factory, std::less<>>& behaviourTypes() {
    static std::map<std::string, StateMachineBehaviour::Factory, std::less<>> types;
    return types;
}

// The animators that are active and enabled, stepped once per frame after the updates.
struct AnimatorPass {
    // The pointers do not own their animators. OnDisable and the destructor remove them.
    std::vector<Animator*> live;
    // 0 means that no hook is installed.
    int hook = 0;
};
AnimatorPass& pass() {
    static AnimatorPass p;
    return p;
}

// Works on a copy of the list, because behaviours may enable, disable or destroy animators while
// it runs. A destroyed one reads as null and a disabled one is skipped; one that joins during the
// pass is first stepped in the next.
void stepAll() {
    std::vector<Ref<Animator>> now;
    now.reserve(pass().live.size());
    for (Animator* a : pass().live) {
        now.emplace_back(a);
    }
    const float dt = static_cast<float>(Time::deltaTime());
    for (auto& r : now) {
        if (Animator* a = r.get(); a && a->isActiveAndEnabled()) {
            a->step(dt);
        }
    }
}

// An animator already in the list is not added again, or it would advance twice per frame. The
// first to join installs the hook.
void join(Animator* a) {
    auto& p = pass();
    if (std::find(p.live.begin(), p.live.end(), a) == p.live.end()) {
        p.live.push_back(a);
    }
    if (p.hook == 0) {
        p.hook = Engine::instance().addHook(FramePhase::Systems, stepAll);
    }
}

// Disabling and then destroying an animator calls this twice; the second call finds nothing to
// erase. When the list empties the hook goes too, and its id is zeroed so that the next join
// installs a new one.
void leave(Animator* a) {
    auto& p = pass();
    std::erase(p.live, a);
    if (p.live.empty() && p.hook != 0) {
        Engine::instance().removeHook(p.hook);
        p.hook = 0;
    }
}

const bool kAnimatorRegistered = [] {
    Animator::registerType();
    return true;
}();

} // namespace

void StateMachineBehaviour::registerType(std::string name, Factory factory) {
    // Registering a name again replaces its earlier factory.
    behaviourTypes()[std::move(name)] = std::move(factory);
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::create(std::string_view name) {
    auto it = behaviourTypes().find(name);
    // An empty factory is treated like an unknown name, since calling it would throw.
    if (it == behaviourTypes().end() || !it->second) {
        Console::error("no state behaviour is registered as " + std::string(name));
        return nullptr;
    }
    return it->second();
}

void readAnimatorStates(const std::string& text, AnimatorController& controller) {
    auto doc = parseJson(text);
    // Unreadable text leaves the controller as it was, while an object without "states" replaces
    // its states with an empty list.
    if (!doc || !doc->isObject()) {
        return;
    }
    std::vector<AnimatorStateDef> states;
    if (const JsonValue* list = doc->get("states")) {
        for (const JsonValue& s : list->items()) {
            const JsonValue* name = s.get("name");
            if (!name || !name->isString() || name->asString().empty()) {
                Console::warning("controller " + controller.assetPath() + ": a state without a name is left out");
                continue;
            }
            AnimatorStateDef def;
            def.name = name->asString();
            if (const JsonValue* len = s.get("length")) {
                def.length = static_cast<float>(len->asDouble(1.0));
            }
            if (const JsonValue* bs = s.get("behaviours")) {
                for (const JsonValue& b : bs->items()) {
                    if (b.isString()) {
                        def.behaviours.push_back(b.asString());
                    }
                }
            }
            states.push_back(std::move(def));
        }
    }
    int64_t layers = 1;
    if (const JsonValue* l = doc->get("layers")) {
        // Layer counts are held between 1 and 32: 0 becomes 1 and 40 becomes 32.
        layers = std::clamp<int64_t>(l->asInt(1), 1, 32);
    }
    controller.setStates(std::move(states), static_cast<int32_t>(layers));
}

void Animator::registerType() {
    // Both checks let this be called repeatedly without registering the type twice.
    if (!ComponentRegistry::has("Animator")) {
        ComponentRegistry::registerType<Animator>("Animator");
    }
    if (!GameObject::isAutoAddable(typeid(Animator))) {
        GameObject::registerAutoAdd<Animator>();
    }
}

Animator::~Animator() {
    leave(this);
}

void Animator::OnEnable() {
    (void)kAnimatorRegistered;
    join(this);
    VisualRecorder::record("animator.enabled", this, "true");
}

void Animator::OnDisable() {
    leave(this);
    VisualRecorder::record("animator.enabled", this, "false");
}

void Animator::setRuntimeAnimatorController(AnimatorController* controller) {
    m_controller = AssetRef<AnimatorController>(controller);
    // Tells a step() in progress that the states it was working on have been replaced, even if the
    // index of the current state comes out the same.
    ++m_generation;
    m_states.clear();
    m_current = -1;
    m_normalizedTime = 0.0f;
    m_layerWeights.clear();
    if (!controller) {
        return;
    }
    // At least one weight exists, so writing index 0 is valid. The base layer starts at full
    // weight and the others at 0. Without a controller there are no layers at all.
    m_layerWeights.assign(static_cast<size_t>(std::max(1, controller->layerCount())), 0.0f);
    m_layerWeights[0] = 1.0f;
    for (const AnimatorStateDef& def : controller->states()) {
        State s;
        s.def = def;
        for (const std::string& b : def.behaviours) {
            // A behaviour that cannot be made is dropped, but its state stays playable.
            if (auto made = StateMachineBehaviour::create(b)) {
                s.behaviours.push_back(std::move(made));
            }
        }
        m_states.push_back(std::move(s));
    }
    if (!m_states.empty()) {
        // The first state is current from time 0 without any call to Play.
        m_current = 0;
    }
}

// With duplicate names the first state wins. The pointer lasts only until the states are rebuilt.
const Animator::State* Animator::findState(std::string_view name) const {
    for (const State& s : m_states) {
        if (s.def.name == name) {
            return &s;
        }
    }
    return nullptr;
}

// 32-bit FNV-1a over the bytes, wrapping on overflow. The cast to uint8_t gives bytes above 127
// the same hash whether char is signed or not. The result is often negative: an empty name gives
// 2166136261 - 4294967296 = -2128831035.
int32_t Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

bool Animator::HasState(int32_t layer, std::string_view name) const {
    return layer == 0 && findState(name) != nullptr;
}

// The state must be an element of m_states, because its index comes from its address. With
// KEEP_TIME, a current state at 0.4 stays at 0.4, while any other state starts at 0.
void Animator::enter(const State& state, float normalizedTime) {
    const int32_t index = static_cast<int32_t>(&state - m_states.data());
    if (normalizedTime == KEEP_TIME) {
        normalizedTime = index == m_current ? m_normalizedTime : 0.0f;
    }
    m_current = index;
    // A NaN or infinite time would survive every later addition, so it becomes 0.
    m_normalizedTime = std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
}

void Animator::Play(std::string_view name, int32_t layer, float normalizedTime) {
    // Negative layers pass and act on layer 0. Higher layers and unknown names are ignored without
    // a record.
    if (layer > 0) {
        return;
    }
    const State* s = findState(name);
    if (!s) {
        return;
    }
    enter(*s, normalizedTime);
    // Records the time that enter() settled on, not the argument, which may be KEEP_TIME.
    VisualRecorder::record("animator.play", this, fmt::format("{} at {}", name, m_normalizedTime));
}

// The switch happens at once and the duration is only recorded. Fading to the state already
// playing keeps its time instead of restarting it.
void Animator::CrossFade(std::string_view name, float transitionDuration, int32_t layer) {
    if (layer > 0) {
        return;
    }
    const State* s = findState(name);
    if (!s) {
        return;
    }
    enter(*s, KEEP_TIME);
    VisualRecorder::record("animator.crossfade", this, fmt::format("{} over {}", name, transitionDuration));
}

// Without a current state, or for a layer other than 0, the info keeps its default values. The
// time is not wrapped: 2.5 means two and a half runs.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int32_t layer) const {
    AnimatorStateInfo info;
    if (layer != 0 || m_current < 0 || m_current >= static_cast<int32_t>(m_states.size())) {
        return info;
    }
    const State& s = m_states[static_cast<size_t>(m_current)];
    info.name = s.def.name;
    info.length = s.def.length;
    info.normalizedTime = m_normalizedTime;
    return info;
}

// The speed scales each step, so 0 holds the time still and a negative speed runs a state with
// length backwards.
void Animator::setSpeed(float speed) {
    m_speed = speed;
    VisualRecorder::record("animator.speed", this, fmt::format("{}", speed));
}

int32_t Animator::layerCount() const {
    return static_cast<int32_t>(m_layerWeights.size());
}

float Animator::GetLayerWeight(int32_t layer) const {
    if (layer < 0 || layer >= layerCount()) {
        return 0.0f;
    }
    return m_layerWeights[static_cast<size_t>(layer)];
}

// The weight is stored unclamped and does not affect step().
void Animator::SetLayerWeight(int32_t layer, float weight) {
    if (layer < 0 || layer >= layerCount()) {
        return;
    }
    m_layerWeights[static_cast<size_t>(layer)] = weight;
}

// A name that was never set reads as false.
bool Animator::GetBool(std::string_view name) const {
    auto it = m_bools.find(name);
    return it != m_bools.end() && it->second;
}

void Animator::SetBool(std::string_view name, bool value) {
    auto it = m_bools.find(name);
    if (it == m_bools.end()) {
        m_bools.emplace(std::string(name), value);
    } else {
        it->second = value;
    }
}

void Animator::step(float dt) {
    // m_stepping stops a behaviour from stepping its own animator again from within the pass.
    if (m_stepping || m_current < 0 || m_current >= static_cast<int32_t>(m_states.size())) {
        return;
    }
    m_stepping = true;
    const int32_t current = m_current;
    const uint32_t generation = m_generation;
    const State& s = m_states[static_cast<size_t>(current)];
    const float advance = dt * m_speed;
    if (s.def.length > 0.0f) {
        // Time counts in runs of the state: half a second at speed 1 in a state of length 2 adds
        // 0.25. It keeps growing past 1.
        m_normalizedTime += advance / s.def.length;
    } else if (advance > 0.0f) {
        // A state without length has run through as soon as any time passes.
        m_normalizedTime = std::max(m_normalizedTime, 1.0f);
    }
    // Taken once after the advance, so all behaviours in this pass see the same time. Replaying
    // the same state from a behaviour does not end the pass, and those after it still get this
    // info.
    AnimatorStateInfo info = GetCurrentAnimatorStateInfo(0);
    // Becomes null if a behaviour destroys the animator, which has to be checked before any member
    // is touched again.
    Ref<Animator> self(this);
    for (size_t i = 0; i < s.behaviours.size(); ++i) {
        StateMachineBehaviour* b = s.behaviours[i].get();
        Engine::instance().guarded("state behaviour", [&] { b->OnStateUpdate(*this, info, 0); });
        // A behaviour that plays another state, pauses or destroys the animator ends the pass.
        if (!self || m_generation != generation || m_current != current || !isActiveAndEnabled()) {
            break;
        }
    }
    // Writing the flag after destruction would touch freed memory.
    if (self) {
        m_stepping = false;
    }
}

// Without a "speed" entry the present speed stays. The field is set directly, so loading adds no
// speed record as setSpeed() would.
void Animator::loadProperties(const JsonValue& props) {
    if (const JsonValue* v = props.get("speed")) {
        m_speed = static_cast<float>(v->asDouble(1.0));
    }
}

// Only the speed is saved; the current state, its time, the layer weights and the flags are not.
void Animator::saveProperties(JsonValue& props) const {
    props.set("speed", static_cast<double>(m_speed));
}

} // namespace kt::engine
