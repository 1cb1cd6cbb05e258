#include "ui/windows/DialogManager.h"

#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "ui/root/UIManager.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WindowRegistration.h"

#include <fmt/format.h>

namespace kt {
namespace {

using engine::GameObject;

// The text form of an argument.
std::string anyText(const std::any& a) {
    if (const auto* s = std::any_cast<std::string>(&a)) {
        return *s;
    }
    if (const auto* s = std::any_cast<const char*>(&a)) {
        return *s ? std::string(*s) : std::string();
    }
    if (const auto* s = std::any_cast<std::string_view>(&a)) {
        return std::string(*s);
    }
    if (const auto* v = std::any_cast<int32_t>(&a)) {
        return std::to_string(*v);
    }
    if (const auto* v = std::any_cast<int64_t>(&a)) {
        return std::to_string(*v);
    }
    if (const auto* v = std::any_cast<float>(&a)) {
        return fmt::format("{}", *v);
    }
    if (const auto* v = std::any_cast<double>(&a)) {
        return fmt::format("{}", *v);
    }
    if (const auto* v = std::any_cast<bool>(&a)) {
        return *v ? "True" : "False";
    }
    return {};
}

// The window component a factory adds, or a plain window when no factory is installed.
template <class F, class... A>
BaseWnd* addWindow(const F& factory, std::string_view wndName, GameObject& go, A&&... args) {
    if (factory) {
        return factory(go, std::forward<A>(args)...);
    }
    LoggerHelper::ErrorF("window {}: no window component is installed; a plain window stands in", wndName);
    return go.AddComponent<BaseWnd>();
}

void destroyAndForget(engine::Ref<BaseWnd>& wnd) {
    if (wnd) {
        wnd->toDestory();
    }
    wnd.reset();
}

template <class T> T argOr(const Args& list, size_t i, T fallback) {
    return argIs<T>(list, i) ? std::any_cast<T>(list[i]) : fallback;
}

} // namespace

void DialogVo::init(const DialogArgs& args, int32_t type) {
    dialogType = type;
    showBtnType = args.showBtnType;
    IsshowcloseBtn = args.IsShowcloseBtn;
    IsBanding = args.IsBanding;
    btnLeftstr = args.btnLeftstr;
    btnRightstr = args.btnRightstr;
    btnMidstr = args.btnMidstr;
    btnLeftFunc = args.btnLeftFunc;
    btnRightFunc = args.btnRightFunc;
    btnMidFunc = args.btnMidFunc;
    closeFunc = args.closeFunc;
    info = args.info;
    isAutoClose = args.isAutoClose;
}

DialogManager::DialogManager() {
    PopWindowManager& pw = Global::use<PopWindowManager>();
    // The handlers live in the window manager; they reach this manager only while it exists.
    using M = DialogManager;
    registerMemberHandlers(pw, WndNameDefine::COMMON_DIALOG, this, &M::openCommonDialog, &M::closeCommonDialog);
    registerMemberHandlers(pw, WndNameDefine::COMMON_RESANDTIME_COST, this, &M::openResAndTimeCost,
                           &M::closeResAndTimeCost);
    registerMemberHandlers(pw, WndNameDefine::MULTI_USE_WND, this, &M::openMultiUse, &M::closeMultiUse);
    registerMemberHandlers(pw, WndNameDefine::TOP_DIALOG, this, &M::openTopDialog, &M::closeTopDialog);
    registerMemberHandlers(pw, WndNameDefine::COMMON_BOX_REWARD_WND_NAME, this, &M::openBoxReward, &M::closeBoxReward);
    registerMemberHandlers(pw, WndNameDefine::COMMON_BOX_REWARD_WND_WITH_RANDOM_NAME, this, &M::openRandomBoxReward,
                           &M::closeRandomBoxReward);
}

BaseWnd* DialogManager::openCommonDialog(const std::vector<GameObject*>& objs, const Args& list) {
    GameObject* go = instantiateWindowLayout(objs, WindowLayer::PopWnd, WndNameDefine::COMMON_DIALOG);
    auto vo = argOr<std::shared_ptr<DialogVo>>(list, 0, nullptr);
    if (!go) {
        settleHead(vo);
        return nullptr;
    }
    BaseWnd* w = addWindow(Services<UIFactories>::get().messageBox, WndNameDefine::COMMON_DIALOG, *go, vo);
    m_commonDialog = w;
    // Opened, or refused when no window came of it: either way it leaves the list.
    settleHead(vo);
    return w;
}

void DialogManager::closeCommonDialog(const Args&) {
    destroyAndForget(m_commonDialog);
    queueStep();
}

BaseWnd* DialogManager::openResAndTimeCost(const std::vector<GameObject*>& objs, const Args& list) {
    GameObject* go = instantiateWindowLayout(objs, WindowLayer::PopWnd, WndNameDefine::COMMON_RESANDTIME_COST);
    if (!go) {
        return nullptr;
    }
    std::any data = list.empty() ? std::any() : list[0];
    BaseWnd* w =
        addWindow(Services<UIFactories>::get().resAndTimeCostWnd, WndNameDefine::COMMON_RESANDTIME_COST, *go, data);
    m_resandtimecostwnd = w;
    return w;
}

void DialogManager::closeResAndTimeCost(const Args&) {
    destroyAndForget(m_resandtimecostwnd);
}

BaseWnd* DialogManager::openMultiUse(const std::vector<GameObject*>& objs, const Args& list) {
    GameObject* go = instantiateWindowLayout(objs, WindowLayer::PopWnd, WndNameDefine::MULTI_USE_WND);
    if (!go) {
        return nullptr;
    }
    std::any vo = list.empty() ? std::any() : list[0];
    auto chosen = argOr<std::function<void(int32_t)>>(list, 1, nullptr);
    auto changed = argOr<std::function<void(int32_t)>>(list, 2, nullptr);
    auto close = argOr<std::function<void()>>(list, 3, nullptr);
    BaseWnd* w = addWindow(Services<UIFactories>::get().multiUseWnd, WndNameDefine::MULTI_USE_WND, *go, vo, chosen,
                           changed, close);
    m_multiUseWnd = w;
    return w;
}

void DialogManager::closeMultiUse(const Args&) {
    destroyAndForget(m_multiUseWnd);
}

BaseWnd* DialogManager::openTopDialog(const std::vector<GameObject*>& objs, const Args& list) {
    GameObject* go = instantiateWindowLayout(objs, WindowLayer::Msg, WndNameDefine::TOP_DIALOG);
    if (!go) {
        return nullptr;
    }
    auto vo = argOr<std::shared_ptr<DialogVo>>(list, 0, nullptr);
    BaseWnd* w = addWindow(Services<UIFactories>::get().messageBox, WndNameDefine::TOP_DIALOG, *go, vo);
    m_topDialog = w;
    return w;
}

void DialogManager::closeTopDialog(const Args&) {
    if (m_topDialog) {
        m_topDialog->toDestory();
    }
    Services<UIServices>::call("tutorial", &UIServices::ShowCurGuideShow);
    m_topDialog.reset();
}

BaseWnd* DialogManager::openBoxRewardOf(bool random, const std::vector<GameObject*>& objs, const Args& list) {
    std::string_view name =
        random ? WndNameDefine::COMMON_BOX_REWARD_WND_WITH_RANDOM_NAME : WndNameDefine::COMMON_BOX_REWARD_WND_NAME;
    GameObject* go = instantiateWindowLayout(objs, WindowLayer::Wnd, name);
    if (!go) {
        return nullptr;
    }
    GameObject* itemTemplate = objs.size() > 1 ? objs[1] : nullptr;
    int32_t type = argOr<int32_t>(list, 0, 0);
    Args params = argOr<Args>(list, 1, Args{});
    auto& factory =
        random ? Services<UIFactories>::get().boxRewardWithRandomWnd : Services<UIFactories>::get().boxRewardWnd;
    BaseWnd* w = addWindow(factory, name, *go, itemTemplate, type, params);
    (random ? m_commonboxrewardrandomwnd : m_commonboxrewardwnd) = w;
    return w;
}

BaseWnd* DialogManager::openBoxReward(const std::vector<GameObject*>& objs, const Args& list) {
    return openBoxRewardOf(false, objs, list);
}

BaseWnd* DialogManager::openRandomBoxReward(const std::vector<GameObject*>& objs, const Args& list) {
    return openBoxRewardOf(true, objs, list);
}

void DialogManager::closeBoxReward(const Args&) {
    destroyAndForget(m_commonboxrewardwnd);
}

void DialogManager::closeRandomBoxReward(const Args&) {
    destroyAndForget(m_commonboxrewardrandomwnd);
}

void DialogManager::ShowCommonDialog(const DialogArgs& args) {
    auto vo = std::make_shared<DialogVo>();
    vo->init(args, DialogVo::DIALOG_TYPE_COMMON);
    m_msgBoxList.push_back(std::move(vo));
    queueStep();
}

void DialogManager::queueStep() {
    PopWindowManager& pw = Global::use<PopWindowManager>();
    while (!m_msgBoxList.empty() && !pw.isOpen(WndNameDefine::COMMON_DIALOG)) {
        std::shared_ptr<DialogVo> vo = m_msgBoxList.front();
        if (m_handedOver == vo) {
            LoggerHelper::Info("dialogs: the open of the oldest dialog was cancelled; it is opened again");
        }
        m_handedOver = vo;
        pw.open(WndNameDefine::COMMON_DIALOG, Args{vo});
        if (m_msgBoxList.empty() || m_msgBoxList.front() != vo || pw.isOpen(WndNameDefine::COMMON_DIALOG)) {
            break; // queued (it stays first until it opens) or already settled
        }
        LoggerHelper::Warning("dialogs: the window manager refused a common dialog; it is dropped");
        settleHead(vo);
    }
    updateTick();
}

void DialogManager::settleHead(const std::shared_ptr<DialogVo>& vo) {
    if (!vo || m_msgBoxList.empty() || m_msgBoxList.front() != vo) {
        return;
    }
    m_msgBoxList.pop_front();
    m_handedOver.reset();
    updateTick();
}

void DialogManager::updateTick() {
    if (m_msgBoxList.empty()) {
        m_tick.stop();
    } else if (!m_tick.running()) {
        m_tick.start(engine::whileAlive(this, [this](int32_t, int32_t) { queueStep(); }), 0, true, "dialog queue");
    }
}

DialogArgs DialogManager::twoButtons(const std::string& infoStr, DialogCallback okFunc, DialogCallback cancelFunc,
                                     const Args& list) {
    DialogArgs a;
    a.info = infoStr;
    a.btnLeftFunc = std::move(okFunc);
    a.btnRightFunc = std::move(cancelFunc);
    if (!list.empty()) {
        a.btnLeftstr = anyText(list[0]);
    }
    if (list.size() > 1) {
        a.btnRightstr = anyText(list[1]);
    }
    return a;
}

void DialogManager::showDialog(const std::string& infoStr, DialogCallback okFunc, DialogCallback cancelFunc,
                               const Args& list) {
    ShowCommonDialog(twoButtons(infoStr, std::move(okFunc), std::move(cancelFunc), list));
}

bool DialogManager::ShowTopDialog(const DialogArgs& args) {
    auto vo = std::make_shared<DialogVo>();
    vo->init(args, DialogVo::DIALOG_TYPE_TOP);
    PopWindowManager& pw = Global::use<PopWindowManager>();
    if (pw.isOpen(WndNameDefine::TOP_DIALOG)) {
        return false;
    }
    pw.open(WndNameDefine::TOP_DIALOG, Args{vo});
    return true;
}

void DialogManager::showTopDialog(const std::string& infoStr, DialogCallback okFunc, DialogCallback cancelFunc,
                                  const Args& list) {
    ShowTopDialog(twoButtons(infoStr, std::move(okFunc), std::move(cancelFunc), list));
}

} // namespace kt
