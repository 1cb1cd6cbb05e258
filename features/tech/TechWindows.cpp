/*
 * Registers the five technology windows, pairing each name with a TechManager field and an open
 * handler. When a window opens, its handler receives the loaded layouts and the open arguments,
 * picks out what that window needs and passes it to setData. A missing argument or layout arrives
 * there as null, so setData runs in that case too.
 */
#include "features/tech/TechWindows.h"

#include "core/log/LoggerHelper.h"
#include "features/tech/TechBuildingWnd.h"
#include "features/tech/TechHeroListWnd.h"
#include "features/tech/TechInfoWnd.h"
#include "features/tech/TechLevelUpWnd.h"
#include "features/tech/TechManager.h"
#include "ui/windows/WindowRegistration.h"

namespace kt {

namespace {

using Layouts = std::vector<engine::GameObject*>;

// The layout loaded `i` places after the window's own; none when fewer came.
engine::GameObject* layoutAt(const Layouts& objs, size_t i) {
    // Index 0 is the window's own layout, hence the shift by one: with three objects, place 1 is
    // objs[2] and place 2 is null.
    return i + 1 < objs.size() ? objs[i + 1] : nullptr;
}

TechVoPtr recordArg(std::string_view wnd, const Args& list) {
    // any_cast throws when the stored type differs, so the type is tested first. A null pointer of
    // the right type passes without a log line.
    if (argIs<TechVoPtr>(list, 0)) {
        return std::any_cast<TechVoPtr>(list[0]);
    }
    LoggerHelper::ErrorF("{}: opened without a technology record", wnd);
    return nullptr;
}

// W has to be named by the caller, because it cannot be deduced from a lambda through
// std::function. Only the open handler is set; the other members keep their defaults.
template <class W> LayoutWindowCalls<W> calls(std::function<void(W&, const Layouts&, const Args&)> fn) {
    LayoutWindowCalls<W> c;
    c.opened = std::move(fn);
    return c;
}

} // namespace

void registerTechWindows() {
    using M = TechManager;
    // The field is given as a pointer to member, which needs no TechManager instance at this
    // point.
    registerWindow<TechBuildingWnd>(
        WndNameDefine::TECHBUILDINGWND_WND_NAME, WindowLayer::Wnd, &M::m_techbuildingwnd,
        calls<TechBuildingWnd>([](TechBuildingWnd& w, const Layouts& objs, const Args& list) {
            BaseBuildingVoPtr record =
                argIs<BaseBuildingVoPtr>(list, 0) ? std::any_cast<BaseBuildingVoPtr>(list[0]) : nullptr;
            // Catches both a wrong or missing argument and a null record; either way the window is
            // still set up.
            if (!record) {
                LoggerHelper::Error("TechBuildingWnd: opened without the building's record");
            }
            w.setData(record, layoutAt(objs, 0), layoutAt(objs, 1), layoutAt(objs, 2), layoutAt(objs, 3));
        }));
    registerWindow<TechHeroListWnd>(WndNameDefine::TECHHEROLIST_WND_NAME, WindowLayer::Wnd, &M::m_herolistwnd,
                                    calls<TechHeroListWnd>([](TechHeroListWnd& w, const Layouts& objs, const Args&) {
                                        w.setData(layoutAt(objs, 0), layoutAt(objs, 1));
                                    }));
    registerWindow<TechLevelUpWnd>(WndNameDefine::TECH_LEVELUP_WND_NAME, WindowLayer::Wnd, &M::m_levelupwnd,
                                   calls<TechLevelUpWnd>([](TechLevelUpWnd& w, const Layouts& objs, const Args& list) {
                                       // The layout numbers must follow the order in which the
                                       // window's extra layouts are loaded, since they are told
                                       // apart by position alone.
                                       w.setData(recordArg(WndNameDefine::TECH_LEVELUP_WND_NAME, list),
                                                 layoutAt(objs, 0));
                                   }));
    registerWindow<TechInfoWnd>(WndNameDefine::TECH_INFO_WND_NAME, WindowLayer::Wnd, &M::m_techinfownd,
                                calls<TechInfoWnd>([](TechInfoWnd& w, const Layouts& objs, const Args& list) {
                                    w.setData(recordArg(WndNameDefine::TECH_INFO_WND_NAME, list), layoutAt(objs, 0),
                                              layoutAt(objs, 1));
                                }));
    registerWindow<TechDetailWnd>(WndNameDefine::TECH_DETAIL_WND, WindowLayer::Wnd, &M::m_techdetailwnd,
                                  calls<TechDetailWnd>([](TechDetailWnd& w, const Layouts&, const Args& list) {
                                      w.setData(recordArg(WndNameDefine::TECH_DETAIL_WND, list));
                                  }));
}

} // namespace kt
