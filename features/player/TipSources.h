#pragma once
// The red-dot questions the main interface asks of features built after it: one answer per tip
// key ("TaskTip", ...). A feature registers its answer at set-up; until it does, and after it
// unregistered, the tip is off and the look-up is reported as unanswered. Registering a key again
// replaces the earlier answer.
//
// The same registry serves the tutorial's targets (GuideTargets below): the widget a step points
// at, found by the feature that owns the window. Until that feature registers, there is no target.
#include "defs/GuideDefine.h"
#include "engine/Signal.h"

#include <cstdint>
#include <functional>
#include <map>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

namespace engine {
class GameObject;
}

class TipSources {
public:
    using Source = std::function<bool()>;

    // Replaces any earlier answer of the key; the returned connection unregisters it when cut
    // (a later registration of the same key is left alone). A key has one owner (the
    // ServiceCatalog notes who registers it, from the caller's line, and names a second owner).
    static engine::Connection add(std::string_view key, Source source,
                                  std::source_location where = std::source_location::current());
    static void remove(std::string_view key);
    static bool has(std::string_view key);
    // False for a key no feature answers (reported once as unanswered); an answer that throws is
    // logged and reads false.
    static bool getTipVisible(std::string_view key);
    // Every key that has an answer now.
    static std::vector<std::string> keys();
    // Every registration dropped (tests and a restart).
    static void clear();
};

class GuideTargets {
public:
    using AreaType = Module::GuideDefine::GuideAreaType;
    // The widget of a step: the step's text parameter gives the path or the id inside the window.
    using Finder = std::function<engine::GameObject*(const std::string& param)>;

    // One owner per area type, as for the tips.
    static engine::Connection add(AreaType type, Finder finder,
                                  std::source_location where = std::source_location::current());
    static void remove(AreaType type);
    // None while no feature answers that area type (reported once as unanswered), or when the
    // finder finds nothing.
    static engine::GameObject* find(AreaType type, const std::string& param);
    static bool has(AreaType type);
    static void clear();
};

} // namespace kt
