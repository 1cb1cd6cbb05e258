#pragma once
// Nothing is drawn or heard headless, so every call that would only show or sound something
// (an animation played, a material put on a renderer, a shader property set, a clip started) is
// written here, in call order, for tests to read back. Values that code reads again live in the
// components themselves; this is the log of what would have been seen.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kt::engine {

class Object;

struct VisualCall {
    uint64_t frame = 0;
    // What was done: "animator.play", "animator.crossfade", "animator.speed", "animator.enabled",
    // "renderer.enabled", "renderer.material", "material.int", "material.float", "material.color",
    // "audio.play", "audio.stop".
    std::string kind;
    // The object it was done to: the scene object's path from its root ("Hero/Bip001"), or an
    // asset's name; and the object's instance id.
    std::string target;
    int32_t targetId = 0;
    // The call's arguments as text ("idle_01 layer 0 at 0").
    std::string detail;
};

class VisualRecorder {
public:
    static void record(std::string_view kind, const Object* target, std::string detail);
    static const std::vector<VisualCall>& calls();
    // The calls of one kind, in order; with `targetId`, only those made to that object.
    static std::vector<VisualCall> callsOf(std::string_view kind, int32_t targetId = 0);
    // The details of the calls of one kind, in order (the common shape of a test's check).
    static std::vector<std::string> detailsOf(std::string_view kind, int32_t targetId = 0);
    static void clear();
};

} // namespace kt::engine
