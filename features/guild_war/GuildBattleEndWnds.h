#pragma once
// The close of a point's war in the show scene: the round's result with its details and replay,
// and the war's end with the point's final holder and the countdown to the next applications.
#include "engine/Ref.h"
#include "features/guild_war/GuildBattleData.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <string_view>

namespace kt {

class GuildBattleResultWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "GuildBattleResultWnd"; }
    void setData(const GuildBattleOverviewData& data);
    void initWnd();
    void onClickDetail();
    void onClickReplay();
    void onClose();
    const GuildBattleOverviewData& data() const { return m_data; }

private:
    void setUp();
    GuildBattleOverviewData m_data;
    bool m_isinit = false;
};

class GuildBattleEndWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "GuildBattleEndWnd"; }
    void Update() override;
    void setData(const qz_net::guild_war_battle_end_s2c& msg);
    void initWnd();
    int32_t leftTime() const;
    bool counting() const { return m_iscounttime; }
    const qz_net::guild_war_battle_end_s2c& data() const { return m_data; }

private:
    void setUp();
    void updateCountDown();
    void onCountDownEnd();
    qz_net::guild_war_battle_end_s2c m_data;
    int32_t m_currenttime = 0;
    bool m_iscounttime = false;
    bool m_isinit = false;
};

void registerGuildBattleEndWnds();

} // namespace kt
