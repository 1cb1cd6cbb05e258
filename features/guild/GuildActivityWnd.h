#pragma once
// The guild's activities (the cargo escort and the guild boss, each an entry with a go button and
// its red dot) and the actions on one member of the member list (appoint, add as friend, chat,
// kick). Both hand the player on to the features that run them.
#include "features/guild/GuildData.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>

namespace kt {

class GuildActivityWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "GuildActivityWnd"; }
    // Builds the window once and takes its red dots.
    void show();
    void updateTipVisible(int32_t type);
    void onClickBusiness();
    void onClickBoss();

private:
    void initBoss();
    bool m_isinit = false;
};

class GuildActionWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "GuildActionWnd"; }
    // None is refused (logged).
    void setData(const GuildMemberInfoVoPtr& member);
    void onClickAppoint();
    void onClickAddFriend();
    void onClickChat();
    void onClickKick();

private:
    void init();
    void initWnd();
    GuildMemberInfoVoPtr m_data;
    bool m_isinit = false;
};

} // namespace kt
