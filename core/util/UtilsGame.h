#pragma once
// Static utilities shared by models, effects, windows and battle code.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Particles.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class UtilsGame {
public:
    // Object trees.

    // The first transform named `boneName` below `transform`: a direct child (or "a/b" path) wins,
    // then each child's subtree in order.
    static engine::Transform* GetChild(engine::Transform* transform, std::string_view boneName);
    // Switches the object of `transform` and every descendant on.
    static void SetActive(engine::Transform* transform);
    // Sets the active flag of each direct child only.
    static void SetChildActive(engine::Transform* transform, bool active);
    // The render layer of `obj` and every descendant, parents first; nothing for an absent object.
    static void SetObjectLayer(int layer, engine::GameObject* obj);
    template <class T> static T* addComponent(engine::GameObject* obj) {
        return obj ? obj->GetOrAddComponent<T>() : nullptr;
    }

    // Particles.
    static void setParticelScale(engine::GameObject* go, float scale);
    static void SetParticleScale(float ScaleFactor, const std::vector<engine::ParticleSystem*>* particles,
                                 const std::vector<engine::TrailRenderer*>* trails);

    // Float comparisons with fixed tolerances, in single precision.
    static bool floatZero(float distance);
    static bool floatEqual(float f1, float f2);
    static bool floatBigger(float f1, float f2);

    // Geometry.

    // Heading in degrees from `curPos` towards `lookPos`, in (0, 360].
    static float caclLookAtAngleY(engine::Vector3 curPos, engine::Vector3 lookPos);
    // Centre of the circle through three points; collinear points give non-finite components.
    static engine::Vector3 GetCenter(engine::Vector3 Point0, engine::Vector3 Point1, engine::Vector3 Point2);
    static float countDeterminant(float a11, float a12, float a13, float a21, float a22, float a23, float a31,
                                  float a32, float a33);

    // Text and lists.

    // The text without its bracketed parts: "[ff0000]Sword[-]" gives "Sword".
    static std::string GetOrigionStr(std::string_view boneName);
    // Stable in-place sort; `sortfun(earlier, later)` is true when the two neighbours must swap.
    // The passes are bounded by the list's length, so a test that is not strict cannot hang it.
    template <class T>
    static void bubblesort(std::vector<T>& data, const std::function<bool(const T&, const T&)>& sortfun) {
        const size_t n = data.size();
        for (size_t pass = 0; pass < n; ++pass) {
            bool swapped = false;
            for (size_t i = 1; i < n; ++i) {
                if (sortfun(data[i - 1], data[i])) {
                    std::swap(data[i - 1], data[i]);
                    swapped = true;
                }
            }
            if (!swapped) {
                return;
            }
        }
    }
};

} // namespace kt
