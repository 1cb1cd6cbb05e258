/*
 * Moves the player into another scene and restores the earlier screens if the load is refused.
 * enterScene notes the open windows and main screen mode, closes them, shows the loading screen
 * and starts the load with a callback. Success runs the feature's loaded hook; refusal reopens
 * what was taken and, if that leaves the player nowhere, sends them home. The arguments for
 * reopening a window come from the records that rememberOpenArgs fills.
 */
#include "features/mainui/SceneEntry.h"

#include "core/Args.h"
#include "core/Global.h"
#include "core/OrderedMap.h"
#include "core/log/LoggerHelper.h"
#include "defs/LoadingDefine.h"
#include "engine/Ref.h"
#include "features/login/loading/LoadingManager.h"
#include "features/mainui/UICenterManager.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/PopWindowManager.h"
#include "world/scene/SceneManager.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kt {

namespace {

// What the entry took from the player, to give back when the load is refused.
struct TakenAtEntry {
    // 0 stands for no main screen taken, and nothing is restored for it.
    int32_t mainMode = 0;
    // Each window with the arguments it was opened with.
    std::vector<std::pair<std::string, Args>> windows;
};

// The window is kept beside its arguments so that a record left by an earlier window of the same
// name is not used for a later one.
struct OpenedWith {
    engine::Ref<BaseWnd> wnd;
    Args args;
};

OrderedMap<std::string, OpenedWith>& openedWith() {
    static OrderedMap<std::string, OpenedWith> records;
    return records;
}

// What the window of that name, showing or still loading, was opened with.
Args openArgsOf(const PopWindowManager& windows, const std::string& name) {
    BaseWnd* shown = windows.getWndByname(name);
    if (!shown) {
        const WndStruct* loading = windows.queued(name);
        return loading ? loading->parames : Args{};
    }
    const OpenedWith* rec = openedWith().find(name);
    return rec && rec->wnd.get() == shown ? rec->args : Args{};
}

// Whether the player, once given back what the entry took, is on no screen of their own: on a
// battle's scene (whose display went with the battle), or with neither a main screen nor a window.
bool nothingToGoBackTo(const TakenAtEntry& taken) {
    // The battle scene is tested first, because there even a restored main screen or window does
    // not count as a place to return to.
    const auto scenes = Global::get<SceneManager>();
    if (scenes && scenes->mapType() == SceneManager::MapType::BATTLE) {
        return true;
    }
    const auto center = Global::get<UICenterManager>();
    const bool mainScreen = taken.mainMode != 0 || (center && center->mainMode() != 0);
    const auto windows = Global::get<PopWindowManager>();
    return !mainScreen && !(windows && windows->isHaveOpenWnd());
}

// A feature that supplies its own way out takes precedence over the main city.
void takePlayerHome(const SceneEntry& entry) {
    if (entry.nothingToGoBackTo) {
        entry.nothingToGoBackTo();
        return;
    }
    // The feature's own undo may have started another entry already: that one takes the player on.
    const SceneManager& scenes = Global::use<SceneManager>();
    if (scenes.isLoading() || scenes.pendingLoads() != 0) {
        LoggerHelper::InfoF("{}: another scene is on its way; the player goes there", entry.what);
        return;
    }
    LoggerHelper::InfoF("{}: the player goes to the main city", entry.what);
    SceneEntryHooks::call("the way home", &SceneEntryServices::backToMainCity);
}

// The main screen comes back before the windows, and the feature's refused hook runs after both.
// Only then is the player's situation judged, so a window opened by that hook counts as somewhere
// to be.
void giveBackAfterRefusal(const SceneEntry& entry, const TakenAtEntry& taken) {
    Global::use<LoadingManager>().HideLoading(Module::LoadingDefine::LoadingType::CHANGE_SCENE);
    if (taken.mainMode != 0 && Global::get<UICenterManager>()) {
        Global::use<UICenterManager>().changeMainUI(taken.mainMode);
    }
    if (Global::get<PopWindowManager>()) {
        for (const auto& [name, args] : taken.windows) {
            Global::use<PopWindowManager>().open(name, args);
        }
    }
    if (entry.refused) {
        entry.refused();
    }
    if (!nothingToGoBackTo(taken)) {
        LoggerHelper::ErrorF("{}: scene {} did not load; the player stays where they were", entry.what, entry.sceneId);
        return;
    }
    LoggerHelper::ErrorF("{}: scene {} did not load, with nothing to go back to", entry.what, entry.sceneId);
    takePlayerHome(entry);
}

} // namespace

void rememberOpenArgs(std::string_view wndName, BaseWnd& wnd, const Args& args) {
    openedWith().put(std::string(wndName), OpenedWith{engine::Ref<BaseWnd>(&wnd), args});
}

void enterScene(SceneEntry entry) {
    TakenAtEntry taken;
    // Names and arguments must be collected before hideAll, since openArgsOf searches the showing
    // and queued windows. Only windows listed in backWindows are noted for reopening.
    if (auto pw = Global::get<PopWindowManager>()) {
        for (const std::string& name : entry.backWindows) {
            if (pw->isOpen(name)) {
                taken.windows.emplace_back(name, openArgsOf(*pw, name));
            }
        }
        pw->hideAll();
    }
    if (entry.closeMainScreen && Global::get<UICenterManager>()) {
        UICenterManager& center = Global::use<UICenterManager>();
        // The mode is read before closing, while the main screen is still up.
        taken.mainMode = center.mainMode();
        center.closeMainWnd();
    }
    Global::use<LoadingManager>().ShowLoading(Module::LoadingDefine::LoadingType::CHANGE_SCENE, Args{entry.sceneId});
    SceneManager::Process progress = std::move(entry.progress);
    // The feature's own progress callback wins over the scale. With a scale of 0.5, a progress of
    // 50 shows as 25; fractions are cut off.
    if (!progress && entry.progressScale) {
        progress = [scale = *entry.progressScale](int32_t p) {
            Global::use<LoadingManager>().setPercent(static_cast<int32_t>(p * scale));
        };
    }
    if (entry.started) {
        entry.started();
    }
    const int32_t sceneId = entry.sceneId;
    // The load can finish after this function has returned, so the callback shares ownership of
    // the entry and its hooks. The scene id is copied out before the entry is moved.
    auto shared = std::make_shared<SceneEntry>(std::move(entry));
    Global::use<SceneManager>().showScene(
        sceneId,
        [shared, taken = std::move(taken)](bool loaded) {
            if (!loaded) {
                giveBackAfterRefusal(*shared, taken);
                return;
            }
            if (shared->loaded) {
                shared->loaded();
            }
        },
        std::move(progress));
}

} // namespace kt
