#include "features/mail/MailWnd.h"

#include "core/Global.h"
#include "core/lang/ArabicSupport.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/GuildDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIText.h"
#include "features/guide/GuideManager.h"
#include "features/guild/GuildManager.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"
#include "platform/ElvaChat.h"
#include "platform/PlatformBaseManager.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>

namespace kt {

namespace {

using engine::GameObject;
namespace eui = engine::ui;

std::string lan(const std::string& key, const std::vector<std::string>& params = {}) {
    return UIUtils::lanStr(key, params);
}

void tip(const std::string& key) {
    flyWordManager().showSystemTips(lan(key));
}

template <class F> void bind(MailWnd* wnd, std::string_view path, F fn) {
    GameObject* go = widget::childAt(wnd->gameObject(), path);
    if (!go) {
        return;
    }
    engine::Ref<MailWnd> self(wnd);
    eui::UIEventListener::get(go)->onPress = [self, fn](GameObject*, bool pressed) {
        if (self && !pressed) {
            fn(*self.get());
        }
    };
}

bool inGuild() {
    return Global::guildMgr && Global::guildMgr->GetIsHaveGuild();
}

std::string shapedIfArabic(std::string text) {
    return ArabicSupport::hasArabicLetters(text) ? ArabicSupport::shape(text) : text;
}

constexpr int32_t TAB_BOX[] = {1, 2, 3};

} // namespace

// ---------------------------------------------------------------- long press

void MailLongPress::press(int64_t nowMs) {
    m_pressing = true;
    m_start = nowMs;
    m_dragy = 0;
}

bool MailLongPress::tick(int64_t nowMs) {
    if (!m_pressing || nowMs - m_start <= HOLD_MS) {
        return false;
    }
    m_pressing = false;
    m_selected = true;
    return true;
}

bool MailLongPress::drag(float dy) {
    if (!m_pressing && !m_selected) {
        return false;
    }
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

// ---------------------------------------------------------------- window

void MailWnd::setData(int32_t tab, GameObject* itemCell) {
    m_itemcellGo = itemCell;
    m_ishavedata = true;
    if (!m_isinit) {
        build();
    }
    onSelectTab(tab);
}

void MailWnd::build() {
    m_isinit = true;
    GameObject* root = gameObject();
    widget::setText(widget::labelAt(root, "titleLb"), lan("CITY_MAIN_BUILDING_youxiang"));
    widget::setText(widget::labelAt(root, "tabs/tab0/btnLb"), lan("MAIL_LANGUAGE_TYPE_SYSTEM_STR"));
    widget::setText(widget::labelAt(root, "tabs/tab1/btnLb"), lan("MAIL_LANGUAGE_TYPE_GUILD_STR"));
    for (int32_t i = 0; i < 3; ++i) {
        bind(this, "tabs/tab" + std::to_string(i), [i](MailWnd& w) { w.onSelectTab(i); });
    }
    bind(this, "closeBtn", [](MailWnd&) {
        popWindowManager().hide(NAME, {});
        if (Global::guideMgr) {
            guideManager().execuitNextGuide();
        }
    });
    widget::setText(widget::labelAt(root, "left/deleteBtn/btnLb"), lan("MAIL_LANGUAGE_DELETE_ALL_BTN_STR"));
    widget::setText(widget::labelAt(root, "left/newMailBtn/btnLb"), lan("MAIL_LANGUAGE_NEW_MAIL_BTN_STR"));
    widget::setText(widget::labelAt(root, "left/allgetBtn/btnLb"), lan("MAIL_LANGUAGE_ALL_GET_BTN_STR"));
    bind(this, "left/deleteBtn", [](MailWnd& w) { w.onClickDelete(); });
    bind(this, "left/newMailBtn", [](MailWnd& w) { w.onClickNewMail(); });
    bind(this, "left/allgetBtn", [](MailWnd& w) { w.onClickAllGet(); });
    bind(this, "right/receive/getBtn", [](MailWnd& w) { w.onClickGet(); });
    bind(this, "right/send/sendBtn", [](MailWnd& w) { w.onSendMail(); });
    widget::setText(widget::labelAt(root, "right/send/toCaptionLb"), lan("MAIL_LANGUAGE_Recipient_STR"));
    if (GameObject* go = widget::childAt(root, "right/send/contentInput")) {
        m_contentInput = go->GetOrAddComponent<eui::UIInput>();
    }
    if (GameObject* go = widget::childAt(root, "right/send/toInput")) {
        m_toInput = go->GetOrAddComponent<eui::UIInput>();
    }
    if (GameObject* content = widget::childAt(root, "right/receive/scroll/contentLb")) {
        engine::Ref<MailWnd> self(this);
        auto* listener = eui::UIEventListener::get(content);
        listener->onPress = [self](GameObject*, bool pressed) {
            if (self) {
                self->onContentPress(pressed);
            }
        };
        listener->onDrag = [self](GameObject*, engine::Vector2 delta) {
            if (self) {
                self->onContentDrag(delta.y);
            }
        };
    }
    updateTipVisible();
}

void MailWnd::updateTipVisible() {
    if (!m_isinit) {
        return;
    }
    const char* dots[] = {"tabs/tab0/tipsp", "tabs/tab1/tipsp", "tabs/tab2/tipsp"};
    for (int32_t i = 0; i < 3; ++i) {
        widget::show(widget::childAt(gameObject(), dots[i]), mailManager().getHaveNewMailbyType(TAB_BOX[i]));
    }
}

void MailWnd::onSelectTab(int32_t index) {
    if (index == m_currentTab || index < 0 || index > 2) {
        return;
    }
    if (index == 2) {
        auto* pf = PlatformBaseManager::Instance().PF();
        if (pf && pf->supportCustomCS()) {
            pf->showCS();
        } else if (!pf || pf->supportCS()) {
            ElvaChatManager::showWnd();
        }
        return;
    }
    if (index == 1 && !inGuild()) {
        tip("Chat_0007");
        return;
    }
    m_currentTab = index;
    for (int32_t i = 0; i < 2; ++i) {
        widget::show(widget::childAt(gameObject(), "tabs/tab" + std::to_string(i) + "/selected"), i == index);
    }
    m_type = TAB_BOX[index];
    updateChanelPanel();
}

void MailWnd::sortRows() {
    m_rows = mailManager().getMailDataByType(m_type);
    std::stable_sort(m_rows.begin(), m_rows.end(), &MailManager::CompareFunc);
    drawRows();
}

void MailWnd::drawRows() {
    GameObject* list = widget::childAt(gameObject(), "left/list");
    GameObject* tmpl = widget::childAt(gameObject(), "left/cellTmpl");
    widget::show(tmpl, false);
    if (!list) {
        return;
    }
    while (list->childCount() > 0) {
        GameObject::DestroyImmediate(list->child(list->childCount() - 1));
    }
    engine::Ref<MailWnd> self(this);
    for (size_t i = 0; i < m_rows.size(); ++i) {
        GameObject* go = tmpl ? engine::Instantiate(tmpl, list) : GameObject::Create("row", list);
        go->setName("row" + std::to_string(i));
        go->SetActive(true);
        go->transform()->setLocalPosition(engine::Vector3(0, -67.0f * static_cast<float>(i), 0));
        if (GameObject* btn = widget::childAt(go, "selectBtn")) {
            const int64_t id = m_rows[i]->p_mailId;
            eui::UIEventListener::get(btn)->onClick = [self, id](GameObject*) {
                if (!self) {
                    return;
                }
                for (const auto& m : self->m_rows) {
                    if (m->p_mailId == id) {
                        self->onSelectMail(m);
                        return;
                    }
                }
            };
        }
        drawRow(i);
    }
}

void MailWnd::drawRow(size_t index) {
    GameObject* go = rowObject(index);
    if (!go) {
        return;
    }
    const MailVoPtr& m = m_rows[index];
    const bool unread = m->p_has_read != 1;
    widget::show(widget::childAt(go, "newSp"), unread);
    widget::show(widget::childAt(go, "unreadSp"), unread);
    widget::show(widget::childAt(go, "readSp"), !unread);
    widget::setText(widget::labelAt(go, "titleLb"), "\u3010" + m->getTitle() + "\u3011");
    const bool selected = m_select && m_select->p_mailId == m->p_mailId;
    widget::setSprite(widget::spriteAt(go, "selectBtn"), selected ? "jiugongge_xuanfuxuanzhong" : "jiugongge_xuanfudi");
}

engine::GameObject* MailWnd::rowObject(size_t index) const {
    return index < m_rows.size() ? widget::childAt(gameObject(), "left/list/row" + std::to_string(index)) : nullptr;
}

engine::GameObject* MailWnd::getGuideWidget(int32_t detailType) {
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i]->p_detailtype == detailType) {
            return widget::childAt(rowObject(i), "selectBtn");
        }
    }
    return nullptr;
}

void MailWnd::updateChanelPanel() {
    m_select = nullptr;
    sortRows();
    setNoSelect();
    GameObject* root = gameObject();
    widget::show(widget::childAt(root, "left/allgetBtn"), m_type == 1);
    widget::show(widget::childAt(root, "left/newMailBtn"), m_type != 1);
    widget::show(widget::childAt(root, "left/deleteBtn"), true);
}

void MailWnd::setNoSelect() {
    m_press.cancel();
    m_rightMode = 0;
    GameObject* root = gameObject();
    widget::show(widget::childAt(root, "right/receive"), false);
    widget::show(widget::childAt(root, "right/send"), false);
    eui::UILabel* tipLb = widget::labelAt(root, "right/tipLb");
    widget::show(tipLb, true);
    widget::setText(tipLb, lan(m_rows.empty() ? "FRIEND_LANGUAGE_NO_FRIEND" : "MAIL_LANGUAGE_NO_SELECT_MAIL"));
}

void MailWnd::onSelectMail(const MailVoPtr& mail) {
    if (!mail) {
        return;
    }
    const MailVoPtr before = m_select;
    m_select = mail;
    m_press.cancel();
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if ((before && m_rows[i]->p_mailId == before->p_mailId) || m_rows[i]->p_mailId == mail->p_mailId) {
            drawRow(i);
        }
    }
    drawMail();
    if (mail->p_has_read == 0) {
        mailManager().send_mail_read_c2s(mail->p_mailId);
        mailManager().setMailHadRead(mail->p_mailId);
    }
    if (Global::guideMgr) {
        guideManager().execuitNextGuide();
    }
}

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
    eui::UILabel* content = widget::labelAt(root, "right/receive/scroll/contentLb");
    widget::setText(content, m_select->getContent());
    const float labelH = content ? content->printedSize().y : 0.0f;
    GameObject* line = widget::childAt(root, "right/receive/scroll/line");
    GameObject* anchor = widget::childAt(root, "right/receive/scroll/items");
    float height = 0;
    if (m_select->hasAttachments()) {
        const float lineY = labelH > CONTENTMINHEIGHT && content
                                ? content->gameObject()->transform()->localPosition().y - labelH + 5
                                : XIANORIGIONPOSY;
        if (line) {
            line->transform()->setLocalPosition(engine::Vector3(0, lineY, 0));
        }
        if (anchor) {
            anchor->transform()->setLocalPosition(engine::Vector3(0, lineY - 60, 0));
        }
        height = std::max(labelH, CONTENTMINHEIGHT);
        widget::show(line, true);
        widget::show(anchor, true);
        widget::setText(widget::labelAt(root, "right/receive/getBtn/btnLb"), lan("MAIL_LANGUAGE_MAIL_GETBTNLB_STR"));
        initItems(height);
    } else {
        widget::setText(widget::labelAt(root, "right/receive/getBtn/btnLb"), lan("MAIL_LANGUAGE_MAIL_DELETEBTNLB_STR"));
        widget::show(line, false);
        widget::show(anchor, false);
        height = std::max(labelH, CONTENTMINHEIGHT);
    }
    m_height = height;
    const bool guild = m_select->p_type == 2;
    widget::show(widget::childAt(root, "right/receive/from"), guild);
    if (guild) {
        widget::setText(widget::labelAt(root, "right/receive/from/captionLb"), lan("MAIL_LANGUAGE_MAIL_FROM_STR"));
        widget::setText(widget::labelAt(root, "right/receive/from/nameLb"),
                        lan("MAIL_LANGUAGE_MAIL_GUILD_FROM_STR", {eui::text::stripMarkup(m_select->p_from)}));
    }
}

void MailWnd::initItems(float& height) {
    GameObject* anchor = widget::childAt(gameObject(), "right/receive/scroll/items");
    if (!anchor) {
        return;
    }
    while (anchor->childCount() > 0) {
        GameObject::DestroyImmediate(anchor->child(anchor->childCount() - 1));
    }
    const auto& items = m_select->p_systemitems;
    for (size_t i = 0; i < items.size(); ++i) {
        GameObject* go =
            m_itemcellGo ? engine::Instantiate(m_itemcellGo.get(), anchor) : GameObject::Create("item", anchor);
        go->SetActive(true);
        go->transform()->setLocalPosition(
            engine::Vector3(138.0f * static_cast<float>(i % 3), -108.0f * static_cast<float>(i / 3), 0));
        auto vo = std::make_shared<ItemVo>();
        if (vo->initDataByProtoId(items[i].protoid, items[i].count, 0)) {
            go->GetOrAddComponent<BaseItem>()->SetData(vo);
        }
    }
    height += 108.0f * static_cast<float>((items.size() + 2) / 3);
}

void MailWnd::undateReadTag(int64_t mailId) {
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i]->p_mailId == mailId) {
            drawRow(i);
        }
    }
}

void MailWnd::updateOnDelete(int64_t mailId) {
    std::erase_if(m_rows, [&](const MailVoPtr& m) { return m->p_mailId == mailId; });
    drawRows();
    if (m_select && m_select->p_mailId == mailId) {
        m_select = nullptr;
        setNoSelect();
    }
}

void MailWnd::updateOnDeleteAll() {
    if (!m_select || !mailManager().getHaveMail(m_type, m_select->p_mailId)) {
        updateChanelPanel();
        return;
    }
    const int64_t keep = m_select->p_mailId;
    sortRows();
    auto it = std::find_if(m_rows.begin(), m_rows.end(), [&](const MailVoPtr& m) { return m->p_mailId == keep; });
    if (it != m_rows.end()) {
        onSelectMail(*it);
    }
}

void MailWnd::onMailArrived(const MailVoPtr& mail) {
    if (!mail || mail->p_type != 2 || m_currentTab != 1) {
        return;
    }
    sortRows();
}

void MailWnd::onClickDelete() {
    auto& mgr = mailManager();
    if (mgr.getMailHaveRewardByType(m_type)) {
        const int32_t type = m_type;
        dialogManager().showDialog(
            lan("MAIL_LANGUAGE_DELETE_ALL_TIP_STR"),
            [type](MessageResult) {
                mailManager().send_mail_delete_all_c2s(type);
                popWindowManager().hide("common_dialog", {});
            },
            nullptr);
    } else if (mgr.getMailHaveCandeleteByType(m_type)) {
        mgr.send_mail_delete_all_c2s(m_type);
    } else {
        tip("MAIL_LANGUAGE_DELETE_NO_MAIL");
    }
}

void MailWnd::onClickAllGet() {
    if (mailManager().getMailHaveRewardByType(m_type)) {
        mailManager().send_mail_obtain_all_c2s(m_type);
    } else {
        tip("MAIL_LANGUAGE_NO_CAN_GET_REWARD_STR");
    }
}

void MailWnd::onClickNewMail() {
    if (m_currentTab != 1) {
        return;
    }
    if (!inGuild()) {
        tip("Chat_0007");
        return;
    }
    if (!Global::guildMgr->getIshaveCompetence(GuildDefine::GuildOptType::SEND_EMAIL)) {
        tip("MAIL_LANGUAGE_LIMIT_TO_SENG_MAIL_STR");
        return;
    }
    m_press.cancel();
    m_rightMode = 2;
    GameObject* root = gameObject();
    widget::show(widget::childAt(root, "right/send"), true);
    widget::show(widget::childAt(root, "right/receive"), false);
    widget::show(widget::labelAt(root, "right/tipLb"), false);
    onMailSendSuccess();
    widget::setText(widget::labelAt(root, "right/send/sendBtn/btnLb"), lan("MAIL_LANGUAGE_MAIL_SENDBTNLB_STR"));
    const std::string& guildName = Global::guildMgr->GetMyGuildName();
    widget::setText(widget::labelAt(root, "right/send/toLb"), guildName);
    if (m_toInput) {
        m_toInput->setValue(guildName);
    }
}

void MailWnd::onMailSendSuccess() {
    if (m_contentInput) {
        m_contentInput->setValue("");
        m_contentInput->setDefaultText(lan("MAIL_LANGUAGE_INPUT_GUILD_DEFAULT_STR"));
    }
}

void MailWnd::onSendMail() {
    const std::string content = m_contentInput ? m_contentInput->value() : std::string();
    if (content.empty()) {
        tip("MAIL_SEND_CONTEXT_NULL");
        return;
    }
    if (m_currentTab != 1) {
        return;
    }
    const std::string to = m_toInput ? m_toInput->value() : std::string();
    if (to.empty()) {
        tip("MAIL_LANGUAGE_SEND_NO_GUILD_TILE_STR");
        return;
    }
    mailManager().send_mail_send_c2s(shapedIfArabic(to), lan("MAIL_LANGUAGE_GUILD_TITLE_STR"), shapedIfArabic(content));
}

void MailWnd::onClickGet() {
    if (!m_select) {
        return;
    }
    if (m_select->hasAttachments()) {
        mailManager().send_mail_obtain_addition_c2s(m_select->p_mailId);
    } else {
        mailManager().send_mail_delete_c2s(m_select->p_mailId);
    }
}

void MailWnd::onContentPress(bool pressed) {
    if (!pressed) {
        m_press.release();
        return;
    }
    if (m_select && m_rightMode == 1 && m_select->p_msgcontent.str_id == 0) {
        m_press.press(TimeUtils::GetTimeStampMS64(true));
    }
}

void MailWnd::onContentDrag(float dy) {
    if (m_press.drag(dy)) {
        popWindowManager().hide("TranslateTip", {});
    }
}

void MailWnd::Update() {
    if (!m_select || !m_press.pressing()) {
        return;
    }
    if (m_press.tick(TimeUtils::GetTimeStampMS64(true))) {
        GameObject* content = widget::childAt(gameObject(), "right/receive/scroll/contentLb");
        popWindowManager().open("TranslateTip", Args{static_cast<int32_t>(TranslatTipsType::MAIL_CONTENT),
                                                     engine::Ref<MailWnd>(this), content});
    }
}

} // namespace kt
