#pragma once
// The mailbox window: tabs for the system and guild boxes (the third opens customer service),
// the box's mails newest first with delete-all, take-all and new-mail buttons, the chosen mail
// with its attachments and its take (or delete) button, and the guild-mail form. A long press on a
// player-written content selects it for translation.
#include "engine/Ref.h"
#include "features/mail/MailManager.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <string_view>

namespace kt {

namespace engine::ui {
class UIInput;
}

// The long press on a mail's content: a press held longer than HOLD_MS selects the text; a
// vertical drag of more than DRAG_LIMIT in either direction (summed since the press) cancels it.
class MailLongPress {
public:
    static constexpr int64_t HOLD_MS = 500;
    static constexpr float DRAG_LIMIT = 10.0f;

    void press(int64_t nowMs);
    void release() { m_pressing = false; }
    // True once, on the frame the press becomes a selection.
    bool tick(int64_t nowMs);
    // True when the drag cancelled a press or a selection.
    bool drag(float dy);
    void cancel();
    bool pressing() const { return m_pressing; }
    bool selected() const { return m_selected; }

private:
    bool m_pressing = false;
    bool m_selected = false;
    int64_t m_start = 0;
    float m_dragy = 0;
};

class MailWnd : public NewBaseWnd {
public:
    static constexpr std::string_view NAME = "MailWnd";
    static constexpr float CONTENTMINHEIGHT = 160;
    static constexpr float XIANORIGIONPOSY = -191;

    std::string_view typeName() const override { return "MailWnd"; }
    using NewBaseWnd::setData;
    void setData(int32_t tab, engine::GameObject* itemCell);
    void onSelectTab(int32_t index);

    // The list.
    void updateChanelPanel();
    void onSelectMail(const MailVoPtr& mail);
    void undateReadTag(int64_t mailId);
    void updateOnDelete(int64_t mailId);
    void updateOnDeleteAll();
    void onMailArrived(const MailVoPtr& mail);
    void onClickDelete();
    void onClickAllGet();
    void onClickNewMail();
    // The right side's take (or delete) button.
    void onClickGet();
    void onSendMail();
    void onMailSendSuccess();
    void updateTipVisible();

    // Long press on the content.
    void onContentPress(bool pressed);
    void onContentDrag(float dy);
    void Update() override;

    // The tutorial's pointer: the select button of the first listed mail of a detail type.
    engine::GameObject* getGuideWidget(int32_t detailType);
    // A listed mail's row object (in list order).
    engine::GameObject* rowObject(size_t index) const;

    int32_t box() const { return m_type; }
    const MailList& rows() const { return m_rows; }
    MailVoPtr selected() const { return m_select; }
    // The right side: 0 no selection, 1 a mail, 2 the send form.
    int32_t rightMode() const { return m_rightMode; }
    float scrollHeight() const { return m_height; }
    const MailLongPress& longPress() const { return m_press; }

    int32_t m_currentTab = -1;

private:
    void build();
    void setNoSelect();
    void drawMail();
    void initItems(float& height);
    void sortRows();
    void drawRows();
    void drawRow(size_t index);

    int32_t m_type = 1;
    MailList m_rows;
    MailVoPtr m_select;
    int32_t m_rightMode = 0;
    float m_height = 0;
    MailLongPress m_press;
    engine::Ref<engine::GameObject> m_itemcellGo;
    engine::Ref<engine::ui::UIInput> m_contentInput;
    engine::Ref<engine::ui::UIInput> m_toInput;
};

} // namespace kt
