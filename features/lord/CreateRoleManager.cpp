/*
 * Links the create-role window to the server: it sends the requests for a proposed name and for
 * the role itself, and takes the replies back through the handlers that the packet object
 * subscribes. The flow starts in showCreateRoleScene, which enters the scene and then opens the
 * window. A name reply goes into that window if it still exists. A success reply closes it and
 * passes the new role id to the login manager, which joins the game. The two head cells at the end
 * stand apart from this flow and report clicks through a callback set from outside.
 */
#include "features/lord/CreateRoleManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UILabel.h"
#include "features/login/loading/LoadingManager.h"
#include "features/login/login/LoginManager.h"
#include "features/lord/CreateRoleWnd.h"
#include "features/lord/LordUtil.h"
#include "features/mainui/SceneEntry.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "platform/PlatformManager.h"
#include "protocol/role_client_state.h"
#include "protocol/role_stamina.h"
#include "ui/fly/ErrorTips.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>
#include <cmath>

namespace kt {

// A refused creation has no handler in the manager: it goes through onErrorTips, and nothing here
// closes the window, so the name can be changed and sent again.
CreatePacket::CreatePacket(CreateRoleManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    m_subs += d->on(m_mgr, &CreateRoleManager::recv_random_role_name_s2c);
    onErrorTips<qz_net::create_role_failed_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &CreateRoleManager::recv_create_role_succese_s2c);
}

void CreatePacket::send_random_create_role_c2s(int32_t classType) {
    sendRequest(qz_net::random_create_role_c2s(classType));
}

void CreatePacket::send_create_role_request_c2s(const std::string& roleName, int32_t classType, int32_t) {
    sendRequest(qz_net::create_role_request_c2s(roleName, classType));
}

CreateRoleManager::CreateRoleManager() : m_packet(this) {
    WindowCalls<CreateRoleWnd> calls;
    // The window asks for a name for the male lord as soon as it exists.
    calls.opened = [](CreateRoleWnd&, const Args&) {
        // The type asked for equals the window's initial m_classType, so the first proposal fits
        // the lord that is shown first.
        Global::use<CreateRoleManager>().randomName(CreateRoleWnd::DEFAULT_CHOOSE_TYPE);
    };
    registerWindow<CreateRoleWnd>(WndNameDefine::CREATE_ROLE, WindowLayer::Wnd, &CreateRoleManager::m_createRoleWnd,
                                  std::move(calls));
}

void CreateRoleManager::createRole(const std::string& name, int32_t classType) {
    m_packet.send_create_role_request_c2s(name, classType, 0);
}

void CreateRoleManager::randomName(int32_t classType) {
    m_packet.send_random_create_role_c2s(classType);
}

void CreateRoleManager::setRandomName(int32_t classType, const std::string& name) {
    // The reply comes at a time of the server's choosing, so the window handle is tested here and
    // not when the request is sent.
    if (m_createRoleWnd) {
        m_createRoleWnd->setRandomName(classType, name);
    }
}

void CreateRoleManager::createSuccese(int64_t roleId) {
    Global::use<PopWindowManager>().hide(WndNameDefine::CREATE_ROLE, {});
    PlatformManager::Instance().curPlatform().create_role();
    Global::use<LoginManager>().joinGame(roleId);
}

void CreateRoleManager::showCreateRoleScene() {
    SceneEntry entry;
    entry.what = "role creation";
    entry.sceneId = CREATE_ROLE_SCENE;
    // Before the game there is no main screen; the login's windows are the way back.
    entry.closeMainScreen = false;
    entry.backWindows = {std::string(WndNameDefine::LOGINBG), std::string(WndNameDefine::LOGIN)};
    entry.progress = [](int32_t percent) {
        // Scene loading fills the bar only to 90: 50 gives 45, 33 gives 29.7 and so 30, and 100
        // gives 90. The window sets 100 itself once its models and effects begin to finish.
        Global::use<LoadingManager>().setPercent(static_cast<int32_t>(std::lround(0.9 * std::clamp(percent, 0, 100))));
    };
    entry.loaded = [] {
        // The order matters: hiding everything after the open would take the new window away too.
        Global::use<PopWindowManager>().hideAll();
        Global::use<PopWindowManager>().open(WndNameDefine::CREATE_ROLE, {});
    };
    // An automatic login shows no login window: the login screen is the way back all the same.
    entry.refused = [] { Global::use<PopWindowManager>().open(WndNameDefine::LOGINBG, {}); };
    enterScene(std::move(entry));
}

void CreateRoleManager::recv_random_role_name_s2c(const qz_net::random_create_role_s2c& msg) {
    // A name that comes after the window closed has nowhere to go.
    setRandomName(msg.classtype, msg.name);
}

void CreateRoleManager::recv_create_role_succese_s2c(const qz_net::create_role_succese_s2c& msg) {
    createSuccese(msg.roleid);
}

// ---------------------------------------------------------------- head cells

void SelectHeadCell::_Awake() {
    engine::GameObject* go = gameObject();
    selected = go->findChild("selected");
    createDesc = go->findChild("createDesc");
    labelName = lord::at<engine::ui::UILabel>(go, "Label");
    // The callback is looked up at the click, so setClickFunc may come before or after _Awake. It
    // receives the cell's own object, which lets one function serve a whole list of cells.
    widget::onClick(go, this, [this](auto&) {
        if (m_func) {
            m_func(gameObject());
        } else {
            LoggerHelper::Debug("m_func=null");
        }
    });
}

// Call it after _Awake, which finds the label and the marker. Null turns the cell into an empty
// slot: no name, marker shown. A role named Ann at level 12 reads "Ann.Lv12" and hides the marker.
void SelectHeadCell::setRoleVo(const std::shared_ptr<RoleSelectVo>& vo) {
    m_roleVo = vo;
    if (!vo) {
        widget::setText(labelName.get(), "");
        widget::show(createDesc.get(), true);
        return;
    }
    widget::setPlayerText(labelName.get(), vo->roleName + ".Lv" + std::to_string(vo->roleLevel));
    widget::show(createDesc.get(), false);
}

void SelectHeadCell::setSelect(bool on) {
    widget::show(selected.get(), on);
}

bool SelectHeadCell::isSelect() const {
    // The marker's own active flag is the only record of the selection, so a cell without that
    // child reads as not selected.
    return selected && selected->activeSelf();
}

void CreateHeadCell::_Awake() {
    // The marker child is called "select" here but "selected" in SelectHeadCell, so the two
    // layouts are not interchangeable.
    selected = gameObject()->findChild("select");
    widget::onClick(gameObject(), this, [this](auto&) {
        if (m_func) {
            m_func(gameObject());
        }
    });
}

void CreateHeadCell::setSelect(bool on) {
    widget::show(selected.get(), on);
}

bool CreateHeadCell::isSelect() const {
    return selected && selected->activeSelf();
}

} // namespace kt
