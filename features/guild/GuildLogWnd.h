#pragma once
// The guild's log: its events under day headings, in the server's order, each a line of rich text
// whose player names are coloured by title and open the player when tapped.
#include "engine/Ref.h"
#include "protocol/guild_info.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kt {

class QVGridList;
class RichTextView;
class RichLine;

struct GuildLogInfoVo {
    explicit GuildLogInfoVo(const qz_net::guild_log& log);
    int32_t p_type = 0;
    int32_t p_timestamp = 0;
    double m_receivetime = 0;
    std::vector<std::string> p_args;
    // The event's time moved on by the seconds since the record came.
    int64_t getCurrentTimeStamp() const;
    int32_t getMonth() const;
    int32_t getDay() const;
};
using GuildLogInfoVoPtr = std::shared_ptr<const GuildLogInfoVo>;

struct GuildLogDayInfoVo {
    int32_t p_month = 0;
    int32_t p_day = 0;
    std::vector<GuildLogInfoVoPtr> p_loginfos;
};
using GuildLogDayInfoVoPtr = std::shared_ptr<const GuildLogDayInfoVo>;

// Runs of entries of one UTC day and month, in the server's order (a date that comes back after
// another one starts a new group; years are not compared).
std::vector<GuildLogDayInfoVoPtr> groupGuildLogsByDay(const std::vector<qz_net::guild_log>& logs);
// An entry's line by its type; an unknown type, or an entry with fewer arguments than its type
// reads, gives an empty line.
void guildLogLine(const GuildLogInfoVo& entry, RichLine& line);

class GuildLogCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "GuildLogCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    int GetContentHeight() override;
    void _OnDestroy() override;
    RichTextView* richText() const { return m_richText.get(); }

private:
    void init();
    std::unique_ptr<RichTextView> m_richText;
    GuildLogInfoVoPtr m_data;
    bool m_isinit = false;
};

class GuildLogBigCell : public QVBaseCell {
public:
    static constexpr int32_t p_interval = 30;
    std::string_view typeName() const override { return "GuildLogBigCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    int GetContentHeight() override { return p_interval + m_totalheight; }
    const std::vector<engine::Ref<GuildLogCell>>& lines() const { return m_cells; }

private:
    std::vector<engine::Ref<GuildLogCell>> m_cells;
    GuildLogDayInfoVoPtr m_data;
    int32_t m_totalheight = 0;
    bool m_isinit = false;
};

class GuildLogWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "GuildLogWnd"; }
    // A missing reply is refused (logged).
    void setData(std::shared_ptr<const qz_net::guild_log_list_s2c> msg);
    QVGridList* grid() const { return m_grid.get(); }
    const std::vector<GuildLogDayInfoVoPtr>& days() const { return m_days; }

private:
    void init();
    engine::Ref<QVGridList> m_grid;
    std::vector<GuildLogDayInfoVoPtr> m_days;
    bool m_isinit = false;
};

} // namespace kt
