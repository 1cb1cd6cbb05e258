/*
 * Turns league flag, position and setting ids into sprites, texts and numbers through the tables,
 * and draws one league as a list row. The static helpers fall back to 0, false or an empty text
 * when a row is missing. A row cell needs a flag template, given to setCellGo, and a league
 * record, given to SetData, in either order; both calls bind the widgets first, and drawWhenReady
 * fills them from the stored record. Derived rows add their own parts through initExtra, run once
 * at the end of binding, and drawExtra, run at the end of a draw.
 */
#include "features/league/LeagueUtil.h"

#include "core/Global.h"
#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/LeagueDefine.h"
#include "defs/RankDefine.h"
#include "defs/RoleUtil.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/camp/CampFlag.h"
#include "features/camp/CampManager.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "features/league/LeagueManager.h"
#include "features/player/MainCharManager.h"
#include "tables/ConstantTables.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/camp.h"
#include "tables/language.h"
#include "tables/league.h"
#include "tables/shared_constant.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/PlayerText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <string>

namespace kt {

namespace {

using D = LeagueDefine;

// Integer division truncated toward zero; a divisor of 0 (a missing or zero constant) gives 0.
int32_t divOrZero(int32_t a, int32_t b) {
    // INT32_MIN / -1 does not fit in an int32_t and is as undefined as a division by zero, so it
    // gives 0 too.
    if (b == 0 || (a == INT32_MIN && b == -1)) {
        return 0;
    }
    return a / b;
}

// Before the character manager exists every attribute counts as 0, which makes the save times
// below 0 as well.
int32_t ownAttr32(int32_t key) {
    return Global::get<MainCharManager>() ? Global::get<MainCharManager>()->getAttrValueInt32(key) : 0;
}

// A smaller order number means a higher rank, so the largest int puts a position without an order
// last, and two such positions compare equal.
int32_t orderOrLowest(int32_t position) {
    return LeagueRights::orderOf(position).value_or(INT32_MAX);
}

} // namespace

int32_t LeagueUtil::getFlagId(int32_t bgId, int32_t iconId) {
    return CampFlag::makeFlagId(bgId, iconId);
}

void LeagueUtil::getBgAndIconIdByFlagId(int32_t flagId, int32_t& bgId, int32_t& iconId) {
    CampFlag::splitFlagId(flagId, bgId, iconId);
}

int32_t LeagueUtil::getConstValue(const Proto::FixedRow<Proto::league_common_proto>& row) {
    return Proto::LeagueCommon::first(row, "the constant is 0");
}

int32_t LeagueUtil::getLeagueWarConstValue(const Proto::FixedRow<Proto::league_war_common_proto>& row) {
    return Proto::LeagueWarCommon::first(row, "the constant is 0");
}

std::optional<engine::Color> LeagueUtil::forceColor(int32_t forceId) {
    return CampFlag::forceColor(forceId);
}

bool LeagueUtil::setFlagBgSp(engine::ui::UISprite* flagbgSp, int32_t flagbgId, int32_t forceId) {
    return CampFlag::setFlagBgSp(flagbgSp, flagbgId, forceId);
}

bool LeagueUtil::setFlagIconSp(engine::ui::UISprite* flagSp, int32_t flagiconId) {
    if (!flagSp) {
        return false;
    }
    const auto* row = Proto::findRow<Proto::league_flag_top_proto>(int64_t{flagiconId}, "the flag emblem is not drawn");
    if (!row) {
        return false;
    }
    flagSp->setSpriteName(std::string(row->icon));
    return true;
}

// Orders 1 and 3 give 1: the higher rank compares as the greater one, so an ascending sort lists
// the lowest rank first.
int32_t LeagueUtil::ComparePositionOrder(int32_t positionone, int32_t positiontwo) {
    const int32_t a = orderOrLowest(positionone);
    const int32_t b = orderOrLowest(positiontwo);
    return a > b ? -1 : (a < b ? 1 : 0);
}

// Orders 1 and 3 give -1, so an ascending sort lists the highest rank first; getOrderPosition
// relies on this.
int32_t LeagueUtil::ComparePosition(int32_t oneposition, int32_t twoposition) {
    const int32_t a = orderOrLowest(oneposition);
    const int32_t b = orderOrLowest(twoposition);
    return a < b ? -1 : (a > b ? 1 : 0);
}

std::vector<int32_t> LeagueUtil::getOrderPosition() {
    std::vector<int32_t> ids;
    Proto::league_pos_proto::Instance().ListItem([&](const Proto::league_pos_protoItem& row) {
        // A row whose id does not read as a decimal number is left out of the list.
        if (const auto id = Proto::decimalRowId<Proto::league_pos_proto>(row.id)) {
            ids.push_back(*id);
        }
    });
    // Positions of equal order keep the order in which the table lists them. The test must stay
    // strictly below 0, as a sort comparator may not call equal elements less.
    std::stable_sort(ids.begin(), ids.end(), [](int32_t a, int32_t b) { return ComparePosition(a, b) < 0; });
    return ids;
}

int32_t LeagueUtil::getLeagueWarCityMaxMemberByCityType(int32_t type) {
    const auto* row = Proto::findRow<Proto::league_city_type_proto>(int64_t{type}, "the city takes no members");
    if (!row) {
        return 0;
    }
    return row->maxlimit;
}

int32_t LeagueUtil::getLeagueWarCityMaxMemberByCity(int32_t cityId) {
    const auto* row = Proto::findRow<Proto::league_city_proto>(int64_t{cityId}, "the city takes no members");
    if (!row) {
        return 0;
    }
    // The limit takes two lookups, city to type and type to limit; a gap in either gives 0.
    return getLeagueWarCityMaxMemberByCityType(row->type);
}

namespace {
// Null when the player's camp position has no row; the callers then use the plain constant.
// Without a camp manager the position is taken as 0.
const Proto::force_pos_protoItem* ownForcePosRow() {
    const int32_t position = Global::get<CampManager>() ? Global::get<CampManager>()->getMySelfPosition() : 0;
    return Proto::findRow<Proto::force_pos_proto>(position, Proto::mayLack);
}
int32_t plus(int32_t a, int32_t b) {
    // The sum is made in 64 bits and then clamped, so INT32_MAX plus 1 stays INT32_MAX instead of
    // overflowing.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, INT32_MIN, INT32_MAX));
}
} // namespace

// The league-war constant plus what the player's own camp position adds: a constant of 5 and a
// buy_win_times of 3 give 8, and without a position row it stays 5.
int32_t LeagueUtil::getLeagueMaxWinTimes() {
    const int32_t base = getLeagueWarConstValue(Proto::fixed_rows::LEAGUEWAR_CONST_VALUE_MAX_WIN);
    const auto* row = ownForcePosRow();
    return row ? plus(base, row->buy_win_times) : base;
}

int32_t LeagueUtil::getLeagueMaxMagicTimes() {
    const int32_t base = getLeagueWarConstValue(Proto::fixed_rows::LEAGUEWAR_CONST_VALUE_MAGIC_WIN);
    const auto* row = ownForcePosRow();
    return row ? plus(base, row->buy_magic_times) : base;
}

// How many whole actions the player's action points pay for: 25 points at a cost of 10 give 2.
int32_t LeagueUtil::getLeagueMaxActionSaveTimes() {
    return divOrZero(ownAttr32(AttrKeyDefine::ATTR_SELF_ACTION),
                     getLeagueWarConstValue(Proto::fixed_rows::LEAGUEWAR_CONST_VALUE_ACTION_COST));
}

// A magic action uses up both attributes, so the scarcer one decides: 50 action points at a cost
// of 10 allow 5, 12 energy at a cost of 4 allows 3, and the result is 3.
int32_t LeagueUtil::getLeagueMaxMagicSaveTimes() {
    const int32_t byAction = divOrZero(ownAttr32(AttrKeyDefine::ATTR_SELF_ACTION),
                                       getLeagueWarConstValue(Proto::fixed_rows::LEAGUEWAR_CONST_VALUE_ACTION_COST));
    const int32_t byEnergy = divOrZero(ownAttr32(AttrKeyDefine::ATTR_SELF_ENERGY),
                                       getLeagueWarConstValue(Proto::fixed_rows::LEAGUEWAR_CONST_VALUE_ENERGY_COST));
    return std::min(byAction, byEnergy);
}

std::string LeagueUtil::languageName(int32_t languageId) {
    const auto* row = Proto::findRow<Proto::mutil_language_setting>(int64_t{languageId}, "the language has no name");
    if (!row) {
        return {};
    }
    return std::string(row->name);
}

std::string LeagueUtil::leaderCaption(ArabicColon arabic) {
    const std::string leader = UIUtils::lanStr("GUILD_LANGUAGE_GUILD_LEADER_STR");
    const std::string colon = UIUtils::lanStr("Common_ChineseMaohao_STR");
    // Both conditions are needed: a caller that passes Last gets the colon at the end in Arabic
    // too.
    const bool colonFirst = arabic == ArabicColon::First && GameLanguageManager::Instance().isArabic();
    return colonFirst ? colon + leader : leader + colon;
}

std::string LeagueUtil::underlinedName(std::string_view name) {
    return HtmlUtils::getWidgetUnderLineText(PlayerText::literal(name));
}

// Flag cell.

void LeagueFlagCell::init() {
    // setFlagData comes here on each change of flag, but the sprites are looked up only the first
    // time.
    if (is_init) {
        return;
    }
    is_init = true;
    m_flagbgSp = widget::spriteAt(gameObject(), "flagbgsp");
    m_flagSp = widget::spriteAt(gameObject(), "flagsp");
}

void LeagueFlagCell::setFlagData(const LeagueFlagCellData& data) {
    m_data = data;
    is_havedata = true;
    init();
    int32_t bg = 0;
    int32_t icon = 0;
    LeagueUtil::getBgAndIconIdByFlagId(data.p_flagId, bg, icon);
    // Background and emblem are set independently, so when one cannot be drawn the other still
    // changes.
    LeagueUtil::setFlagBgSp(m_flagbgSp.get(), bg, data.p_forceId);
    LeagueUtil::setFlagIconSp(m_flagSp.get(), icon);
}

LeagueFlagCell* makeLeagueFlagCell(engine::GameObject* flagCellGo, engine::GameObject* parent) {
    if (!flagCellGo || !parent) {
        LoggerHelper::Error("league: no flag cell template or no place for it; the flag is not shown");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(flagCellGo, parent);
    go->SetActive(true);
    go->transform()->setLocalScale(engine::Vector3::one());
    // The template may already carry the cell component; it is added only when the copy has none,
    // so that a copy does not end up with two.
    auto* cell = go->GetComponent<LeagueFlagCell>();
    return cell ? cell : go->AddComponent<LeagueFlagCell>();
}

// League rows.

void LeagueRowCell::initRow() {
    // Both setCellGo and SetData come here, whichever is first; the guard keeps the tap handlers
    // from being registered twice.
    if (is_init) {
        return;
    }
    is_init = true;
    engine::GameObject* go = root();
    // Rows without a rank leave these two unbound, and drawWhenReady skips them by the same test.
    if (showsRank()) {
        m_rankLb = widget::labelAt(go, "rankLb");
        m_ranksp = widget::spriteAt(go, "ranksp");
    }
    m_flagnode = widget::childAt(go, "flagnode");
    m_guildnameLb = widget::labelAt(go, "guildnameLb");
    m_guildleaderstrLb = widget::labelAt(go, "guildleaderstrLb");
    m_leaderLb = widget::labelAt(go, "guildleaderLb");
    m_fightLb = widget::labelAt(go, "fightLb");
    m_fightSp = widget::spriteAt(go, "fightbgsp");
    m_countLb = widget::labelAt(go, "rolenumLb");
    m_rolenumSp = widget::childAt(go, "rolenumsp");
    m_languageLb = widget::labelAt(go, "language/btnLb");
    widget::setText(m_guildleaderstrLb, LeagueUtil::leaderCaption());
    // The member count takes a tap in some rows only, and a drag on it scrolls the list in all.
    widget::dragsList(m_rolenumSp.get());
    if (m_leaderLb) {
        // The record is read at the time of the tap, so a cell that has been given another league
        // asks for that league's leader.
        widget::onRowClick(m_leaderLb->gameObject(), this, [](LeagueRowCell& s) {
            if (s.m_data && Global::get<CheckOtherManager>()) {
                Global::get<CheckOtherManager>()->send_inspect_role(s.m_data->p_leaderid, 0);
            }
        });
    }
    // Must come last, since an override may use the widgets bound above, as LeagueCell does with
    // m_rolenumSp.
    initExtra();
}

void LeagueRowCell::setCellGo(engine::GameObject* flagCellGo) {
    initRow();
    // The flag is made once; a later call with another template keeps the existing one.
    if (!m_flagcell) {
        m_flagcell = makeLeagueFlagCell(flagCellGo, m_flagnode.get());
    }
    // The row waits for a template its flag can be made from.
    if (!m_flagcell) {
        return;
    }
    templateCame();
}

void LeagueRowCell::SetData(const GridData& data) {
    auto vo = data.as<LeaguebinfoVo>();
    if (!vo) {
        // The row keeps its former record and is not redrawn.
        LoggerHelper::ErrorF("{}: a row that is not a league record is not shown", typeName());
        return;
    }
    initRow();
    // The record must be stored before dataCame, because the draw reads it from m_data.
    m_data = std::move(vo);
    dataCame();
}

GridDataId LeagueRowCell::GetDataId() {
    return m_data ? GridDataId(int64_t{m_data->p_leagueid}) : GridDataId{};
}

void LeagueRowCell::drawWhenReady() {
    if (!m_data) {
        return;
    }
    ++m_draws;
    const LeaguebinfoVo& d = *m_data;
    if (showsRank()) {
        const auto& medals = RankDefine::RANKTOPRANKPATH;
        // Ranks count from 1 and the medals from 0: with three medals, rank 3 takes medals[2],
        // while rank 4, or a rank of 0, is written as a number.
        const bool medal = d.p_rankindex >= 1 && d.p_rankindex <= static_cast<int32_t>(medals.size());
        // Both widgets are switched on every draw, because the same cell may have shown the other
        // one for its previous league.
        widget::show(m_ranksp, medal);
        widget::show(m_rankLb, !medal);
        if (medal) {
            widget::setSprite(m_ranksp, std::string(medals[static_cast<size_t>(d.p_rankindex - 1)]));
        } else {
            widget::setText(m_rankLb, std::to_string(d.p_rankindex));
        }
    }
    if (m_flagcell) {
        m_flagcell->setFlagData(LeagueFlagCellData(d.p_flag, d.p_force));
    }
    widget::setPlayerText(m_guildnameLb, d.p_leaguename);
    widget::setText(m_leaderLb, LeagueUtil::underlinedName(d.p_leadername));
    RoleUtil::setRoleNameByTitle(m_leaderLb.get(), d.p_leader_title);
    widget::setText(m_fightLb, std::to_string(d.p_total_fightforce));
    UIUtils::adjustFightLbBg(m_fightLb.get(), m_fightSp.get());
    // Reads as "(12/50)" for 12 members and a limit of 50; a missing limit shows as 0.
    widget::setText(m_countLb,
                    "(" + std::to_string(d.p_member_count) + "/" +
                        std::to_string(LeagueUtil::getConstValue(Proto::fixed_rows::LEAGUE_CONST_VALUE_MAXNUM)) + ")");
    widget::setText(m_languageLb, LeagueUtil::languageName(d.p_language));
    drawExtra();
}

void LeagueCell::initExtra() {
    engine::GameObject* go = root();
    widget::setText(widget::labelAt(go, "kingtagSp/tagLb"), UIUtils::lanStr("CHAT_LANGUAGE_CHANEL_NAME_4"));
    widget::show(widget::childAt(go, "kingtagSp"), false);
    // initRow has already looked this node up; a layout without it simply has no tap for the
    // member list.
    if (m_rolenumSp) {
        widget::onRowClick(m_rolenumSp.get(), this, [](LeagueCell& s) {
            if (s.m_data) {
                Global::use<LeagueManager>().send_league_query_members_c2s(s.m_data->p_leagueid);
            }
        });
    }
}

// The content must not be null, and each call adds a new grid without looking for an existing one,
// so call it once per content.
QVGridList* addLeagueRowGrid(engine::GameObject* content, engine::GameObject* rowPrefab) {
    auto* grid = content->AddComponent<QVGridList>();
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .cellW = 420,
                      .cellH = 127,
                      .colNum = 1,
                      .rowNum = 1,
                      .startX = 468,
                      .startY = -81,
                      .riskDis = -10,
                      .totaladd = false,
                      .cellPrefabObj = engine::Ref<engine::GameObject>(rowPrefab)});
    return grid;
}

} // namespace kt
