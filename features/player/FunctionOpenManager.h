#pragma once
// The feature gate. A feature (function id) opens at a lord level or a level of the main
// building, unless the server closed it; every window opening and city building tap passes the
// gate of the feature behind it, and a locked one flies its tip instead. After a lord level-up the
// newly opened features are announced in the new-function window, whose "go" hands over to the
// tutorial; the store-page window invites the player to rate the game when its feature opens.
//
// A feature id without a row of the unlock table is taken as open and logged at ERROR (once per
// id): the gate runs on every window opening, and a content gap must not lock a window for good.
#include "core/Args.h"
#include "core/BaseManager.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace qz_net {
struct function_ctrl_init_s2c;
struct function_ctrl_reinit_s2c;
struct function_ctrl_add_close_s2c;
struct function_ctrl_delete_close_s2c;
} // namespace qz_net

namespace kt {

class NewFuncWnd;
class NewGoogleFuncOpenWnd;

class FunctionOpenManager : public BaseManager<FunctionOpenManager>, public engine::Anchored {
public:
    static constexpr size_t NEW_FUNC_SHOWN = 3;

    // Fills the feature maps, binds the four control messages and registers the two windows.
    FunctionOpenManager();

    bool getFuncIsopen(int32_t id) const;
    // The row's open level; 0 (logged) without a row.
    int32_t getFuncopenLevel(int32_t id) const;
    // The locked tip as a system tip: the server-closed text, else the row's tip.
    void FlyupOpenTip(int32_t id) const;
    bool checkandFlyTip(int32_t id) const;
    // Windows and buildings without a feature are never gated.
    bool checkWndCanopenandFly(const std::string& wndName) const;
    bool checkBuildCanopenandFly(const std::string& buildName) const;
    // The lord went from `oldLevel` to `newLevel`: newly opened lord-level features are passed to
    // the city and announced.
    void CheckNewfunc(int32_t oldLevel, int32_t newLevel);
    bool isServerClosed(int32_t id) const;
    const std::vector<int32_t>& serverCloseFuncs() const { return m_serverCloseFuncs; }

    void recv_function_ctrl_init_s2c(const qz_net::function_ctrl_init_s2c& msg);
    void recv_function_ctrl_reinit_s2c(const qz_net::function_ctrl_reinit_s2c& msg);
    void recv_function_ctrl_add_close_s2c(const qz_net::function_ctrl_add_close_s2c& msg);
    void recv_function_ctrl_delete_close_s2c(const qz_net::function_ctrl_delete_close_s2c& msg);

    engine::Ref<NewFuncWnd> m_newfuncwnd;
    engine::Ref<NewGoogleFuncOpenWnd> m_newgooglewnd;

private:
    // Opens now, or after the next scene change while a battle scene is up.
    void openOrDefer(std::string_view wndName, const Args& args);

    std::vector<int32_t> m_serverCloseFuncs;
    mutable std::set<int32_t> m_loggedMissing;
    engine::Connections m_subs;
};

} // namespace kt
