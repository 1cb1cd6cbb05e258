#pragma once
// The guild's functions: the bounties, the daily donation, the welfare and the guild quests, each
// an entry with a go button; the bounty, welfare and quest entries carry their red dots.
#include "ui/windows/BaseWnd.h"

#include <cstdint>

namespace kt {

class GuildFuncWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "GuildFuncWnd"; }
    // Builds the window once and takes its red dots.
    void show();
    void updateTipVisible(int32_t type);

private:
    bool m_isinit = false;
};

} // namespace kt
