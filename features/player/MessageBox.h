#pragma once
// The window of one dialog of the dialog service, for both "common_dialog" and "top_dialog": an
// information text (resource tags "<1>" to "<20>" show their icons), one middle button or a left
// and a right one, an optional close button and an optional outline on the text. A button runs
// its action, then the box closes; the close button closes it without any action.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/DialogManager.h"

#include <memory>
#include <string_view>

namespace kt {

class SymbolLabel;

class MessageBox : public BaseWnd {
public:
    void _Awake() override;
    std::string_view typeName() const override { return "MessageBox"; }

    // Stores the dialog and lays the box out (nothing without one).
    void setData(std::shared_ptr<DialogVo> vo);
    void initUI();
    void initOneBtnUI();
    void initTwoBtnUI();

    void onLeft();
    void onRight();
    void onMid();
    void onClickOutOfSelf() override;
    // Hides the window of the dialog's type; any other type stays open.
    void hidden();
    // The window of the dialog's type (empty without a dialog, or for another type).
    std::string_view wndName() const;

    const DialogVo* data() const { return m_data.get(); }

    engine::Ref<engine::Transform> m_transform;
    engine::Ref<engine::GameObject> m_closeBtn;
    engine::Ref<engine::ui::UILabel> m_titleLb;
    engine::Ref<engine::ui::UILabel> m_desLb;
    engine::Ref<SymbolLabel> m_symbolLb;
    engine::Ref<engine::GameObject> m_resSp;
    engine::Ref<engine::ui::UILabel> m_rightLb;
    engine::Ref<engine::ui::UILabel> m_leftLb;
    engine::Ref<engine::GameObject> m_leftBtn;
    engine::Ref<engine::GameObject> m_rightBtn;
    engine::Ref<engine::ui::UILabel> m_midLb;
    engine::Ref<engine::GameObject> m_midBtn;

private:
    // Runs the action (when set) with a fresh result, then closes.
    void press(const DialogCallback& action);

    std::shared_ptr<DialogVo> m_data;
    bool isInit = false;
};

} // namespace kt
