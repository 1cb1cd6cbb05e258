/*
 * Registers five login windows by name, each with its layer, a pointer to a manager field and the
 * calls to run on the window. Without a PopWindowManager nothing is registered. Four windows only
 * take their name when those calls run; the visitor box also takes two button actions from its
 * open arguments.
 */
#include "features/login/login/LoginWindows.h"

#include "core/Global.h"
#include "defs/WndNameDefine.h"
#include "features/login/login/LoginBgAnimationWnd.h"
#include "features/login/login/LoginManager.h"
#include "features/login/login/LoginRegistWnd.h"
#include "features/login/login/LoginWnd.h"
#include "features/login/login/ServerListWnd.h"
#include "ui/windows/WindowRegistration.h"

namespace kt {

void registerLoginWindows(LoginManager&) {
    if (!Global::get<PopWindowManager>()) {
        return; // no window framework (tests of the road's logic alone)
    }
    // The returned closure owns a string copy of the name, so it does not rely on the viewed
    // characters after this function returns.
    auto named = [](std::string_view name) {
        return [n = std::string(name)](BaseWnd& w, const Args&) { w.setMyWndname(n); };
    };
    WindowCalls<LoginBgAnimationWnd> bg{named(WndNameDefine::LOGINBG), nullptr};
    registerWindow<LoginBgAnimationWnd>(WndNameDefine::LOGINBG, WindowLayer::WndBg, &LoginManager::m_loginbgWnd, bg);
    WindowCalls<LoginWnd> login{named(WndNameDefine::LOGIN), nullptr};
    registerWindow<LoginWnd>(WndNameDefine::LOGIN, WindowLayer::Wnd, &LoginManager::m_loginWnd, login);
    WindowCalls<LoginRegistWnd> regist{named(WndNameDefine::LOGINRegist), nullptr};
    registerWindow<LoginRegistWnd>(WndNameDefine::LOGINRegist, WindowLayer::Wnd, &LoginManager::m_loginRegistWnd,
                                   regist);
    WindowCalls<LoginVisitBox> visit;
    visit.opened = [](LoginVisitBox& w, const Args& list) {
        w.setMyWndname(std::string(WndNameDefine::LOGIN_VISIT_BOX));
        // Gives an empty function when the argument is absent or is not exactly a
        // std::function<void()>; a bare lambda stored in the list would not match. With one
        // argument, action(0) is that function and action(1) is empty.
        auto action = [&list](size_t i) -> std::function<void()> {
            if (i < list.size()) {
                if (const auto* f = std::any_cast<std::function<void()>>(&list[i])) {
                    return *f;
                }
            }
            return nullptr;
        };
        w.setAction(action(0), action(1));
    };
    registerWindow<LoginVisitBox>(WndNameDefine::LOGIN_VISIT_BOX, WindowLayer::PopWnd,
                                  &LoginManager::m_loginVisitBoxWnd, visit);
    WindowCalls<ServerListWnd> list{named(WndNameDefine::SERVER_LIST), nullptr};
    registerWindow<ServerListWnd>(WndNameDefine::SERVER_LIST, WindowLayer::Wnd, &ServerListManager::m_listWnd, list);
}

} // namespace kt
