#pragma once
// The mailbox window: tabs for the system and guild boxes (the third opens customer service),
// the box's mails newest first with delete-all, take-all and new-mail buttons, the chosen mail
// with its attachments and its take (or delete) button, and the guild-mail form. A long press on a
// player-written content selects it for translation. The box's mails are a scrolling grid of
// MailCell rows that find their mail again by id.
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/mail/MailManager.h"
#include "features/settings/TranslatManager.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/utils/TranslationMark.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <string_view>

namespace kt {

class MailWnd;
class QVGridList;

// One mail of the list: the read marks, the title, and the selected look while it is the
// window's selection. A click selects the mail.
class MailCell : public QVBaseCell {
public:
    static constexpr std::string_view SELECTPATH = "jiugongge_xuanfuxuanzhong";
    static constexpr std::string_view NORMALPATH = "jiugongge_xuanfudi";

    engine::Ref<MailWnd> p_parent;

    std::string_view typeName() const override { return "MailCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    void OnCellClick() override;
    void setSelected(bool selected);
    void setReadTagVisible(bool read);
    bool isSelected() const { return is_select; }
    const MailVoPtr& mail() const { return m_data; }

private:
    void init();
    void updateUI();

    MailVoPtr m_data;
    bool is_init = false;
    bool is_havedata = false;
    bool is_select = false;
};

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

class MailWnd : public NewBaseWnd, public TranslatDisplay {
public:
    static constexpr std::string_view NAME = WndNameDefine::MAIL_WND_NAME;
    static constexpr float CONTENTMINHEIGHT = 160;
    static constexpr float XIANORIGIONPOSY = -191;

    std::string_view typeName() const override { return "MailWnd"; }
    using NewBaseWnd::setData;
    void setData(int32_t tab, engine::GameObject* itemCell);
    void onSelectTab(int32_t index);
    // The window's panel depth + 1, the list's view depth + 2, the content's view depth + 3.
    void setDepth(int32_t depth) override;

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
    // The row object of a listed mail (by its place in the list).
    engine::GameObject* rowObject(size_t index) const;
    QVGridList* grid() const { return m_grid.get(); }

    // The translation service's view of the shown mail.
    TranslatTipsType translatWidgetType() const override { return TranslatTipsType::MAIL_CONTENT; }
    std::shared_ptr<BaseTranslatVo> translatRecord() const override { return m_select; }
    void updateTranslatStatu() override;
    void updateContent() override { drawMail(); }
    void cancelSelect(bool fromTip) override;

    int32_t box() const { return m_type; }
    // The mails the list holds, in list order.
    MailList rows() const;
    MailVoPtr selected() const { return m_select; }
    // The right side: 0 no selection, 1 a mail, 2 the send form.
    int32_t rightMode() const { return m_rightMode; }
    float scrollHeight() const { return m_height; }
    const MailLongPress& longPress() const { return m_press; }

    int32_t m_currentTab = -1;

private:
    // Each data given shows the tabs' new-mail marks as they stand.
    void drawWhenReady() override { updateTipVisible(); }
    void build();
    void buildTitleBar();
    void setNoSelect();
    void drawMail();
    void initItems(float& height);
    MailList sortedBox() const;
    // The cell of a mail while it is made; none otherwise.
    MailCell* cellOf(int64_t mailId) const;

    int32_t m_type = 1;
    engine::Ref<QVGridList> m_grid;
    TranslationMark m_transMark;
    MailVoPtr m_select;
    int32_t m_rightMode = 0;
    float m_height = 0;
    MailLongPress m_press;
    engine::Ref<engine::GameObject> m_itemcellGo;
    engine::Ref<engine::ui::UIInput> m_contentInput;
    engine::Ref<engine::ui::UIInput> m_toInput;
};

} // namespace kt
