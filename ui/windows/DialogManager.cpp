/*
 * Runs the shared dialog windows from one table, kinds(), whose rows the constructor registers
 * with PopWindowManager as open and close handlers. openKind copies the layout, adds the component
 * and keeps it in the row's slot; closeKind tears it down. Common dialogs wait in m_msgBoxList:
 * queueStep hands the oldest to the window manager, the open handler takes it off the list, and
 * the close handler moves on to the next. Top dialogs skip the list and are turned down while one
 * is open.
 */
#include "ui/windows/DialogManager.h"

#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "ui/root/UIManager.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WindowRegistration.h"

#include <fmt/format.h>

#include <array>

namespace kt {
namespace {

using engine::GameObject;

// The text form of an argument.
std::string anyText(const std::any& a) {
    // std::any_cast matches the exact stored type and converts nothing, so each supported type
    // needs its own test. An argument of another type, such as an unsigned integer, gives an empty
    // text.
    if (const auto* s = std::any_cast<std::string>(&a)) {
        return *s;
    }
    if (const auto* s = std::any_cast<const char*>(&a)) {
        // A null C string has to be caught here, as building a std::string from it is undefined.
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
        // fmt writes the shortest form that reads back the same, so 1.5 becomes "1.5" where
        // std::to_string would give "1.500000".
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

template <class T> T argOr(const Args& list, size_t i, T fallback) {
    // The check comes first because std::any_cast throws on a type that does not match; a rejected
    // argument yields the fallback instead.
    return argIs<T>(list, i) ? std::any_cast<T>(list[i]) : fallback;
}

} // namespace

void DialogVo::init(const DialogArgs& args, int32_t type) {
    // Copies the arguments, so a dialog can wait in the queue after the caller's own are gone. The
    // type tells common and top dialogs apart, since both are built by makeMessageBox.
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

// One shared window: its name, the layer it opens on, the window its layout's copy gets from the
// open arguments (and the layouts loaded after its own), the slot that holds it while it is open,
// and what its open (whether a window came of it or not) and its close do besides.
struct DialogManager::Kind {
    std::string_view name;
    WindowLayer layer;
    BaseWnd* (*make)(std::string_view name, GameObject& go, const std::vector<GameObject*>& objs, const Args& list);
    engine::Ref<BaseWnd> DialogManager::*slot;
    void (*opened)(DialogManager& m, const Args& list);
    void (*closed)(DialogManager& m);
};

namespace {

BaseWnd* makeMessageBox(std::string_view name, GameObject& go, const std::vector<GameObject*>&, const Args& list) {
    return addWindow(Services<UIFactories>::get().messageBox, name, go,
                     argOr<std::shared_ptr<DialogVo>>(list, 0, nullptr));
}

BaseWnd* makeResAndTimeCost(std::string_view name, GameObject& go, const std::vector<GameObject*>&, const Args& list) {
    return addWindow(Services<UIFactories>::get().resAndTimeCostWnd, name, go, list.empty() ? std::any() : list[0]);
}

BaseWnd* makeMultiUse(std::string_view name, GameObject& go, const std::vector<GameObject*>&, const Args& list) {
    // The callbacks have to be stored in the list as exactly these std::function types; a bare
    // lambda inside a std::any is not converted. The first argument is passed on as it came.
    return addWindow(Services<UIFactories>::get().multiUseWnd, name, go, list.empty() ? std::any() : list[0],
                     argOr<std::function<void(int32_t)>>(list, 1, nullptr),
                     argOr<std::function<void(int32_t)>>(list, 2, nullptr),
                     argOr<std::function<void()>>(list, 3, nullptr));
}

// The reward previews also get the item cell layout loaded after their own.
template <auto factory>
BaseWnd* makeBoxReward(std::string_view name, GameObject& go, const std::vector<GameObject*>& objs, const Args& list) {
    // The window's own layout is objs[0], so the item cell is objs[1], or null when only one
    // layout was loaded.
    return addWindow(Services<UIFactories>::get().*factory, name, go, objs.size() > 1 ? objs[1] : nullptr,
                     argOr<int32_t>(list, 0, 0), argOr<Args>(list, 1, Args{}));
}

} // namespace

const std::array<DialogManager::Kind, 6>& DialogManager::kinds() {
    using M = DialogManager;
    using W = WndNameDefine;
    // The table is static because the registered handlers keep references to its rows for as long
    // as the window manager holds them.
    static const std::array<Kind, 6> k{{
        // A common dialog leaves the queue once its open is over, opened or refused; its close
        // hands over the next one.
        {W::COMMON_DIALOG, WindowLayer::PopWnd, &makeMessageBox, &M::m_commonDialog,
         [](M& m, const Args& list) { m.settleHead(argOr<std::shared_ptr<DialogVo>>(list, 0, nullptr)); },
         [](M& m) { m.queueStep(); }},
        {W::COMMON_RESANDTIME_COST, WindowLayer::PopWnd, &makeResAndTimeCost, &M::m_resandtimecostwnd, nullptr,
         nullptr},
        {W::MULTI_USE_WND, WindowLayer::PopWnd, &makeMultiUse, &M::m_multiUseWnd, nullptr, nullptr},
        // Closing the top dialog shows the tutorial's hints again.
        {W::TOP_DIALOG, WindowLayer::Msg, &makeMessageBox, &M::m_topDialog, nullptr,
         [](M&) { Services<UIServices>::call("tutorial", &UIServices::ShowCurGuideShow); }},
        {W::COMMON_BOX_REWARD_WND_NAME, WindowLayer::Wnd, &makeBoxReward<&UIFactories::boxRewardWnd>,
         &M::m_commonboxrewardwnd, nullptr, nullptr},
        {W::COMMON_BOX_REWARD_WND_WITH_RANDOM_NAME, WindowLayer::Wnd,
         &makeBoxReward<&UIFactories::boxRewardWithRandomWnd>, &M::m_commonboxrewardrandomwnd, nullptr, nullptr},
    }};
    return k;
}

DialogManager::DialogManager() {
    PopWindowManager& pw = Global::use<PopWindowManager>();
    // The handlers live in the window manager; they reach this manager only while it exists.
    const engine::Ref<DialogManager> self(this);
    for (const Kind& kind : kinds()) {
        pw.registFunc(
            kind.name,
            [self, &kind](const std::vector<GameObject*>& objs, const Args& list) -> BaseWnd* {
                // Once this manager is gone, an open yields no window and a close does nothing.
                return self ? self.get()->openKind(kind, objs, list) : nullptr;
            },
            [self, &kind](const Args&) {
                if (self) {
                    self.get()->closeKind(kind);
                }
            });
    }
}

// Common path for opening any row of the table; returns the new window, or null when its layout
// could not be copied.
BaseWnd* DialogManager::openKind(const Kind& kind, const std::vector<GameObject*>& objs, const Args& list) {
    BaseWnd* w = nullptr;
    if (GameObject* go = instantiateWindowLayout(objs, kind.layer, kind.name)) {
        w = kind.make(kind.name, *go, objs, list);
        // The slot is filled before the opened hook runs, so the hook already finds the window in
        // place.
        this->*kind.slot = w;
    }
    // Runs after a failed open too. For a common dialog this takes the entry off the queue, so a
    // layout that cannot be copied does not block the dialogs behind it.
    if (kind.opened) {
        kind.opened(*this, list);
    }
    return w;
}

void DialogManager::closeKind(const Kind& kind) {
    engine::Ref<BaseWnd>& wnd = this->*kind.slot;
    if (wnd) {
        wnd->toDestory();
    }
    // The slot is emptied before the closed hook, because the common dialog's hook may open the
    // next dialog into this same slot, and a later reset would drop the reference to it.
    wnd.reset();
    if (kind.closed) {
        kind.closed(*this);
    }
}

void DialogManager::ShowCommonDialog(const DialogArgs& args) {
    auto vo = std::make_shared<DialogVo>();
    vo->init(args, DialogVo::DIALOG_TYPE_COMMON);
    // New dialogs join at the back, so they show in the order they were asked for. With A showing,
    // B just waits until A's close runs queueStep.
    m_msgBoxList.push_back(std::move(vo));
    queueStep();
}

// Offers the oldest waiting dialog to the window manager, unless the common dialog window is
// already taken. It is called on a new request, on a close and from the tick, and does nothing
// harmful when there is nothing to hand over.
void DialogManager::queueStep() {
    PopWindowManager& pw = Global::use<PopWindowManager>();
    while (!m_msgBoxList.empty() && !pw.isOpen(WndNameDefine::COMMON_DIALOG)) {
        // Held by a copy of the pointer, since the open below can run settleHead and remove the
        // entry from the list.
        std::shared_ptr<DialogVo> vo = m_msgBoxList.front();
        // Meeting the same entry again while the window is not open means that its earlier
        // hand-over came to nothing.
        if (m_handedOver == vo) {
            LoggerHelper::Info("dialogs: the open of the oldest dialog was cancelled; it is opened again");
        }
        m_handedOver = vo;
        pw.open(WndNameDefine::COMMON_DIALOG, Args{vo});
        if (m_msgBoxList.empty() || m_msgBoxList.front() != vo || pw.isOpen(WndNameDefine::COMMON_DIALOG)) {
            break; // queued (it stays first until it opens) or already settled
        }
        LoggerHelper::Warning("dialogs: the window manager refused a common dialog; it is dropped");
        // Dropping the refused entry lets the loop try the next one. With A refused and B behind
        // it, B is offered in the same call.
        settleHead(vo);
    }
    updateTick();
}

void DialogManager::settleHead(const std::shared_ptr<DialogVo>& vo) {
    // Only the entry at the front can be settled, compared by identity. From [A, B], settling A
    // leaves [B], and settling A once more changes nothing, so the open handler and queueStep may
    // both ask for it.
    if (!vo || m_msgBoxList.empty() || m_msgBoxList.front() != vo) {
        return;
    }
    m_msgBoxList.pop_front();
    // The mark belongs to the entry just removed; the new front has not been handed over yet.
    m_handedOver.reset();
    updateTick();
}

// Keeps the tick running only while dialogs wait. As queueStep ends here, the tick can stop itself
// from within its own callback once the list is empty.
void DialogManager::updateTick() {
    if (m_msgBoxList.empty()) {
        m_tick.stop();
    } else if (!m_tick.running()) {
        // The tick calls queueStep again without waiting for a close, which is how a dialog whose
        // open was cancelled gets another try. whileAlive ties the callback to this object's
        // lifetime.
        m_tick.start(engine::whileAlive(this, [this](int32_t, int32_t) { queueStep(); }), 0, true, "dialog queue");
    }
}

// The left button confirms and the right one cancels. The list may replace their captions in that
// order: one entry changes only the left caption, and captions not given keep the defaults of
// DialogArgs.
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
    // There is no queue here: false means that a top dialog is already open and this one was not
    // taken. True means that the open was requested, not that a window came of it.
    if (pw.isOpen(WndNameDefine::TOP_DIALOG)) {
        return false;
    }
    pw.open(WndNameDefine::TOP_DIALOG, Args{vo});
    return true;
}

void DialogManager::showTopDialog(const std::string& infoStr, DialogCallback okFunc, DialogCallback cancelFunc,
                                  const Args& list) {
    // The result is not passed on; a caller that needs to know whether the dialog was taken uses
    // ShowTopDialog.
    ShowTopDialog(twoButtons(infoStr, std::move(okFunc), std::move(cancelFunc), list));
}

} // namespace kt
