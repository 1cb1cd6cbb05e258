/*
 * Checks the open arguments of the tavern windows and opens the tavern from whichever scene the
 * player is in. CheckedWindow::setData passes the window's name and arguments to readOpenArgs,
 * which picks the rules by name and reads the values through OpenArgCheck. They reach the caller
 * only when the whole set passes.
 */
#include "features/recruiting/NewBarWindows.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/SceneDefine.h"
#include "features/player/PlayerServices.h"
#include "ui/windows/PopWindowManager.h"
#include "world/scene/SceneManager.h"

#include "features/recruiting/NewBarManager.h"

#include <optional>

namespace kt {

namespace {
// The pointer form of any_cast matches the exact stored type alone and gives null otherwise,
// without throwing. The range is compared in 64 bits, so an unsigned 3000000000 gives no value and
// does not wrap to a negative one.
template <class T> std::optional<int32_t> fit(const std::any& a) {
    if (const T* v = std::any_cast<T>(&a)) {
        if (static_cast<int64_t>(*v) >= INT32_MIN && static_cast<int64_t>(*v) <= INT32_MAX) {
            return static_cast<int32_t>(*v);
        }
    }
    return std::nullopt;
}

// An integer of any width that fits 32 bits.
std::optional<int32_t> argInt32(const Args& args, size_t i) {
    if (i >= args.size()) {
        return std::nullopt;
    }
    for (auto read :
         {&fit<int32_t>, &fit<int64_t>, &fit<int16_t>, &fit<uint16_t>, &fit<int8_t>, &fit<uint8_t>, &fit<uint32_t>}) {
        if (auto v = read(args[i])) {
            return v;
        }
    }
    return std::nullopt;
}
} // namespace

// The answer is false in every case, so a check can log and fail in one return.
bool OpenArgCheck::refuse(std::string_view wndName, size_t i, const char* wanted) {
    LoggerHelper::ErrorF("{}: argument {} is missing or not {}; the window stays empty", wndName, i, wanted);
    return false;
}

bool OpenArgCheck::optionalInt(std::string_view wndName, const Args& list, size_t i, int32_t& out) {
    if (i >= list.size()) {
        return true;
    }
    if (auto v = argInt32(list, i)) {
        out = *v;
        return true;
    }
    return refuse(wndName, i, "an integer");
}

bool OpenArgCheck::requiredInt(std::string_view wndName, const Args& list, size_t i, int32_t& out) {
    // An index past the list gives no value either, so a missing and a mistyped argument end in
    // the same refusal.
    if (auto v = argInt32(list, i)) {
        out = *v;
        return true;
    }
    return refuse(wndName, i, "an integer");
}

bool OpenArgCheck::optionalBool(std::string_view wndName, const Args& list, size_t i, bool& out) {
    if (i >= list.size()) {
        return true;
    }
    if (argIs<bool>(list, i)) {
        out = std::any_cast<bool>(list[i]);
        return true;
    }
    return refuse(wndName, i, "a flag");
}

bool NewBarWindow::readOpenArgs(std::string_view wndName, const Args& list, NewBarOpenData& out) {
    using C = OpenArgCheck;
    // Reading into a local leaves `out` untouched when a later argument fails. A name without a
    // branch below passes with the defaults, whatever its arguments.
    NewBarOpenData d;
    if (wndName == WndNameDefine::NEWBAR_WND_NAME) {
        d.index = 0;
        if (!C::optionalInt(wndName, list, 0, d.index) || !C::optionalBool(wndName, list, 1, d.flag) ||
            !C::optionalInt(wndName, list, 2, d.nextIndex)) {
            return false;
        }
    } else if (wndName == WndNameDefine::NEWBAR_RECRUIT_WND_NAME) {
        if (!C::optionalInt(wndName, list, 0, d.index)) {
            return false;
        }
    } else if (wndName == WndNameDefine::NEWBAR_INFO_WND_NAME) {
        if (!C::requiredInt(wndName, list, 0, d.protoId) || !C::optionalBool(wndName, list, 1, d.flag) ||
            !C::optionalInt(wndName, list, 2, d.advance)) {
            return false;
        }
    } else if (wndName == WndNameDefine::NEWBAR_RECRUIT_SUCCESS_WND_NAME) {
        if (!C::required(wndName, list, 0, d.protoids, "a list of prototype ids") ||
            !C::requiredInt(wndName, list, 1, d.drawType) || !C::requiredInt(wndName, list, 2, d.useCard)) {
            return false;
        }
    } else if (wndName == WndNameDefine::NEWBAR_TEHUI_WND_NAME) {
        // This points at the manager's data and copies nothing, so it must not be used once that
        // data is gone.
        d.data = &Global::use<NewBarManager>().data();
    }
    out = std::move(d);
    return true;
}

void goToTavern(const Args& args) {
    // The arguments are captured by copy because the call may run after this function has
    // returned.
    auto open = [args] { Global::use<PopWindowManager>().open(std::string(WndNameDefine::NEWBAR_WND_NAME), args); };
    if (!Global::get<SceneManager>() || Global::use<SceneManager>().SceneId() != SceneDefine::SCENE_ID_MAINCITY) {
        // Registered before the return to the city starts, so the callback is in place when the
        // scene changes.
        PlayerHooks::call("world map", &PlayerServices::addSceneChangedFunc, std::function<void()>(open),
                          SceneCallPriority::BACK_WND);
        PlayerHooks::call("world map", &PlayerServices::backToMainCity, true);
        return;
    }
    // Hiding comes first; after the opening it would take in the tavern window too.
    Global::use<PopWindowManager>().hideAll();
    open();
}

} // namespace kt
