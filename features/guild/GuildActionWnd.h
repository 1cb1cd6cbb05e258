#pragma once
// The actions on one member of the member list (appoint, add as friend, chat, kick); each hands
// the player on to the feature that runs it.
#include "features/guild/GuildData.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>

namespace kt {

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
