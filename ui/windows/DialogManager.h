#pragma once
// The shared dialogs: common dialogs are queued and shown one at a time in request order; the
// top dialog is a single message box above everything, refused while one is open. The service
// also registers the handlers of the shared quantity chooser, cost confirmation and reward
// previews, and keeps the cost confirmation's skip choice for the rest of the run.
#include "core/Args.h"
#include "core/BaseManager.h"
#include "core/ScheduledJob.h"
#include "engine/GameObject.h"

#include <any>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kt {

class BaseWnd;

enum class DialogShowBtnType : int32_t { ONE = 0, TWO = 1 };

struct MessageResult {
    std::any obj;
};

using DialogCallback = std::function<void(MessageResult)>;

struct DialogArgs {
    std::string info;
    std::string btnLeftstr;
    std::string btnRightstr;
    std::string btnMidstr;
    DialogCallback btnLeftFunc;
    DialogCallback btnRightFunc;
    DialogCallback btnMidFunc;
    DialogCallback closeFunc;
    bool isAutoClose = true;
    DialogShowBtnType showBtnType = DialogShowBtnType::TWO;
    bool IsShowcloseBtn = false;
    bool IsBanding = false;
};

struct DialogVo {
    static constexpr int32_t DIALOG_TYPE_COMMON = 1;
    static constexpr int32_t DIALOG_TYPE_TOP = 2;

    DialogShowBtnType showBtnType = DialogShowBtnType::TWO;
    bool IsshowcloseBtn = false;
    bool IsBanding = false;
    int32_t dialogType = DIALOG_TYPE_COMMON;
    std::string btnLeftstr;
    std::string btnRightstr;
    std::string btnMidstr;
    DialogCallback btnLeftFunc;
    DialogCallback btnRightFunc;
    DialogCallback btnMidFunc;
    DialogCallback closeFunc;
    std::string info;
    bool isAutoClose = true;

    void init(const DialogArgs& args, int32_t type);
};

class DialogManager : public BaseManager<DialogManager>, public engine::Anchored {
public:
    // Registers the handlers of the six shared windows with the window manager.
    DialogManager();

    void ShowCommonDialog(const DialogArgs& args);
    // Two buttons: left = ok, right = cancel; `list` may give the left and right texts.
    void showDialog(const std::string& infoStr, DialogCallback okFunc, DialogCallback cancelFunc,
                    const Args& list = {});
    // False, and nothing shown, while a top dialog is queued or showing.
    bool ShowTopDialog(const DialogArgs& args);
    void showTopDialog(const std::string& infoStr, DialogCallback okFunc, DialogCallback cancelFunc,
                       const Args& list = {});
    bool getResAndTimeTag() const { return m_resandtimetagchoose; }
    void setResAndTimeTagChoose(bool ischoose) { m_resandtimetagchoose = ischoose; }

    // The cost confirmation toggles the skip choice directly.
    bool m_resandtimetagchoose = false;

    // State, for tests and tools.
    // Dialogs not yet handed to the window manager.
    size_t waitingCount() const { return m_msgBoxList.size() - (m_handedOver ? 1 : 0); }
    BaseWnd* commonDialog() const { return m_commonDialog.get(); }
    BaseWnd* topDialog() const { return m_topDialog.get(); }

private:
    // The six windows, and the one open and close handler they share.
    struct Kind;
    static const std::array<Kind, 6>& kinds();
    BaseWnd* openKind(const Kind& kind, const std::vector<engine::GameObject*>& objs, const Args& list);
    void closeKind(const Kind& kind);

    // Hands the oldest waiting dialog to the window manager unless a common dialog is queued or
    // showing there. A dialog leaves the list once it opened or was refused; one whose open was
    // cancelled (a hide-all) is handed over again.
    void queueStep();
    // The oldest dialog, when it is the one handed over, is done with: opened or refused.
    void settleHead(const std::shared_ptr<DialogVo>& vo);
    // While dialogs wait, a per-frame step moves the list on by itself.
    void updateTick();
    static DialogArgs twoButtons(const std::string& infoStr, DialogCallback okFunc, DialogCallback cancelFunc,
                                 const Args& list);

    std::deque<std::shared_ptr<DialogVo>> m_msgBoxList;
    // The oldest dialog once handed to the window manager, until it opened or was refused.
    std::shared_ptr<DialogVo> m_handedOver;
    ScheduledJob m_tick;
    engine::Ref<BaseWnd> m_commonDialog;
    engine::Ref<BaseWnd> m_topDialog;
    engine::Ref<BaseWnd> m_multiUseWnd;
    engine::Ref<BaseWnd> m_resandtimecostwnd;
    engine::Ref<BaseWnd> m_commonboxrewardwnd;
    engine::Ref<BaseWnd> m_commonboxrewardrandomwnd;
};

} // namespace kt
