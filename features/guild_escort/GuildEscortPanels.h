#pragma once
// The escort's windows over the escort screen: the choice of goods, the fifty teams with their two
// seats, one van's crew with what robbing it would yield (or what it brings the player), and the
// records of the player's and the guild's robberies, each a line of text with links to the
// players named.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/guild_escort/GuildEscortData.h"
#include "protocol/records.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class QVGridList;
class QVIconTab;
class RichTextView;

// A rich text view on the "msg/content" area of `root`, its pieces copied from "msg/ChatLabel";
// none without that area.
std::unique_ptr<RichTextView> makeRichText(engine::GameObject* root);
// Shows `text` on the view, its plain pieces in `color`; nothing without a view.
void setRichText(RichTextView* view, const std::string& text, std::string_view color);

// The goods of one row: its name, icon and up to three rewards, and whether it was taken today.
class GuildEscortGoodsCell : public QVBaseCell {
public:
    static constexpr size_t REWARD_SLOTS = 3;
    std::string_view typeName() const override { return "GuildEscortGoodsCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override;
    GridDataId GetDataId() override { return int64_t{m_goodsId}; }
    void setGoods(int32_t goodsId);
    void updateAccept();
    int32_t goodsId() const { return m_goodsId; }

private:
    void init();
    int32_t m_goodsId = 0;
    bool m_isinit = false;
};

class GuildEscortGoodsWnd : public BaseWnd {
public:
    static constexpr float CELL_W = 195.0f;
    std::string_view typeName() const override { return "GuildEscortGoodsWnd"; }
    void setData(GuildEscortData* data);
    void initContent();
    void onAddGoods(int32_t goodsId);
    const std::vector<engine::Ref<GuildEscortGoodsCell>>& cells() const { return m_cells; }

private:
    void init();
    GuildEscortData* m_data = nullptr;
    std::vector<engine::Ref<GuildEscortGoodsCell>> m_cells;
    bool m_isinit = false;
};

// One seat of a team: the seated player, or the wait with the join (or, in the player's own team,
// the start alone with its gold cost).
class GuildEscortTeamRoleCell : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "GuildEscortTeamRoleCell"; }
    void setData(int32_t teamIndex, int32_t pos);
    void onClickAction();
    // What the action button does now: leave, start, join or nothing.
    enum class Action { NONE, LEAVE, START, JOIN };
    Action action() const;

private:
    void init();
    void draw();
    void showEmpty(bool ownTeam);
    int32_t m_index = 0;
    int32_t m_pos = EscortIds::LEFT;
    std::optional<GuildEscortTeamVo> m_team;
    bool m_isinit = false;
};

class GuildEscortTeamCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "GuildEscortTeamCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override;
    GridDataId GetDataId() override { return int64_t{m_index}; }
    void redraw();
    int32_t index() const { return m_index; }

private:
    int32_t m_index = 0;
};

class GuildEscortTeamWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "GuildEscortTeamWnd"; }
    void setData(GuildEscortData* data);
    void onUpDateOneDataWnd(int32_t index);
    size_t rowCount() const { return m_rowCount; }

private:
    void init();
    GuildEscortData* m_data = nullptr;
    engine::Ref<QVGridList> m_grid;
    engine::Connections m_subs;
    size_t m_rowCount = 0;
    bool m_isinit = false;
};

// A van's crew, guild and goods; its rewards for the player's own van, nothing to rob for a van of
// the player's guild, the robbery estimate for any other, with the rob button.
class GuildEscortTeamInfoWnd : public BaseWnd {
public:
    static constexpr size_t REWARD_SLOTS = 3;
    std::string_view typeName() const override { return "GuildEscortTeamInfoWnd"; }
    void setData(const GuildEscortCarVo* car);
    void onClickAction();
    int64_t carId() const { return m_carId; }

private:
    void init();
    void initWnd(const GuildEscortCarVo& car);
    void showSlots(const std::vector<std::pair<int32_t, int64_t>>& rewards);
    int64_t m_carId = 0;
    bool m_robbable = false;
    std::vector<GuildEscortCarRoleVo> m_crew;
    bool m_isinit = false;
};

// A player's name as a link to the player, in the colour of the player's title.
std::string escortRoleLink(const qz_net::display_role& role);
// The record lines: the players as role links (JSON-written data, names escaped), the record's
// language text in the hint colour.
std::string escortMyRecordText(const qz_net::g_c_role_record& r);
std::string escortGuildRecordText(const qz_net::g_c_guild_record& r);

class GuildEscortMyRecortCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "GuildEscortMyRecortCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override;
    GridDataId GetDataId() override { return m_data ? int64_t{m_data->record_id} : int64_t{0}; }
    void onClickWatch();
    RichTextView* richText() const { return m_richText.get(); }

protected:
    void _OnDestroy() override;

private:
    void init();
    std::optional<qz_net::g_c_role_record> m_data;
    std::unique_ptr<RichTextView> m_richText;
    bool m_isinit = false;
};

class GuildEscortGuildRecordCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "GuildEscortGuildRecordCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override;
    GridDataId GetDataId() override { return m_data ? int64_t{m_data->record_id} : int64_t{0}; }
    RichTextView* richText() const { return m_richText.get(); }

protected:
    void _OnDestroy() override;

private:
    void init();
    std::optional<qz_net::g_c_guild_record> m_data;
    std::unique_ptr<RichTextView> m_richText;
    bool m_isinit = false;
};

// The two record lists, each built on its first data.
class GuildEscortMyRecortPanel : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "GuildEscortMyRecortPanel"; }
    void setData(const std::vector<qz_net::g_c_role_record>& records);
    size_t rowCount() const { return m_rowCount; }
    QVGridList* grid() const { return m_grid.get(); }

private:
    engine::Ref<QVGridList> m_grid;
    engine::Connections m_subs;
    size_t m_rowCount = 0;
};

class GuildEscortGuildRecordPanel : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "GuildEscortGuildRecordPanel"; }
    void setData(const std::vector<qz_net::g_c_guild_record>& records);
    size_t rowCount() const { return m_rowCount; }
    QVGridList* grid() const { return m_grid.get(); }

private:
    engine::Ref<QVGridList> m_grid;
    engine::Connections m_subs;
    size_t m_rowCount = 0;
};

class GuildEscortRecordWnd : public BaseWnd {
public:
    enum RECORD_TAG : int32_t { MYRECORD = 0, GUILDRECORD = 1 };
    GuildEscortRecordWnd();
    ~GuildEscortRecordWnd() override;
    std::string_view typeName() const override { return "GuildEscortRecordWnd"; }
    void setData(GuildEscortData* data, int32_t firstTab);
    void onTabChange(int32_t index);
    // The two lists scroll in panels of their own above the window's.
    void setDepth(int32_t depth) override;
    GuildEscortMyRecortPanel* myPanel() const { return m_mypanel.get(); }
    GuildEscortGuildRecordPanel* guildPanel() const { return m_guildpanel.get(); }

private:
    void init();
    GuildEscortData* m_data = nullptr;
    std::unique_ptr<QVIconTab> m_tabbar;
    engine::Ref<GuildEscortMyRecortPanel> m_mypanel;
    engine::Ref<GuildEscortGuildRecordPanel> m_guildpanel;
    engine::Connections m_subs;
    bool m_isinit = false;
};

void registerGuildEscortPanelWindows();

} // namespace kt
