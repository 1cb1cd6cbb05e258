#pragma once
// The window over the boss scene: the bosses left, the current boss's health or the finish note,
// the top of the damage ranking with the player's own place and damage, the inspire and its price,
// and the ways to the guild ranking, the explanation and the line-up. While it is open it asks for
// fresh map data once a minute.
#include "ui/windows/BaseWnd.h"

#include <cstdint>

namespace kt {

class GuildBossData;

class GuildBossUIWnd : public BaseWnd {
public:
    static constexpr int32_t REFRESH_INTERVAL = 60;
    static constexpr int32_t GUILDBOSS_EXPLAIN = 8;
    static constexpr int32_t GUILDBOSS_EMBATTLE = 6;

    std::string_view typeName() const override { return "GuildBossUIWnd"; }
    void setData(GuildBossData* data);
    void completedOpen() override;
    void Update() override;

    void initMapInfo();
    void initLeftCount();
    void initInspire();
    void onInspireSuccess();

    int32_t m_refreshmaplasttime = 0;

private:
    void init();
    void initSelfInfo();
    void initDamageRole();

    GuildBossData* m_data = nullptr;
    bool m_isinit = false;
};

} // namespace kt
