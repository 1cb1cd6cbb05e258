#pragma once
// The mailbox: the mails the server sends, filed in three boxes by mail type (system, guild, game
// master); titles and contents the server builds from text ids and arguments; the red dots of
// unread mail; and the requests that read, take, delete and send mail. The mailbox window is
// opened by name and told of every change while it shows.
#include "core/BaseManager.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/settings/BaseTranslatVo.h"
#include "protocol/mail.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kt {

class MailWnd;

class MailVo : public BaseTranslatVo {
public:
    explicit MailVo(const qz_net::mi& mail);

    // The server-built title when its text id has a row of the word table, else the plain title.
    std::string getTitle() const;
    // The server-built content when its text id has a row, else the (translated) plain content.
    std::string getContent() const;
    bool hasAttachments() const { return !p_systemitems.empty(); }

    int64_t p_mailId = 0;
    int32_t p_type = 0;
    int32_t p_detailtype = 0;
    int64_t p_fromid = 0;
    std::string p_from;
    int64_t p_toid = 0;
    std::string p_toname;
    std::string p_title;
    qz_net::msg_str p_msgtitle;
    qz_net::msg_str p_msgcontent;
    std::vector<qz_net::rw> p_systemitems;
    int32_t p_send_time = 0;
    int32_t p_has_read = 0;

private:
    std::string ownText(const std::string& text) const;
};

using MailVoPtr = std::shared_ptr<MailVo>;
using MailList = std::vector<MailVoPtr>;

// The text of one argument of a server-built content, by its key.
std::string mailArgText(const qz_net::kvobject& arg);

class MailData {
public:
    // The box of a mail type: 2 the guild's, 1 the system's, any other the game master's.
    static int32_t boxOf(int32_t type);

    void initMailData(const std::vector<qz_net::mi>& mails);
    MailVoPtr addMail(const qz_net::mi& mail);
    // The mail removed from the first box that holds it (system, guild, game master), or none.
    MailVoPtr remove(int64_t mailId);
    MailVoPtr find(int64_t mailId) const;

    MailList getMailDataByType(int32_t type) const;
    MailList getMailDataByDetailType(int32_t detailType) const;
    bool getHaveMail(int32_t type, int64_t mailId) const;
    bool getMailHaveRewardByType(int32_t type) const;
    bool getMailHaveCandeleteByType(int32_t type) const;
    bool getHaveUnread(int32_t type) const;

    MailList m_SystemMailList;
    MailList m_GuildMailList;
    MailList m_GMMailList;

private:
    MailList& box(int32_t type);
    const MailList& box(int32_t type) const { return const_cast<MailData*>(this)->box(type); }
};

class MailManager : public BaseManager<MailManager>, public engine::Anchored {
public:
    static constexpr std::string_view WND = WndNameDefine::MAIL_WND_NAME;

    MailManager();

    void send_mail_read_c2s(int64_t mailId);
    void send_mail_obtain_addition_c2s(int64_t mailId);
    void send_mail_delete_c2s(int64_t mailId);
    void send_mail_delete_all_c2s(int32_t type);
    void send_mail_obtain_all_c2s(int32_t type);
    void send_mail_send_c2s(const std::string& toname, const std::string& title, const std::string& content);

    MailList getMailDataByType(int32_t type) const { return m_data.getMailDataByType(type); }
    MailList getMailDataByDetailType(int32_t d) const { return m_data.getMailDataByDetailType(d); }
    bool getHaveMail(int32_t type, int64_t id) const { return m_data.getHaveMail(type, id); }
    bool getMailHaveRewardByType(int32_t type) const { return m_data.getMailHaveRewardByType(type); }
    bool getMailHaveCandeleteByType(int32_t type) const { return m_data.getMailHaveCandeleteByType(type); }
    bool getHaveNewMailbyType(int32_t type) const;
    bool getHaveNewMail() const;
    bool getTipVisible() const { return getHaveNewMail(); }
    // Mail order: newer first, then the larger id; a strict weak order.
    static bool CompareFunc(const MailVoPtr& a, const MailVoPtr& b);

    void setMailHadRead(int64_t mailId);
    void updateTipVisible();

    void recv_mail_info_init_s2c(const qz_net::mail_info_init_s2c& msg);
    void recv_mail_arrived_s2c(const qz_net::mail_arrived_s2c& msg);
    void recv_mail_send_success_s2c(const qz_net::mail_send_success_s2c& msg);
    void recv_mail_obtain_success_s2c(const qz_net::mail_obtain_success_s2c& msg);
    void recv_mail_delete_s2c(const qz_net::mail_delete_s2c& msg);
    void recv_mail_delete_all_s2c(const qz_net::mail_delete_all_s2c& msg);
    void recv_mail_obtain_all_success_s2c(const qz_net::mail_obtain_all_success_s2c& msg);

    MailData& data() { return m_data; }
    const MailData& data() const { return m_data; }

    engine::Ref<MailWnd> m_wnd;

private:
    MailData m_data;
    engine::Connections m_subs;
    engine::Connections m_tips;
};

void registerMailWindows();

} // namespace kt
