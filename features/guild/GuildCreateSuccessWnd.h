#pragma once
// The congratulation after a guild is founded, with the way into the new guild.
#include "ui/windows/BaseWnd.h"

#include <string>

namespace kt {

class GuildCreateSuccessWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "GuildCreateSuccessWnd"; }
    void setData(const std::string& guildName);
    void onClickGo();

private:
    void init();
    bool m_isinit = false;
};

} // namespace kt
