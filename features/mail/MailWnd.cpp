/*
 * Shows one mail box at a time as a sorted list on the left and, on the right, a hint, the picked
 * mail or a form for a guild mail. Tabs set the box type, the list is refilled from MailManager's
 * data, and a click on a row comes back through its cell to be drawn and marked read. Button
 * clicks send requests through MailManager, while the on-delete, on-arrive and on-success methods
 * bring the view in line with changed data. The selection is held as a mail in the window, and
 * cells compare ids with it when they draw. A long press on the mail's text is timed in Update and
 * opens the translation tip.
 */
#include "features/mail/MailWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/GuildDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"
#include "features/guide/GuideManager.h"
#include "features/guild/GuildManager.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"
#include "features/mainui/ResourceBars.h"
#include "platform/ElvaChat.h"
#include "platform/PlatformBaseManager.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/PlayerText.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>

namespace kt {

namespace {

using engine::GameObject;
namespace eui = engine::ui;

// Tests for the manager first, so a caller that got true may use Global::get<GuildManager>()
// without its own null test, as onClickNewMail does.
bool inGuild() {
    return Global::get<GuildManager>() && Global::get<GuildManager>()->GetIsHaveGuild();
}

// Mail type by tab index: tab 1 gives type 2, the guild box. The last entry serves only the red
// dot, since onSelectTab returns for tab 2 before reading this table.
constexpr int32_t TAB_BOX[] = {1, 2, 3};
// The mail's text lies on the scroll's extent, which takes the drags around it.
constexpr const char* CONTENT_LABEL = "right/receive/scroll/extent/contentLb";

} // namespace

// ---------------------------------------------------------------- long press

void MailLongPress::press(int64_t nowMs) {
    // A new press starts its clock and its drag sum from zero, so movement from an earlier press
    // doesn't count against it.
    m_pressing = true;
    m_start = nowMs;
    m_dragy = 0;
}

// Returns true once per press: the first tick more than HOLD_MS after the start turns pressing
// into selected, and later ticks fail the pressing test. A tick at exactly HOLD_MS still returns
// false.
bool MailLongPress::tick(int64_t nowMs) {
    if (!m_pressing || nowMs - m_start <= HOLD_MS) {
        return false;
    }
    m_pressing = false;
    m_selected = true;
    return true;
}

// Counts movement both while the finger is held and after the press has become a selection; true
// means this drag ended it.
bool MailLongPress::drag(float dy) {
    if (!m_pressing && !m_selected) {
        return false;
    }
    // The sum is signed, so movement back and forth cancels out: 6 up and then 6 down leaves 0.
    // Only the net distance is held against the limit.
    m_dragy += dy;
    if (m_dragy > DRAG_LIMIT || m_dragy < -DRAG_LIMIT) {
        cancel();
        return true;
    }
    return false;
}

void MailLongPress::cancel() {
    m_pressing = false;
    m_selected = false;
}

// ---------------------------------------------------------------- list cell

GridDataId MailCell::GetDataId() {
    // A cell without a mail answers with a default id, so it isn't found under a mail's id.
    return m_data ? GridDataId(m_data->p_mailId) : GridDataId();
}

// Called on each SetData, since a cell may be given data many times; the flag keeps the click
// handler from being added again.
void MailCell::init() {
    if (is_init) {
        return;
    }
    is_init = true;
    if (GameObject* btn = widget::childAt(gameObject(), "selectBtn")) {
        // Drags that start on the mail scroll the list.
        widget::onRowClick(btn, this, [](MailCell& c) { c.OnCellClick(); });
    }
}

// Data that isn't a MailVo leaves m_data null; updateUI then returns early and the widgets keep
// what they showed before.
void MailCell::SetData(const GridData& data) {
    m_data = data.as<MailVo>();
    is_havedata = m_data != nullptr;
    init();
    updateUI();
}

void MailCell::OnCellClick() {
    if (p_parent && m_data) {
        p_parent->onSelectMail(m_data);
    }
}

void MailCell::updateUI() {
    if (!m_data) {
        return;
    }
    // Only the value 1 draws as read. A cell drawn later takes its mark from this field, so the
    // field must be changed along with the tag.
    setReadTagVisible(m_data->p_has_read == 1);
    widget::setText(widget::labelAt(gameObject(), "titleLb"), "\u3010" + m_data->getTitle() + "\u3011");
    // Compared by id, so a refilled list or a cell given another mail still lights the right row,
    // even if the mail object is a different one.
    const MailVoPtr selection = p_parent ? p_parent->selected() : nullptr;
    setSelected(selection && selection->p_mailId == m_data->p_mailId);
}

// Changes the picture only. The window's own selection decides which row is lit at the next
// updateUI.
void MailCell::setSelected(bool selected) {
    is_select = selected;
    widget::setSprite(widget::spriteAt(gameObject(), "selectBtn"), std::string(selected ? SELECTPATH : NORMALPATH));
}

void MailCell::setReadTagVisible(bool read) {
    GameObject* go = gameObject();
    widget::show(widget::childAt(go, "newSp"), !read);
    widget::show(widget::childAt(go, "unreadSp"), !read);
    widget::show(widget::childAt(go, "readSp"), read);
}

// ---------------------------------------------------------------- window

void MailWnd::setData(int32_t tab, GameObject* itemCell) {
    m_itemcellGo = itemCell;
    takeData(&MailWnd::build);
    // Comes last because it fills the grid and the labels that build looks up. It does nothing
    // when this tab is already the current one.
    onSelectTab(tab);
}

// Clones the shared counter template into the window's corner. A missing slot or template is
// logged and the rest of the window is still built.
void MailWnd::buildTitleBar() {
    GameObject* slot = widget::childAt(gameObject(), "TopRight");
    PopWindowManager& pw = Global::use<PopWindowManager>();
    if (!slot || !pw.p_buytitleTwoGo) {
        LoggerHelper::Error("mailbox: no title slot or no two-counter title template; no money or gold shown");
        return;
    }
    GameObject* bar = engine::Instantiate(pw.p_buytitleTwoGo.get(), slot);
    bar->SetActive(true);
    bar->GetOrAddComponent<TopTitle>()->setResType(ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD, 0, false, 0);
}

void MailWnd::build() {
    GameObject* root = gameObject();
    buildTitleBar();
    widget::setText(widget::labelAt(root, "titleLb"), UIUtils::lanStr("CITY_MAIN_BUILDING_youxiang"));
    widget::setText(widget::labelAt(root, "tabs/tab0/btnLb"), UIUtils::lanStr("MAIL_LANGUAGE_TYPE_SYSTEM_STR"));
    widget::setText(widget::labelAt(root, "tabs/tab1/btnLb"), UIUtils::lanStr("MAIL_LANGUAGE_TYPE_GUILD_STR"));
    // The index is captured by value, so each tab's handler keeps its own number after the loop
    // ends.
    for (int32_t i = 0; i < 3; ++i) {
        widget::onRelease(widget::childAt(gameObject(), "tabs/tab" + std::to_string(i)), this,
                          [i](MailWnd& w) { w.onSelectTab(i); });
    }
    // Closing the window counts as a guide step, so the guide moves on if there is a guide
    // manager.
    closeOnRelease(widget::childAt(root, "closeBtn"), NAME, CloseSound::Back, [] {
        if (Global::get<GuideManager>()) {
            Global::use<GuideManager>().execuitNextGuide();
        }
    });
    widget::setText(widget::labelAt(root, "left/deleteBtn/btnLb"), UIUtils::lanStr("MAIL_LANGUAGE_DELETE_ALL_BTN_STR"));
    widget::setText(widget::labelAt(root, "left/newMailBtn/btnLb"), UIUtils::lanStr("MAIL_LANGUAGE_NEW_MAIL_BTN_STR"));
    widget::setText(widget::labelAt(root, "left/allgetBtn/btnLb"), UIUtils::lanStr("MAIL_LANGUAGE_ALL_GET_BTN_STR"));
    widget::onRelease(widget::childAt(gameObject(), "left/deleteBtn"), this, [](MailWnd& w) { w.onClickDelete(); });
    widget::onRelease(widget::childAt(gameObject(), "left/newMailBtn"), this, [](MailWnd& w) { w.onClickNewMail(); });
    widget::onRelease(widget::childAt(gameObject(), "left/allgetBtn"), this, [](MailWnd& w) { w.onClickAllGet(); });
    widget::onRelease(widget::childAt(gameObject(), "right/receive/getBtn"), this, [](MailWnd& w) { w.onClickGet(); });
    widget::onRelease(widget::childAt(gameObject(), "right/send/sendBtn"), this, [](MailWnd& w) { w.onSendMail(); });
    widget::setText(widget::labelAt(root, "right/send/toCaptionLb"), UIUtils::lanStr("MAIL_LANGUAGE_Recipient_STR"));
    if (GameObject* go = widget::childAt(root, "right/send/contentInput")) {
        m_contentInput = go->GetOrAddComponent<eui::UIInput>();
    }
    if (GameObject* go = widget::childAt(root, "right/send/toInput")) {
        m_toInput = go->GetOrAddComponent<eui::UIInput>();
    }
    if (GameObject* content = widget::childAt(root, CONTENT_LABEL)) {
        // The drag callback holds a Ref and tests it before use, unlike the widget helpers, which
        // are handed the window as their owner.
        engine::Ref<MailWnd> self(this);
        auto* listener = eui::UIEventListener::get(content);
        widget::onPress(content, this, [](MailWnd& w, bool pressed) { w.onContentPress(pressed); });
        listener->onDrag = [self](GameObject*, engine::Vector2 delta) {
            if (self) {
                self->onContentDrag(delta.y);
            }
        };
    }
    m_grid = addGrid(widget::childAt(root, "left/scroll/content"), widget::childAt(root, "left/MailCell"),
                     {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .cellW = 420,
                      .cellH = 67,
                      .colNum = 1,
                      .startX = 162,
                      .startY = -61});
    // The handler is added before init and before the list is first filled, so cells created from
    // then on get their parent. Without it a cell could neither report a click nor know which mail
    // is selected.
    if (m_grid) {
        engine::Ref<MailWnd> self(this);
        m_grid->OnCreateCell.add([self](GameObject* go) {
            if (self && go) {
                go->GetOrAddComponent<MailCell>()->p_parent = self;
            }
        });
        m_grid->init();
        m_grid->UpdateComponentSize(450, 290);
    } else {
        LoggerHelper::Error("mailbox: the layout has no list or no mail template; no mails are listed");
    }
    // Bound once here and hidden until updateTranslatStatu has a mail to show it for.
    if (auto* mark = widget::spriteAt(root, "right/receive/transSp")) {
        m_transMark.bind(mark, true);
        mark->gameObject()->SetActive(false);
    }
}

// The window's panel and its two scrolls get rising depths so that the scrolls draw above the
// window: a depth of 10 gives 11 for the panel, 12 for the list and 13 for the mail's text.
void MailWnd::setDepth(int32_t depth) {
    NewBaseWnd::setDepth(depth);
    GameObject* root = gameObject();
    if (auto* own = root->GetComponent<eui::UIPanel>()) {
        own->setDepth(depth + 1);
    }
    widget::setPanelDepth(root, "left/scroll", depth + 2);
    widget::setPanelDepth(root, "right/receive/scroll", depth + 3);
}

// With no mail selected both conditions are false, so the mark shows neither a translated nor a
// running state.
void MailWnd::updateTranslatStatu() {
    m_transMark.show(m_select && m_select->p_isShowTranslated,
                     m_select && m_select->p_transStatu == TranslatStatu::TRANSLATING);
}

// Ends the long press and closes the translation tip it had opened. The state must be read before
// cancel clears it, or the tip would stay open. With fromTip true the tip is left alone.
void MailWnd::cancelSelect(bool fromTip) {
    const bool selected = m_press.selected();
    m_press.cancel();
    if (selected && !fromTip) {
        Global::use<PopWindowManager>().hide(WndNameDefine::TRANSLATE_TIPS, {});
    }
}

// Until the template has come there are no dots to set, so an early call returns.
void MailWnd::updateTipVisible() {
    if (!templateHasCome()) {
        return;
    }
    const char* dots[] = {"tabs/tab0/tipsp", "tabs/tab1/tipsp", "tabs/tab2/tipsp"};
    for (int32_t i = 0; i < 3; ++i) {
        widget::show(widget::childAt(gameObject(), dots[i]),
                     Global::use<MailManager>().getHaveNewMailbyType(TAB_BOX[i]));
    }
}

// Tabs 0 and 1 switch the box. Tab 2 opens customer service and returns before the current tab
// changes, so the list and the open mail stay as they were and the tab can be tapped again.
void MailWnd::onSelectTab(int32_t index) {
    if (index == m_currentTab || index < 0 || index > 2) {
        return;
    }
    if (index == 2) {
        // The platform's own service page goes first; the chat window is used when there is no
        // platform object or it reports support. A platform that supports neither opens nothing.
        auto* pf = PlatformBaseManager::Instance().PF();
        if (pf && pf->supportCustomCS()) {
            pf->showCS();
        } else if (!pf || pf->supportCS()) {
            ElvaChatManager::showWnd();
        }
        return;
    }
    if (index == 1 && !inGuild()) {
        systemTip("Chat_0007");
        return;
    }
    m_currentTab = index;
    for (int32_t i = 0; i < 2; ++i) {
        widget::show(widget::childAt(gameObject(), "tabs/tab" + std::to_string(i) + "/selected"), i == index);
    }
    // Must be set before updateChanelPanel, which picks the box and the buttons by type: index 1
    // sets type 2 and so lists guild mails.
    m_type = TAB_BOX[index];
    updateChanelPanel();
}

// Sorts a copy, so the manager's list keeps its own order while both share the same mail objects.
// It is built anew on each call and so follows the current data.
MailList MailWnd::sortedBox() const {
    MailList box = Global::use<MailManager>().getMailDataByType(m_type);
    std::stable_sort(box.begin(), box.end(), &MailManager::CompareFunc);
    return box;
}

// The mails the grid holds now, which can differ from the manager's box until the next refill.
// Empty when there is no grid or no data.
MailList MailWnd::rows() const {
    MailList out;
    if (const GridDataList* data = m_grid ? m_grid->getDatas() : nullptr) {
        for (const GridData& d : *data) {
            if (auto m = d.as<MailVo>()) {
                out.push_back(std::move(m));
            }
        }
    }
    return out;
}

// Null when there is no grid or the grid has no cell for this id, so callers must test the result.
MailCell* MailWnd::cellOf(int64_t mailId) const {
    return m_grid ? dynamic_cast<MailCell*>(m_grid->GetCellById(GridDataId(mailId))) : nullptr;
}

engine::GameObject* MailWnd::rowObject(size_t index) const {
    QVBaseCell* cell = m_grid ? m_grid->GetCellByIndex(static_cast<int>(index)) : nullptr;
    return cell ? cell->gameObject() : nullptr;
}

// Finds the first mail of this detail type in display order and returns its button. The index
// comes from sortedBox, so it fits only while the grid shows the same sorted box.
engine::GameObject* MailWnd::getGuideWidget(int32_t detailType) {
    const MailList box = sortedBox();
    for (size_t i = 0; i < box.size(); ++i) {
        if (box[i]->p_detailtype != detailType) {
            continue;
        }
        if (!m_grid) {
            return nullptr;
        }
        // The list is moved to the row before its cell is asked for, so the button is in view when
        // the guide points at it.
        m_grid->DirectToIndex(static_cast<int>(i));
        MailCell* cell = cellOf(box[i]->p_mailId);
        return cell ? widget::childAt(cell->gameObject(), "selectBtn") : nullptr;
    }
    return nullptr;
}

void MailWnd::updateChanelPanel() {
    // Cleared before the refill, because cells compare themselves with the selection as they draw
    // and would light the old mail again.
    m_select = nullptr;
    if (m_grid) {
        m_grid->SetData(toGridData(sortedBox()));
    }
    // Runs after the refill, since the hint it picks depends on whether the grid now has rows.
    setNoSelect();
    GameObject* root = gameObject();
    // Taking all attachments is offered for system mail only, and writing a new mail in its place
    // for the other box.
    widget::show(widget::childAt(root, "left/allgetBtn"), m_type == 1);
    widget::show(widget::childAt(root, "left/newMailBtn"), m_type != 1);
    widget::show(widget::childAt(root, "left/deleteBtn"), true);
}

// Puts the right side in mode 0, the hint; mode 1 is an open mail and mode 2 the form. It doesn't
// clear m_select, which callers do first.
void MailWnd::setNoSelect() {
    cancelSelect(false);
    m_rightMode = 0;
    GameObject* root = gameObject();
    widget::show(widget::childAt(root, "right/receive"), false);
    widget::show(widget::childAt(root, "right/send"), false);
    eui::UILabel* tipLb = widget::labelAt(root, "right/tipLb");
    widget::show(tipLb, true);
    widget::setText(tipLb,
                    UIUtils::lanStr(rows().empty() ? "FRIEND_LANGUAGE_NO_FRIEND" : "MAIL_LANGUAGE_NO_SELECT_MAIL"));
}

void MailWnd::onSelectMail(const MailVoPtr& mail) {
    if (!mail) {
        return;
    }
    // The former mail's cell is put out while m_select still names it; a row without a cell is
    // skipped.
    if (m_select) {
        if (MailCell* before = cellOf(m_select->p_mailId)) {
            before->setSelected(false);
        }
    }
    cancelSelect(false);
    m_select = mail;
    if (MailCell* cell = cellOf(mail->p_mailId)) {
        cell->setSelected(true);
    }
    drawMail();
    // The mail is marked read at once, without waiting for an answer from the server. Only an
    // unread mail sends the request, so opening it again later costs nothing.
    if (mail->p_has_read == 0) {
        Global::use<MailManager>().send_mail_read_c2s(mail->p_mailId);
        Global::use<MailManager>().setMailHadRead(mail->p_mailId);
    }
    if (Global::get<GuideManager>()) {
        Global::use<GuideManager>().execuitNextGuide();
    }
}

// Lays the right side out from top to bottom. The text is set and measured first, because the
// line, the attachments and the scroll's extent all follow from its height.
void MailWnd::drawMail() {
    if (!m_select) {
        return;
    }
    m_rightMode = 1;
    GameObject* root = gameObject();
    widget::show(widget::childAt(root, "right/receive"), true);
    widget::show(widget::childAt(root, "right/send"), false);
    widget::show(widget::labelAt(root, "right/tipLb"), false);
    widget::setText(widget::labelAt(root, "right/receive/titleLb"), m_select->getTitle());
    widget::setText(widget::labelAt(root, "right/receive/timeLb"),
                    TimeUtils::formatTime("HH:mm:ss", m_select->p_send_time));
    widget::setText(widget::labelAt(root, "right/receive/dateLb"),
                    TimeUtils::formatTime("yy/MM/dd", m_select->p_send_time));
    eui::UILabel* content = widget::labelAt(root, CONTENT_LABEL);
    widget::setText(content, m_select->getContent());
    if (content) {
        // The text's box follows the text, for its long press and its drags.
        content->processText();
        eui::BoxCollider::updateWidgetCollider(content->gameObject());
    }
    // Read after processText, so it is the height of the new text and not of the mail shown
    // before. Without a label it is 0 and the minimum height applies.
    const float labelH = content ? content->printedSize().y : 0.0f;
    GameObject* line = widget::childAt(root, "right/receive/scroll/line");
    GameObject* anchor = widget::childAt(root, "right/receive/scroll/items");
    float height = 0;
    // Long text pushes the line down to just below its end, and short text leaves it at its fixed
    // place. With the label at y 100 and text 300 high, if that is over the minimum, the line goes
    // to -195 and the attachments to -255.
    if (m_select->hasAttachments()) {
        const float lineY = labelH > CONTENTMINHEIGHT && content
                                ? content->gameObject()->transform()->localPosition().y - labelH + 5
                                : XIANORIGIONPOSY;
        // Each keeps its place across: the attachments' rows stand about the view's middle.
        if (line) {
            const engine::Vector3 at = line->transform()->localPosition();
            line->transform()->setLocalPosition(engine::Vector3(at.x, lineY, at.z));
        }
        if (anchor) {
            const engine::Vector3 at = anchor->transform()->localPosition();
            anchor->transform()->setLocalPosition(engine::Vector3(at.x, lineY - 60, at.z));
        }
        height = std::max(labelH, CONTENTMINHEIGHT);
        widget::show(line, true);
        widget::show(anchor, true);
        widget::setText(widget::labelAt(root, "right/receive/getBtn/btnLb"),
                        UIUtils::lanStr("MAIL_LANGUAGE_MAIL_GETBTNLB_STR"));
        // Takes the height by reference and adds the attachment rows, so m_height and the extent
        // set below cover them too.
        initItems(height);
    } else {
        widget::setText(widget::labelAt(root, "right/receive/getBtn/btnLb"),
                        UIUtils::lanStr("MAIL_LANGUAGE_MAIL_DELETEBTNLB_STR"));
        widget::show(line, false);
        widget::show(anchor, false);
        height = std::max(labelH, CONTENTMINHEIGHT);
    }
    m_height = height;
    const bool guild = m_select->p_type == 2;
    widget::show(widget::childAt(root, "right/receive/from"), guild);
    if (guild) {
        widget::setText(widget::labelAt(root, "right/receive/from/captionLb"),
                        UIUtils::lanStr("MAIL_LANGUAGE_MAIL_FROM_STR"));
        widget::setText(widget::labelAt(root, "right/receive/from/nameLb"),
                        UIUtils::lanStr("MAIL_LANGUAGE_MAIL_GUILD_FROM_STR", {PlayerText::literal(m_select->p_from)}));
        // The caption is a translated text of varying width, so the name is placed right after its
        // printed end. This has to follow the caption's setText.
        if (auto* caption = widget::labelAt(root, "right/receive/from/captionLb")) {
            if (GameObject* name = widget::childAt(root, "right/receive/from/nameLb")) {
                const engine::Vector3 at = caption->transform()->localPosition();
                name->transform()->setLocalPosition(
                    engine::Vector3(at.x + static_cast<float>(caption->printedWidth()), at.y, at.z));
            }
        }
    }
    // The content's scroll: its extent, which the drags between the text and the attachments
    // take, and the visible area the sender row leaves, from the view's top edge down. A mail
    // shows from its top.
    if (GameObject* scroll = widget::childAt(root, "right/receive/scroll")) {
        if (GameObject* extentGo = widget::childAt(scroll, "extent")) {
            if (auto* extent = extentGo->GetComponent<eui::UIWidget>()) {
                // The 30 is room under the last row: a height of 400 makes the extent 430. The
                // collider is updated after the resize so that it matches the new size.
                extent->setDimensions(380, static_cast<int>(height + 30));
                eui::BoxCollider::updateWidgetCollider(extentGo);
            }
        }
        if (auto* view = scroll->GetComponent<eui::UIPanel>()) {
            const auto clip = view->baseClipRegion();
            const float visible = guild ? 340.0f : 370.0f;
            // The centre is half the height below zero, which keeps the top edge at y 0: a guild
            // mail's 340 is centred at -170 and reaches down to -340, and the others' 370 is
            // centred at -185.
            view->setBaseClipRegion({clip.x, -visible / 2, clip.z, visible});
        }
        if (auto* sv = scroll->GetComponent<eui::UIScrollView>()) {
            // Done after the extent and the clip have their new sizes, so the position is worked
            // out from this mail and not from the last one.
            sv->resetPosition();
        }
    }
    updateTranslatStatu();
}

// Needs a selected mail, which drawMail has checked. Without the anchor nothing is drawn and the
// height stays as it was.
void MailWnd::initItems(float& height) {
    GameObject* anchor = widget::childAt(gameObject(), "right/receive/scroll/items");
    if (!anchor) {
        return;
    }
    // The children must go at once for childCount to fall; a delayed destroy would keep this loop
    // from ending.
    while (anchor->childCount() > 0) {
        GameObject::DestroyImmediate(anchor->child(anchor->childCount() - 1));
    }
    const auto& items = m_select->p_systemitems;
    for (size_t i = 0; i < items.size(); ++i) {
        GameObject* go =
            m_itemcellGo ? engine::Instantiate(m_itemcellGo.get(), anchor) : GameObject::Create("item", anchor);
        go->SetActive(true);
        // Three to a row: the fifth item, index 4, is at column 1 and row 1, so x 138 and y -108.
        go->transform()->setLocalPosition(
            engine::Vector3(138.0f * static_cast<float>(i % 3), -108.0f * static_cast<float>(i / 3), 0));
        auto vo = std::make_shared<ItemVo>();
        if (vo->initDataByProtoId(items[i].protoid, items[i].count, 0)) {
            go->GetOrAddComponent<BaseItem>()->SetData(vo);
        }
    }
    // Rows rounded up: 3 items give 5 / 3 = 1 row and add 108, while 4 items give 6 / 3 = 2 rows
    // and add 216.
    height += 108.0f * static_cast<float>((items.size() + 2) / 3);
}

// Touches only a cell that exists now; a mail without one gets its tag from p_has_read when it is
// next drawn.
void MailWnd::undateReadTag(int64_t mailId) {
    if (MailCell* cell = cellOf(mailId)) {
        cell->setReadTagVisible(true);
    }
}

void MailWnd::updateOnDelete(int64_t mailId) {
    if (!m_grid) {
        return;
    }
    // Searches the grid's own rows, because the manager may have dropped the mail already. The
    // list is a copy, so removing from the grid doesn't disturb the loop.
    for (const MailVoPtr& m : rows()) {
        if (m->p_mailId == mailId) {
            m_grid->RemoveCellByData(GridData(m));
            break;
        }
    }
    // Comes after the row is removed, so when the last mail goes the hint is the one for an empty
    // list. Deleting any other mail leaves the open one alone.
    if (m_select && m_select->p_mailId == mailId) {
        m_select = nullptr;
        setNoSelect();
    }
}

// Keeps the open mail if it outlived the deletion; otherwise the whole panel is reset to no
// selection.
void MailWnd::updateOnDeleteAll() {
    if (!m_select || !Global::use<MailManager>().getHaveMail(m_type, m_select->p_mailId)) {
        updateChanelPanel();
        return;
    }
    const int64_t keep = m_select->p_mailId;
    const MailList box = sortedBox();
    // The refill below is given this position plus one, so a mail at index 2 is passed as 3, while
    // DirectToIndex elsewhere takes the plain index.
    auto it = std::find_if(box.begin(), box.end(), [&](const MailVoPtr& m) { return m->p_mailId == keep; });
    if (!m_grid || it == box.end()) {
        updateChanelPanel();
        return;
    }
    // The refilled list clicks the kept mail at its new place, which draws it again.
    m_grid->SetData(toGridData(box), static_cast<int>(it - box.begin()) + 1, true, true);
}

// Refills only for a guild mail while the guild tab shows. The argument itself isn't inserted: the
// box is read again, so the manager must hold the mail before this is called.
void MailWnd::onMailArrived(const MailVoPtr& mail) {
    if (!mail || mail->p_type != 2 || m_currentTab != 1 || !m_grid) {
        return;
    }
    const MailList box = sortedBox();
    m_grid->SetData(toGridData(box));
    // A new mail shifts the rows, so the list is moved back to the open mail. The right side isn't
    // redrawn.
    if (m_select) {
        for (size_t i = 0; i < box.size(); ++i) {
            if (box[i]->p_mailId == m_select->p_mailId) {
                m_grid->DirectToIndex(static_cast<int>(i));
                break;
            }
        }
    }
}

// Asks first when the box still has attachments to take, sends at once when there is only
// something to delete, and otherwise just shows a tip.
void MailWnd::onClickDelete() {
    auto& mgr = Global::use<MailManager>();
    if (mgr.getMailHaveRewardByType(m_type)) {
        // Copied so that the answer applies to the box that was shown when the question was asked,
        // even if the tab changes meanwhile.
        const int32_t type = m_type;
        Global::use<DialogManager>().showDialog(
            UIUtils::lanStr("MAIL_LANGUAGE_DELETE_ALL_TIP_STR"),
            [type](MessageResult) {
                Global::use<MailManager>().send_mail_delete_all_c2s(type);
                Global::use<PopWindowManager>().hide(WndNameDefine::COMMON_DIALOG, {});
            },
            nullptr);
    } else if (mgr.getMailHaveCandeleteByType(m_type)) {
        mgr.send_mail_delete_all_c2s(m_type);
    } else {
        systemTip("MAIL_LANGUAGE_DELETE_NO_MAIL");
    }
}

void MailWnd::onClickAllGet() {
    if (Global::use<MailManager>().getMailHaveRewardByType(m_type)) {
        Global::use<MailManager>().send_mail_obtain_all_c2s(m_type);
    } else {
        systemTip("MAIL_LANGUAGE_NO_CAN_GET_REWARD_STR");
    }
}

// Each failed condition ends the call with the right side unchanged. The guild test has to come
// before the permission test, which uses the guild manager without a null test.
void MailWnd::onClickNewMail() {
    if (m_currentTab != 1) {
        return;
    }
    if (!inGuild()) {
        systemTip("Chat_0007");
        return;
    }
    if (!Global::get<GuildManager>()->getIshaveCompetence(GuildDefine::GuildOptType::SEND_EMAIL)) {
        systemTip("MAIL_LANGUAGE_LIMIT_TO_SENG_MAIL_STR");
        return;
    }
    cancelSelect(false);
    m_rightMode = 2;
    GameObject* root = gameObject();
    widget::show(widget::childAt(root, "right/send"), true);
    widget::show(widget::childAt(root, "right/receive"), false);
    widget::show(widget::labelAt(root, "right/tipLb"), false);
    // Reused here to empty the content field and set its placeholder, so each opening of the form
    // starts blank.
    onMailSendSuccess();
    widget::setText(widget::labelAt(root, "right/send/sendBtn/btnLb"),
                    UIUtils::lanStr("MAIL_LANGUAGE_MAIL_SENDBTNLB_STR"));
    const std::string& guildName = Global::get<GuildManager>()->GetMyGuildName();
    widget::setPlayerText(widget::labelAt(root, "right/send/toLb"), guildName);
    // The label only displays the name; onSendMail takes the recipient from this input, so the
    // name must be put here as well.
    if (m_toInput) {
        m_toInput->setValue(guildName);
    }
}

// Clears the content but leaves the recipient and the form in place, ready for another mail.
void MailWnd::onMailSendSuccess() {
    if (m_contentInput) {
        m_contentInput->setValue("");
        m_contentInput->setDefaultText(UIUtils::lanStr("MAIL_LANGUAGE_INPUT_GUILD_DEFAULT_STR"));
    }
}

void MailWnd::onSendMail() {
    // The draft isn't cleared on sending. It stays in the field until onMailSendSuccess, so a send
    // that fails doesn't lose it.
    const std::string content = m_contentInput ? m_contentInput->value() : std::string();
    if (content.empty()) {
        systemTip("MAIL_SEND_CONTEXT_NULL");
        return;
    }
    if (m_currentTab != 1) {
        return;
    }
    const std::string to = m_toInput ? m_toInput->value() : std::string();
    if (to.empty()) {
        systemTip("MAIL_LANGUAGE_SEND_NO_GUILD_TILE_STR");
        return;
    }
    // As typed: the server matches the recipient byte for byte, and shaping is for display only.
    Global::use<MailManager>().send_mail_send_c2s(to, UIUtils::lanStr("MAIL_LANGUAGE_GUILD_TITLE_STR"), content);
}

// One button with two uses, chosen by the same test that sets its caption in drawMail. It only
// sends the request; the row and the selection are left for updateOnDelete.
void MailWnd::onClickGet() {
    if (!m_select) {
        return;
    }
    if (m_select->hasAttachments()) {
        Global::use<MailManager>().send_mail_obtain_addition_c2s(m_select->p_mailId);
    } else {
        Global::use<MailManager>().send_mail_delete_c2s(m_select->p_mailId);
    }
}

void MailWnd::onContentPress(bool pressed) {
    if (!pressed) {
        m_press.release();
        return;
    }
    // A long press starts only on an open mail whose content has no text id, so a content built
    // from the word table never brings up the translation tip.
    if (m_select && m_rightMode == 1 && m_select->p_msgcontent.str_id == 0) {
        m_press.press(TimeUtils::GetTimeStampMS64(true));
    }
}

void MailWnd::onContentDrag(float dy) {
    // Read before drag, which clears the state when it cancels. The tip is hidden only if the
    // press had already become a selection and so had opened it.
    const bool selected = m_press.selected();
    if (m_press.drag(dy) && selected) {
        Global::use<PopWindowManager>().hide(WndNameDefine::TRANSLATE_TIPS, {});
    }
}

// Polls the long press. Since tick returns true once per press, the tip is opened once however
// long the finger stays down.
void MailWnd::Update() {
    if (!m_select || !m_press.pressing()) {
        return;
    }
    if (m_press.tick(TimeUtils::GetTimeStampMS64(true))) {
        // The tip points at the middle of the content's top edge, a little above it.
        eui::UILabel* content = widget::labelAt(gameObject(), CONTENT_LABEL);
        engine::Vector3 world;
        if (content) {
            // The local position is in the parent's space, so the parent converts it. A label at x
            // -190 and y 150 that is 380 wide gives the point (0, 160).
            const engine::Vector3 p = content->transform()->localPosition();
            const engine::Vector3 local(p.x + static_cast<float>(content->width()) / 2, p.y + 10, p.z);
            engine::Transform* parent = content->transform()->parent();
            world = parent ? parent->TransformPoint(local) : local;
        }
        Global::use<PopWindowManager>().open(
            WndNameDefine::TRANSLATE_TIPS,
            Args{TranslatTipsType::MAIL_CONTENT, static_cast<KetravoBehaviour*>(this), world});
    }
}

} // namespace kt
