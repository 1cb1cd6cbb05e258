#pragma once
// What every league and league-war screen shares: the flag id (background id x 10000 + emblem id)
// and its two sprites tinted by the camp's colour, the constants of the league and league-war
// tables, position comparisons, the league-war purchase caps; the flag cell, and the cell of one
// league in ranked lists with the list itself.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/camp/CampFlag.h"
#include "features/league/LeagueData.h"
#include "tables/FixedRows.h"
#include "ui/grid/QVBaseCell.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace kt {

class QVGridList;

class LeagueUtil {
public:
    LeagueUtil() = delete;

    static constexpr int32_t FLAG_BASE = CampFlag::FLAG_BASE;

    static int32_t getFlagId(int32_t bgId, int32_t iconId);
    static void getBgAndIconIdByFlagId(int32_t flagId, int32_t& bgId, int32_t& iconId);
    // First value of a setting's row; 0 (logged) when the row is missing or empty.
    static int32_t getConstValue(const Proto::FixedRow<Proto::league_common_proto>& row);
    static int32_t getLeagueWarConstValue(const Proto::FixedRow<Proto::league_war_common_proto>& row);
    // The camp's colour (force_proto -> color_proto); none (logged) when a row is missing.
    static std::optional<engine::Color> forceColor(int32_t forceId);
    // False (sprite left as it was, logged) when the background, emblem, camp or colour row is
    // missing: such a flag cannot be drawn.
    static bool setFlagBgSp(engine::ui::UISprite* flagbgSp, int32_t flagbgId, int32_t forceId);
    static bool setFlagIconSp(engine::ui::UISprite* flagSp, int32_t flagiconId);
    // -1 / 1 / 0 by the positions' order in league_pos_proto: lower ranks first, and the reverse.
    // A position without a row compares as the lowest rank.
    static int32_t ComparePositionOrder(int32_t positionone, int32_t positiontwo);
    static int32_t ComparePosition(int32_t oneposition, int32_t twoposition);
    static std::vector<int32_t> getOrderPosition();
    static int32_t getLeagueWarCityMaxMemberByCityType(int32_t type);
    static int32_t getLeagueWarCityMaxMemberByCity(int32_t cityId);
    static int32_t getLeagueMaxWinTimes();
    static int32_t getLeagueMaxMagicTimes();
    static int32_t getLeagueMaxActionSaveTimes();
    static int32_t getLeagueMaxMagicSaveTimes();
    // The name of a language of mutil_language_setting; empty (logged) without a row.
    static std::string languageName(int32_t languageId);
    // The leader caption ("Leader" + ":"), the other way round in Arabic unless the list keeps the
    // colon last there too (the guild ranking's rows do).
    enum class ArabicColon { First, Last };
    static std::string leaderCaption(ArabicColon arabic = ArabicColon::First);
    // A player-written name as an underlined label text: its own markup cannot open codes.
    static std::string underlinedName(std::string_view name);
};

struct LeagueFlagCellData {
    LeagueFlagCellData(int32_t flagId, int32_t forceId) : p_flagId(flagId), p_forceId(forceId) {}
    int32_t p_flagId = 0;
    int32_t p_forceId = 0;
};

class LeagueFlagCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "LeagueFlagCell"; }
    void setFlagData(const LeagueFlagCellData& data);
    const std::optional<LeagueFlagCellData>& data() const { return m_data; }
    engine::ui::UISprite* bgSp() const { return m_flagbgSp.get(); }
    engine::ui::UISprite* iconSp() const { return m_flagSp.get(); }

private:
    void init();
    engine::Ref<engine::ui::UISprite> m_flagbgSp;
    engine::Ref<engine::ui::UISprite> m_flagSp;
    bool is_init = false;
    bool is_havedata = false;
    std::optional<LeagueFlagCellData> m_data;
};

// A league flag cell copied from the template under `parent`; none (logged) without either.
LeagueFlagCell* makeLeagueFlagCell(engine::GameObject* flagCellGo, engine::GameObject* parent);

using LeaguebinfoVoPtr = std::shared_ptr<const LeaguebinfoVo>;

// The rows that draw one league: rank (medals 1..3, else the number), flag, name, leader link,
// fight force, members against the limit, language. The join row, the invitation row and the
// ranked row share it.
class LeagueRowCell : public QVBaseCell, public DrawsWhenReady {
public:
    void setCellGo(engine::GameObject* flagCellGo);
    // A row that is not a league record is refused (logged).
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    bool getIsReady() const { return is_init && readyToDraw(); }
    const LeaguebinfoVoPtr& league() const { return m_data; }
    LeagueFlagCell* flagCell() const { return m_flagcell.get(); }
    int32_t drawCount() const { return m_draws; }

protected:
    void initRow();
    void drawWhenReady() override;
    virtual bool showsRank() const { return true; }
    virtual void initExtra() {}
    virtual void drawExtra() {}
    engine::GameObject* root() const { return gameObject(); }

    engine::Ref<engine::ui::UILabel> m_rankLb;
    engine::Ref<engine::ui::UISprite> m_ranksp;
    engine::Ref<engine::GameObject> m_flagnode;
    engine::Ref<LeagueFlagCell> m_flagcell;
    engine::Ref<engine::ui::UILabel> m_guildnameLb;
    engine::Ref<engine::ui::UILabel> m_guildleaderstrLb;
    engine::Ref<engine::ui::UILabel> m_leaderLb;
    engine::Ref<engine::ui::UILabel> m_fightLb;
    engine::Ref<engine::ui::UISprite> m_fightSp;
    engine::Ref<engine::ui::UILabel> m_countLb;
    engine::Ref<engine::GameObject> m_rolenumSp;
    engine::Ref<engine::ui::UILabel> m_languageLb;
    bool is_init = false;
    LeaguebinfoVoPtr m_data;
    int32_t m_draws = 0;
};

// A league of the league ranking and the league-war invitation list.
class LeagueCell : public LeagueRowCell {
public:
    std::string_view typeName() const override { return "LeagueCell"; }

protected:
    void initExtra() override;
};

// The list of leagues in ranked lists, one league a row: a grid added to `content`, its rows made
// from `rowPrefab` (left as it is, as it may be shared). The caller dresses the new rows and inits it.
QVGridList* addLeagueRowGrid(engine::GameObject* content, engine::GameObject* rowPrefab);

} // namespace kt
