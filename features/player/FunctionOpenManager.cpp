/*
 * Answers whether a feature id may be used, from its row of the unlock table and the server's
 * close list, and announces what a lord level-up unlocks. The window and building checks map a
 * name to an id, then go through checkandFlyTip to getFuncIsopen, which reads the close list
 * afresh on each call. The four control messages do nothing but edit that list, so a change takes
 * effect at the next check. CheckNewfunc walks the table by itself and sends its windows through
 * openOrDefer.
 */
#include "features/player/FunctionOpenManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ActivityDefine.h"
#include "defs/AttrKeyDefine.h"
#include "defs/BuildingDefine.h"
#include "defs/FunctionOpenDefine.h"
#include "defs/WndNameDefine.h"
#include "features/player/MainLordManager.h"
#include "features/player/NewFuncWnd.h"
#include "features/player/NewGoogleFuncOpenWnd.h"
#include "features/player/PlayerServices.h"
#include "net/NetMsgDispatch.h"
#include "protocol/frame_function_ctrl.h"
#include "tables/RowLookup.h"
#include "tables/frame_fashion.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>
#include <charconv>

namespace kt {
namespace {

// from_chars stops at the first character it cannot use, so the end pointer is compared as well:
// "12" gives 12, while "12a", an empty text and a number beyond 32 bits give none.
std::optional<int32_t> idOf(const std::string& text) {
    int32_t v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size()) {
        return std::nullopt;
    }
    return v;
}

// The feature's row of the unlock table. A missing one is logged once per id: the gate runs on
// every window opening.
const Proto::funcopen_protoItem* funcRow(std::set<int32_t>& logged, int32_t id) {
    // The set holds ids whose row was missing once. They are still looked up, so a row that exists
    // by now is returned.
    if (logged.contains(id)) {
        return Proto::findRow<Proto::funcopen_proto>(id, Proto::mayLack);
    }
    const auto* row = Proto::findRow<Proto::funcopen_proto>(id, "the feature is taken as open");
    if (!row) {
        logged.insert(id);
    }
    return row;
}

} // namespace

FunctionOpenManager::FunctionOpenManager() {
    // Comes first because the window and building checks look their names up in these maps.
    FunctionOpenDefine::init();
    auto dispatch = QZNetLib::NetMsgDispatch::Instance();
    m_subs += dispatch->on(this, &FunctionOpenManager::recv_function_ctrl_init_s2c);
    m_subs += dispatch->on(this, &FunctionOpenManager::recv_function_ctrl_reinit_s2c);
    m_subs += dispatch->on(this, &FunctionOpenManager::recv_function_ctrl_add_close_s2c);
    m_subs += dispatch->on(this, &FunctionOpenManager::recv_function_ctrl_delete_close_s2c);

    WindowCalls<NewFuncWnd> newFunc;
    // The arguments given to openOrDefer for this window arrive here; setData turns the announced
    // ids into the window's content.
    newFunc.opened = [](NewFuncWnd& w, const Args& list) { w.setData(list); };
    registerWindow<NewFuncWnd>(WndNameDefine::NEW_FUNC_OPEN_NAME, WindowLayer::Wnd, &FunctionOpenManager::m_newfuncwnd,
                               newFunc);
    registerWindow<NewGoogleFuncOpenWnd>(WndNameDefine::NEW_GOOGLE_OPEN_NAME, WindowLayer::Wnd,
                                         &FunctionOpenManager::m_newgooglewnd);
}

// The level is tested first, then the close list: reaching the level is not enough while the
// server keeps the id closed.
bool FunctionOpenManager::getFuncIsopen(int32_t id) const {
    const auto* row = funcRow(m_loggedMissing, id);
    if (!row) {
        // An id without a row leaves here, before a level or the close list is looked at.
        return true;
    }
    // Any open_type other than MAINLORD_LEVEL is measured against the highest MOFATA building, so
    // a new type added to the table needs its own case here.
    const int32_t reached =
        row->open_type == static_cast<int32_t>(FunctionOpenDefine::FUNCTION_OPEN_TYPE::MAINLORD_LEVEL)
            ? Global::use<MainLordManager>().getAttrValueInt32(AttrKeyDefine::ATTR_LEVEL)
            : PlayerHooks::call("main building level", &PlayerServices::getMaxLevelByType,
                                static_cast<int32_t>(BuildingDefine::BuildingType::MOFATA));
    // The row's level itself is enough: with level 10, a reached 9 is locked and a reached 10 goes
    // on to the close list.
    if (reached < row->level) {
        return false;
    }
    return !isServerClosed(id);
}

// Tells the required level alone; whether that level is reached or the server closed the feature
// does not show in the result.
int32_t FunctionOpenManager::getFuncopenLevel(int32_t id) const {
    const auto* row = funcRow(m_loggedMissing, id);
    if (!row) {
        return 0;
    }
    return row->level;
}

bool FunctionOpenManager::isServerClosed(int32_t id) const {
    return std::find(m_serverCloseFuncs.begin(), m_serverCloseFuncs.end(), id) != m_serverCloseFuncs.end();
}

// Does not test whether the feature is locked; checkandFlyTip does that before calling. The close
// list is asked first, so a feature that is both closed and below its level shows the
// server-closed text rather than a level to reach.
void FunctionOpenManager::FlyupOpenTip(int32_t id) const {
    std::string tip;
    if (isServerClosed(id)) {
        tip = UIUtils::lanStr("Common_Func_UnOpen");
    } else if (const auto* row = funcRow(m_loggedMissing, id)) {
        tip = row->tips;
    }
    Global::use<FlyWordManager>().showSystemTips(tip);
}

// True means the caller may go on. On false the tip has already been shown, so the caller just
// stops.
bool FunctionOpenManager::checkandFlyTip(int32_t id) const {
    const bool open = getFuncIsopen(id);
    if (!open) {
        FlyupOpenTip(id);
    }
    return open;
}

bool FunctionOpenManager::checkWndCanopenandFly(const std::string& wndName) const {
    const int32_t* id = FunctionOpenDefine::WNDNAMETOFUNCTIONID().find(wndName);
    // find gives a null pointer for a name without a feature; the short circuit then answers true
    // and keeps the pointer from being read.
    return !id || checkandFlyTip(*id);
}

bool FunctionOpenManager::checkBuildCanopenandFly(const std::string& buildName) const {
    const int32_t* id = FunctionOpenDefine::BUILDNAMETOFUNCTIONID().find(buildName);
    return !id || checkandFlyTip(*id);
}

void FunctionOpenManager::openOrDefer(std::string_view wndName, const Args& args) {
    // The call may run long after this function has returned, so the name is copied out of the
    // view and the arguments are captured by value.
    std::string name(wndName);
    auto open = [name, args] { Global::use<PopWindowManager>().open(name, args); };
    if (PlayerHooks::call("battle scene", &PlayerServices::isInbattleScene)) {
        PlayerHooks::call("scene change callback", &PlayerServices::addSceneChangedFunc, open,
                          SceneCallPriority::GUIDE_HIGH);
    } else {
        open();
    }
}

// Collects first and reports afterwards: `opened` takes each unlocked id, `announce` just those
// whose row asks for the window.
void FunctionOpenManager::CheckNewfunc(int32_t oldLevel, int32_t newLevel) {
    std::vector<int32_t> announce;
    std::vector<int32_t> opened;
    Proto::funcopen_proto::Instance().ListItem([&](const Proto::funcopen_protoItem& row) {
        // The range leaves out the old level and includes the new one: going from 4 to 6 takes
        // rows of level 5 and 6, not 4. Consecutive level-ups therefore do not announce a row
        // twice, and an unchanged or lower level matches nothing.
        if (row.open_type != static_cast<int32_t>(FunctionOpenDefine::FUNCTION_OPEN_TYPE::MAINLORD_LEVEL) ||
            !(oldLevel < row.level && row.level <= newLevel)) {
            return;
        }
        std::optional<int32_t> id = idOf(row.id);
        if (!id) {
            LoggerHelper::ErrorF("funcopen_proto row {} has no numeric id; it is not announced", row.id);
            // Leaves the callback for this row; the walk goes on with the next one.
            return;
        }
        // This window is an extra: the id still goes through the two lists below. It is requested
        // during the walk, so ahead of the new-function window.
        if (*id == FunctionOpenDefine::FUNCTION_OPEN_ID_GOOGLE &&
            PlayerHooks::call("store service", &PlayerServices::getGoogleActivityIsOpen)) {
            openOrDefer(WndNameDefine::NEW_GOOGLE_OPEN_NAME, {});
            PlayerHooks::call("activity tips", &PlayerServices::updateTipVisible,
                              static_cast<int32_t>(ActivityDefine::ActivityTipUpdateType::GOOGLE));
        }
        if (row.isneedwnd == static_cast<int32_t>(FunctionOpenDefine::FUNCTION_NEW_WND_GUIDE_TYPE::NEED)) {
            announce.push_back(*id);
        }
        opened.push_back(*id);
    });
    // The city gets the ids in one call, before the announcement is requested, and includes those
    // without a window.
    if (!opened.empty()) {
        PlayerHooks::call("city new features", &PlayerServices::OnNewFuncOpenIds, opened);
    }
    if (!announce.empty()) {
        openOrDefer(WndNameDefine::NEW_FUNC_OPEN_NAME, {announce});
    }
}

// The message carries the whole list, so the assignment also drops ids closed before.
void FunctionOpenManager::recv_function_ctrl_init_s2c(const qz_net::function_ctrl_init_s2c& msg) {
    m_serverCloseFuncs = msg.close_keys;
}

// Replaces rather than merges: an id missing from the new list is no longer closed by the server.
void FunctionOpenManager::recv_function_ctrl_reinit_s2c(const qz_net::function_ctrl_reinit_s2c& msg) {
    m_serverCloseFuncs = msg.close_keys;
}

void FunctionOpenManager::recv_function_ctrl_add_close_s2c(const qz_net::function_ctrl_add_close_s2c& msg) {
    // Keeps a repeated close message from adding the id a second time.
    if (!isServerClosed(msg.close_key)) {
        m_serverCloseFuncs.push_back(msg.close_key);
    }
}

void FunctionOpenManager::recv_function_ctrl_delete_close_s2c(const qz_net::function_ctrl_delete_close_s2c& msg) {
    // Removes all copies of the id, so one message is enough even if a full list named it twice;
    // an id not in the list changes nothing.
    std::erase(m_serverCloseFuncs, msg.close_key);
}

} // namespace kt
