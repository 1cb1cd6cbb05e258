#pragma once
// Entering a scene (the city, role creation, a campaign field, the tower, the treasure outposts,
// the guild boss, the escort, the war maps and their show, the king scene, the dungeon): every
// window closes, the main screen goes where the scene brings its own display, the scene-change
// overlay shows and the scene loads. A load the scene manager refuses (the scene stays as it was)
// must not leave the player on a bare scene: the overlay comes down, the main screen comes back in
// the mode it had, the windows the player came from open again and the feature undoes what it
// began. A refused load that leaves the player on no screen of their own (on a battle's scene, or
// with neither a main screen nor a window, as right after leaving a battle) takes them to the main
// city through the city's own entry instead. Battles load their maps through the battle flow,
// which turns a battle whose map does not load back as it does one without a layout; the city's
// sub-buildings load over the city and change no scene.
#include "core/Args.h"
#include "core/Services.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class BaseWnd;

struct SceneEntry {
    // Names the feature in the log ("guild boss").
    std::string what;
    int32_t sceneId = 0;
    // The maps whose display is a mode of the main screen keep it and switch its mode once loaded.
    bool closeMainScreen = true;
    // Load progress p reaches the overlay as p × this, truncated; none leaves the progress to the
    // scene manager's own overlay.
    std::optional<double> progressScale = 0.99;
    // Set, it takes the load's progress in place of the scaled one (an entry whose overlay rises in
    // bands of its own).
    std::function<void(int32_t percent)> progress;
    // Of these windows, those showing when the entry starts open again after a refused load, in
    // this order, each with the arguments it was opened with (rememberOpenArgs).
    std::vector<std::string> backWindows;
    // Runs once the windows are closed and the overlay is up, just before the load starts.
    std::function<void()> started;
    // The scene is shown: the feature takes it from here (and takes the overlay down itself).
    std::function<void()> loaded;
    // The load was refused, after the player has been given back what the entry took: the
    // feature's own state of the entry is undone here.
    std::function<void()> refused;
    // Set only by the city's own entry, the way home of every other one: what a refusal with
    // nothing to give back does in place of going home (after `refused`).
    std::function<void()> nothingToGoBackTo;
};

void enterScene(SceneEntry entry);

// A window that a refused entry may open again, and whose arguments matter (a target, a tab),
// records them from its open handler. They are kept for that very window: a later window of the
// same name opens again with what it was opened with, or with nothing when it recorded nothing.
void rememberOpenArgs(std::string_view wndName, BaseWnd& wnd, const Args& args);

// The way home of a refused entry that has nothing to give back, installed by the world map.
// Filled by world_map.
struct SceneEntryServices {
    // The main city's own entry, as the field's home button takes it.
    Hook<void()> backToMainCity;
};

using SceneEntryHooks = Services<SceneEntryServices>;

} // namespace kt
