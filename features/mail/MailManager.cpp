/*
 * Keeps the player's mails in three boxes, builds the texts they show, and passes between the
 * server's messages and the mail window. The send methods leave the held mails alone; deletions
 * take effect when the server's message about them arrives. A handler that changes the boxes does
 * so before it refreshes the window and the tips, which depend on them. Titles and contents are
 * built on request, from a table row filled with the mail's arguments or, failing that, from the
 * text sent with the mail.
 */
#include "features/mail/MailManager.h"

#include "core/Global.h"
#include "core/lang/CompositeFormat.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/MailDefine.h"
#include "defs/MainUIDefine.h"
#include "features/guild/GuildManager.h"
#include "features/mail/MailWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/TipSources.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "tables/RowLookup.h"
#include "tables/guild_boss_war.h"
#include "tables/language.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/text/PlayerText.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/RewardWnd.h"
#include "ui/windows/WindowRegistration.h"
#include "world/data/AttrValue.h"

#include <algorithm>

namespace kt {

namespace {

using Key = Module::MailDefine::MailArgsKey;
// The reward window opened for what mails bring.

std::string fill(std::string_view word, const std::vector<std::string>& texts) {
    Args args;
    for (const auto& t : texts) {
        args.emplace_back(t);
    }
    return CompositeFormat::format(word, args);
}

// A failed conversion is logged and becomes empty text, so one bad argument costs its own place in
// the sentence and not the whole mail.
std::string valueText(const qz_net::kvobject& arg) {
    try {
        return World::AttrValue::fromKv(arg.value).toString();
    } catch (const std::exception& e) {
        LoggerHelper::WarningF("mail: argument {} is not readable ({})", arg.key, e.what());
        return {};
    }
}

} // namespace

// ---------------------------------------------------------------- MailVo

MailVo::MailVo(const qz_net::mi& m)
    : p_mailId(m.mailid), p_type(m.type), p_detailtype(m.detail_type), p_fromid(m.fromid), p_from(m.from),
      p_toid(m.toid), p_toname(m.toname), p_title(m.title), p_msgtitle(m.title_1), p_msgcontent(m.content_1),
      p_systemitems(m.systemitems), p_send_time(m.send_time), p_has_read(m.has_read) {
    initTranslat(std::to_string(m.mailid), m.content, TranslatTipsType::MAIL_CONTENT, 0);
}

std::string MailVo::ownText(const std::string& text) const {
    // A guild mail is written by a member; the other boxes hold the server's and the game
    // masters' mails, whose colours are meant.
    return p_type == 2 ? PlayerText::literal(text) : text;
}

// The table's wording comes first; an id of 0, or one without a row, falls back to the title sent
// with the mail.
std::string MailVo::getTitle() const {
    if (p_msgtitle.str_id == 0) {
        return ownText(p_title);
    }
    const auto* row = Proto::findRow<Proto::noteword>(p_msgtitle.str_id, Proto::mayLack);
    if (!row) {
        return ownText(p_title);
    }
    // The arguments may carry what players wrote (names, guild names): text, not markup.
    std::vector<std::string> texts;
    // Each argument adds exactly one text, if need be an empty one, so that the later ones keep
    // their positions.
    for (const auto& a : p_msgtitle.args) {
        texts.push_back(PlayerText::literal(valueText(a)));
    }
    return fill(row->word, texts);
}

// The key decides how the value is read: as a point in time, a table id, the key of a language
// text, or plain text. A key not listed here counts as plain text.
std::string mailArgText(const qz_net::kvobject& arg) {
    switch (static_cast<Key>(arg.key)) {
    case Key::TIMEKEY: {
        int64_t seconds = 0;
        try {
            seconds = World::AttrValue::fromKv(arg.value).toInt64();
        } catch (const std::exception& e) {
            // `seconds` is still 0 here, so the mail shows the day and time that 0 stands for.
            LoggerHelper::WarningF("mail: time argument is not a number ({})", e.what());
        }
        const DateTime t = TimeUtils::getDateTime(seconds);
        return UIUtils::lanStr("COMMON_DATA_WITH_DAY_TIME_STR",
                               {std::to_string(t.day), std::to_string(t.hour), std::to_string(t.minute)});
    }
    case Key::GUILDBATTLEPROTOKEY: {
        const std::string id = valueText(arg);
        if (const auto* row = Proto::findRow<Proto::guild_war_point_proto>(id, "the mail shows the id in its place")) {
            return std::string(row->name);
        }
        return id;
    }
    case Key::STRING_KEY:
        // The value names a language text and is not itself the text to show.
        return UIUtils::lanStr(valueText(arg));
    default:
        // Numbers and texts, such as a player's or a guild's name: shown as written.
        return PlayerText::literal(valueText(arg));
    }
}

// Falls back as getTitle does, but sends the arguments through mailArgText, which tells times and
// table ids from plain names.
std::string MailVo::getContent() const {
    const auto* row =
        p_msgcontent.str_id == 0 ? nullptr : Proto::findRow<Proto::noteword>(p_msgcontent.str_id, Proto::mayLack);
    if (!row) {
        return ownText(content);
    }
    std::vector<std::string> texts;
    for (const auto& a : p_msgcontent.args) {
        texts.push_back(mailArgText(a));
    }
    return fill(row->word, texts);
}

// ---------------------------------------------------------------- MailData

int32_t MailData::boxOf(int32_t type) {
    // Types 1 and 2 have boxes of their own, and any other value, say 0, 3 or 7, shares the third.
    // No mail is refused for its type.
    return type == 2 ? 2 : type == 1 ? 1 : 3;
}

MailList& MailData::box(int32_t type) {
    switch (boxOf(type)) {
    case 1:
        return m_SystemMailList;
    case 2:
        return m_GuildMailList;
    default:
        return m_GMMailList;
    }
}

// Starts from empty boxes, so a mail missing from the list is gone afterwards. Since each entry
// goes through addMail, the later of two with the same id is the one that stays.
void MailData::initMailData(const std::vector<qz_net::mi>& mails) {
    m_SystemMailList.clear();
    m_GuildMailList.clear();
    m_GMMailList.clear();
    for (const auto& m : mails) {
        addMail(m);
    }
}

MailVoPtr MailData::addMail(const qz_net::mi& mail) {
    auto vo = std::make_shared<MailVo>(mail);
    // A mail id is held once over all boxes: a repeated one replaces the mail held.
    remove(vo->p_mailId);
    // The push has to follow the removal, which might otherwise find the new mail instead of the
    // old. As the removal searches all boxes, a mail resent with type 2 instead of 1 moves from
    // the first box to the second.
    box(vo->p_type).push_back(vo);
    return vo;
}

// Stops at the first match, which is enough because addMail keeps ids unique. An unknown id gives
// null.
MailVoPtr MailData::remove(int64_t mailId) {
    for (MailList* list : {&m_SystemMailList, &m_GuildMailList, &m_GMMailList}) {
        auto it = std::find_if(list->begin(), list->end(), [&](const MailVoPtr& m) { return m->p_mailId == mailId; });
        if (it != list->end()) {
            // Copied before the erase, which destroys the list's own pointer and leaves `it`
            // unusable.
            MailVoPtr vo = *it;
            list->erase(it);
            return vo;
        }
    }
    return nullptr;
}

MailVoPtr MailData::find(int64_t mailId) const {
    for (const MailList* list : {&m_SystemMailList, &m_GuildMailList, &m_GMMailList}) {
        for (const auto& m : *list) {
            if (m->p_mailId == mailId) {
                return m;
            }
        }
    }
    return nullptr;
}

// The caller gets a list of its own, so sorting it leaves the box as it is. The mails are shared,
// though, and a change to one shows in both.
MailList MailData::getMailDataByType(int32_t type) const {
    return box(type);
}

MailList MailData::getMailDataByDetailType(int32_t detailType) const {
    MailList out;
    // The result follows this order of boxes and is not sorted by time.
    for (const MailList* list : {&m_SystemMailList, &m_GMMailList, &m_GuildMailList}) {
        for (const auto& m : *list) {
            if (m->p_detailtype == detailType) {
                out.push_back(m);
            }
        }
    }
    return out;
}

// Looks only in the box that `type` maps to, whereas find searches all three.
bool MailData::getHaveMail(int32_t type, int64_t mailId) const {
    const auto& list = box(type);
    return std::any_of(list.begin(), list.end(), [&](const MailVoPtr& m) { return m->p_mailId == mailId; });
}

bool MailData::getMailHaveRewardByType(int32_t type) const {
    const auto& list = box(type);
    return std::any_of(list.begin(), list.end(), [](const MailVoPtr& m) { return m->hasAttachments(); });
}

// True when at least one mail has no attachments. A mixed box makes both this and
// getMailHaveRewardByType true; an empty one makes both false.
bool MailData::getMailHaveCandeleteByType(int32_t type) const {
    const auto& list = box(type);
    return std::any_of(list.begin(), list.end(), [](const MailVoPtr& m) { return !m->hasAttachments(); });
}

bool MailData::getHaveUnread(int32_t type) const {
    const auto& list = box(type);
    return std::any_of(list.begin(), list.end(), [](const MailVoPtr& m) { return m->p_has_read == 0; });
}

// ---------------------------------------------------------------- MailManager

MailManager::MailManager() {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    using M = MailManager;
    onErrorTips<qz_net::mail_error_s2c>(this, m_subs);
    m_subs += d->on(this, &M::recv_mail_info_init_s2c);
    m_subs += d->on(this, &M::recv_mail_arrived_s2c);
    m_subs += d->on(this, &M::recv_mail_send_success_s2c);
    m_subs += d->on(this, &M::recv_mail_obtain_success_s2c);
    m_subs += d->on(this, &M::recv_mail_delete_s2c);
    m_subs += d->on(this, &M::recv_mail_delete_all_s2c);
    m_subs += d->on(this, &M::recv_mail_obtain_all_success_s2c);
    m_tips += TipSources::add(MainUIDefine::EMAILTITLE, [] { return Global::use<MailManager>().getTipVisible(); });
}

void MailManager::send_mail_read_c2s(int64_t mailId) {
    sendRequest(qz_net::mail_read_c2s(mailId), false);
}

void MailManager::send_mail_obtain_addition_c2s(int64_t mailId) {
    sendRequest(qz_net::mail_obtain_addition_c2s(mailId));
}

void MailManager::send_mail_delete_c2s(int64_t mailId) {
    sendRequest(qz_net::mail_delete_c2s(mailId));
}

void MailManager::send_mail_delete_all_c2s(int32_t type) {
    // The type travels as one byte, so only 0 to 255 arrive unchanged; the box numbers 1 to 3 fit.
    sendRequest(qz_net::mail_delete_all_c2s(static_cast<uint8_t>(type)));
}

void MailManager::send_mail_obtain_all_c2s(int32_t type) {
    sendRequest(qz_net::mail_obtain_all_c2s(static_cast<uint8_t>(type)));
}

void MailManager::send_mail_send_c2s(const std::string& toname, const std::string& title, const std::string& content) {
    sendRequest(qz_net::mail_send_c2s(toname, title, content));
}

bool MailManager::getHaveNewMailbyType(int32_t type) const {
    // Unread guild mails do not count while the player has no guild, nor while there is no guild
    // manager to ask.
    if (MailData::boxOf(type) == 2 && !(Global::get<GuildManager>() && Global::get<GuildManager>()->GetIsHaveGuild())) {
        return false;
    }
    return m_data.getHaveUnread(type);
}

bool MailManager::getHaveNewMail() const {
    return getHaveNewMailbyType(1) || getHaveNewMailbyType(2) || getHaveNewMailbyType(3);
}

// Puts the newest first and settles equal times by the higher id: of mails 7 and 9, both sent at
// 100, 9 comes first. A mail compared with itself gives false, as a sort requires.
bool MailManager::CompareFunc(const MailVoPtr& a, const MailVoPtr& b) {
    if (!a || !b || a == b) {
        return false;
    }
    if (a->p_send_time != b->p_send_time) {
        return a->p_send_time > b->p_send_time;
    }
    return a->p_mailId > b->p_mailId;
}

// Marks the held mail only; telling the server is left to send_mail_read_c2s. The flag is set
// before the refreshes because getHaveUnread reads it.
void MailManager::setMailHadRead(int64_t mailId) {
    MailVoPtr vo = m_data.find(mailId);
    if (!vo) {
        return;
    }
    vo->p_has_read = 1;
    if (m_wnd) {
        m_wnd->undateReadTag(mailId);
    }
    updateTipVisible();
}

void MailManager::updateTipVisible() {
    if (Global::get<UICenterManager>()) {
        Global::get<UICenterManager>()->UpdataTips(std::string(MainUIDefine::EMAILTITLE), false);
    }
    // Mails come and go whether or not the window is open, so m_wnd is tested before each use.
    if (m_wnd) {
        m_wnd->updateTipVisible();
    }
}

void MailManager::recv_mail_info_init_s2c(const qz_net::mail_info_init_s2c& msg) {
    m_data.initMailData(msg.mail_infos);
}

void MailManager::recv_mail_arrived_s2c(const qz_net::mail_arrived_s2c& msg) {
    MailVoPtr vo = m_data.addMail(msg.mail_info);
    updateTipVisible();
    if (m_wnd) {
        m_wnd->onMailArrived(vo);
    }
}

void MailManager::recv_mail_send_success_s2c(const qz_net::mail_send_success_s2c&) {
    Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("MAIL_SEND_SUCCESS"));
    if (m_wnd) {
        m_wnd->onMailSendSuccess();
    }
}

void MailManager::recv_mail_obtain_success_s2c(const qz_net::mail_obtain_success_s2c& msg) {
    openRewardWnd(RewardKind::FROM_EMAIL, msg.add_itmes);
}

void MailManager::recv_mail_delete_s2c(const qz_net::mail_delete_s2c& msg) {
    m_data.remove(msg.mailid);
    if (m_wnd) {
        m_wnd->updateOnDelete(msg.mailid);
    }
    updateTipVisible();
}

void MailManager::recv_mail_delete_all_s2c(const qz_net::mail_delete_all_s2c& msg) {
    // Ids that are not held are passed over. The window and the tips are refreshed once after the
    // loop, not for each mail.
    for (int64_t id : msg.mailids) {
        m_data.remove(id);
    }
    if (m_wnd) {
        m_wnd->updateOnDeleteAll();
    }
    updateTipVisible();
}

void MailManager::recv_mail_obtain_all_success_s2c(const qz_net::mail_obtain_all_success_s2c& msg) {
    openRewardWnd(RewardKind::FROM_EMAIL, msg.rewards);
}

void registerMailWindows() {
    LayoutWindowCalls<MailWnd> calls;
    calls.opened = [](MailWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args& list) {
        // The opening argument may be left out, and a missing second template is passed on as
        // null.
        wnd.setData(optionalArg<int32_t>(list, 0, 0), objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<MailWnd>(MailManager::WND, WindowLayer::Wnd, &MailManager::m_wnd, std::move(calls));
}

} // namespace kt
