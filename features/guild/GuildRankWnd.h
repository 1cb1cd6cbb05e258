#pragma once
// The server's guilds ranked in the order it sends them, with the place of the player's guild.
#include "engine/Ref.h"
#include "features/guild/GuildData.h"
#include "features/guild/GuildJoinWnd.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"

#include <memory>
#include <vector>

namespace kt {

class QVGridList;

class GuildRankCell : public GuildRowCell {
public:
    std::string_view typeName() const override { return "GuildRankCell"; }

protected:
    bool isJoinRow() const override { return true; }
    bool colonFirstInArabic() const override { return false; }
};

class GuildRankWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "GuildRankWnd"; }
    // A missing reply is refused (logged).
    void setData(std::shared_ptr<const qz_net::guild_rank_s2c> msg);
    QVGridList* grid() const { return m_grid.get(); }

private:
    void init();
    engine::Ref<QVGridList> m_grid;
    std::vector<GuildinfoVoPtr> m_data;
    int32_t m_rank = 0;
    bool m_isinit = false;
};

} // namespace kt
