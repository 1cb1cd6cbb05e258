#pragma once
// The guild's activities (the cargo escort and the guild boss, each an entry with a go button and
// its red dot); each hands the player on to the feature that runs it.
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

} // namespace kt
