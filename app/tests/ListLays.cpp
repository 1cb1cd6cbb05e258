// The lists whose windows lay their entries themselves, one entry per list (see ListLays.h), each
// count laid through the window's own code: a player's tap where one chooses what the window shows,
// else the data the window draws from, as the server sends it.
#include "app/tests/ListLays.h"

#include "app/tests/LayoutCounts.h"
#include "app/tests/LayoutSteps.h"

#include "core/Global.h"
#include "defs/AttrEffectDefine.h"
#include "defs/AttrKeyDefine.h"
#include "defs/BuyIconDefine.h"
#include "defs/CollegeDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/TechDefine.h"
#include "defs/ItemDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UISprite.h"
#include "features/activity_panels/PanelRules.h"
#include "features/arena/ArenaInfoWnds.h"
#include "features/campaign/CampaignWindows.h"
#include "features/equipment/EquipInfoPanel.h"
#include "features/evaluate/EvaluateWnds.h"
#include "features/gold_egg/GoldEggManager.h"
#include "features/gold_egg/GoldEggWnds.h"
#include "features/guild/GuildChangeFlagWnd.h"
#include "features/guild/GuildCreatePanel.h"
#include "features/guild/GuildWelfareWnd.h"
#include "features/guild_boss/GuildBossInfoWnd.h"
#include "features/hero_window/RoleListCell.h"
#include "features/items/ItemInfoPanel.h"
#include "features/items/ItemTables.h"
#include "features/items/ItemUtil.h"
#include "features/items/ItemVo.h"
#include "features/items/PropoTipWnd.h"
#include "features/items/bag/ItemBagWnd.h"
#include "features/lord/BuyIconWnd.h"
#include "features/lord/CollegeManager.h"
#include "features/lord/SkillWnd.h"
#include "features/mounts/RideInfoWnd.h"
#include "features/mounts/RideManager.h"
#include "features/mounts/RideVo.h"
#include "features/mounts/RideUtil.h"
#include "features/settings/TipWindows.h"
#include "features/shops/BlackBuyWnd.h"
#include "features/tech/TechHeroListWnd.h"
#include "features/vip/NewVIPWnd.h"
#include "features/vip/VIPEffectWnd.h"
#include "features/vip/VIPManager.h"
#include "protocol/dice.h"
#include "protocol/gold_egg.h"
#include "protocol/item.h"
#include "protocol/mount.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/arena.h"
#include "tables/boss_activity.h"
#include "tables/exchange_explain.h"
#include "tables/gold_egg.h"
#include "tables/growth_misc.h"
#include "tables/guild_boss_war.h"
#include "tables/guild_core.h"
#include "tables/league.h"
#include "tables/mount.h"
#include "tables/score_sign_in.h"
#include "tables/servant_hero.h"
#include "tables/skill_college.h"
#include "tables/soul.h"
#include "tables/talent_tech.h"
#include "tools/peer/ActivityAnswers.h"
#include "tools/peer/ScoreTableAnswers.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/BaseWnd.h"
#include "world/data/BaseData.h"

#include <algorithm>
#include <array>
#include <set>

namespace kt::testing {
namespace {

using W = WndNameDefine;

// ---- the hero window ----

// The role list of the hero window, below its root.
constexpr std::string_view ROLE_LIST = "Bottom/Bottomtoppanel/hideform/roleview/rolegrid";

// The special skills the attribute tab lists for a record: the hero's from its advance table, none
// for the lord.
int specialsOf(const World::BaseData& record) {
    if (record.IsHeroLord()) {
        return 0;
    }
    return static_cast<int>(RoleUtil::getHeroSpecialSkills(record.getValueInt32(AttrKeyDefine::ATTR_PROTOID)).size());
}

// What the shipped heroes show: the lord none, each hero its advance table's.
std::vector<int> specialCounts() {
    std::set<int> counts{0};
    Proto::servant_hero_proto::Instance().ListItem([&](const Proto::servant_hero_protoItem& row) {
        if (const auto id = Proto::decimalRowId<Proto::servant_hero_proto>(row.id)) {
            counts.insert(static_cast<int>(RoleUtil::getHeroSpecialSkills(static_cast<int32_t>(*id)).size()));
        }
    });
    return {counts.begin(), counts.end()};
}

// A player's tap on the first role of the window's list that shows `count` special skills, which
// the window then shows in every tab.
bool showRoleWithSpecials(LaysContext& c, int count, std::string& why) {
    engine::GameObject* list = c.root ? c.root->findChildExact(ROLE_LIST) : nullptr;
    auto* grid = list ? list->findComponent<QVGridList>() : nullptr;
    if (!grid) {
        why = "the window shows no role list";
        return false;
    }
    for (const engine::Ref<engine::GameObject>& go : grid->getAllCells()) {
        auto* cell = go ? go->findComponent<RoleCell>() : nullptr;
        if (!cell || !cell->data() || !go->activeInHierarchy() || specialsOf(*cell->data()) != count) {
            continue;
        }
        if (cell->selected()) {
            return true;
        }
        // The cell's portrait frame takes the tap.
        engine::GameObject* face = cell->m_portrait.frame ? cell->m_portrait.frame->gameObject() : nullptr;
        if (!face || !c.tap(face)) {
            why = "a tap on the role's cell did not reach it";
            return false;
        }
        return c.walk.runUntil([&] { return cell && cell->selected(); });
    }
    why = "the window lists no role with " + std::to_string(count) + " special skills";
    return false;
}

ListLays roleTab(std::string_view panel) {
    return {std::string(W::ROLE_WND_NAME),
            "Right/Middle/" + std::string(panel) + "(Clone)/node/contentview/content",
            "special skills of the role shown (the lord none)",
            specialCounts,
            showRoleWithSpecials,
            [](LaysContext& c) {
                std::string why;
                static_cast<void>(showRoleWithSpecials(c, 0, why));
            }};
}

// ---- the charge window's privilege page ----

// The page of one VIP level, turned to by a player's taps on the arrows under `form`; false when
// an arrow does not turn it. `shown` reads the level the page shows (none: no such page).
bool turnToVipLevel(LaysContext& c, engine::GameObject* form, const std::function<std::optional<int>()>& shown,
                    int level, std::string& why) {
    if (!form || !shown()) {
        why = "the window shows no privilege page";
        return false;
    }
    for (int turns = 0; *shown() != level; ++turns) {
        const int before = *shown();
        engine::GameObject* arrow = form->findChildExact(before < level ? "rightBtn" : "leftBtn");
        if (turns > VIPManager::getMaxVipLevel() || !arrow || !c.tap(arrow) ||
            !c.walk.runUntil([&] { return !shown() || *shown() != before; }) || !shown()) {
            why = "the page's arrows did not turn it to the level";
            return false;
        }
    }
    return true;
}

bool showVipLevel(LaysContext& c, int level, std::string& why) {
    engine::GameObject* form = c.root ? c.root->findChildExact("vipForm") : nullptr;
    const engine::Ref<NewVIPWnd> page(form ? form->findComponent<NewVIPWnd>() : nullptr);
    return turnToVipLevel(
        c, form, [&] { return page ? std::optional<int>(page->shownLevel()) : std::nullopt; }, level, why);
}

// The privilege effects window shows a level and the next beside it.
bool showVipEffects(LaysContext& c, int level, std::string& why) {
    const engine::Ref<VIPEffectWnd> wnd(c.root ? c.root->findComponent<VIPEffectWnd>() : nullptr);
    return turnToVipLevel(
        c, c.root, [&] { return wnd ? std::optional<int>(wnd->currentLevel()) : std::nullopt; }, level, why);
}

// The levels from none to `top`.
std::vector<int> levelsUpTo(int top) {
    std::vector<int> out;
    for (int level = 0; level <= top; ++level) {
        out.push_back(level);
    }
    return out;
}

// ---- lists that show the row a player chooses in another list ----

// Each detail panel is laid for the first rows of the list beside it, one after another.
constexpr int ROWS_CHOSEN = 12;

std::vector<int> chosenPlaces() {
    std::vector<int> out;
    for (int place = 1; place <= ROWS_CHOSEN; ++place) {
        out.push_back(place);
    }
    return out;
}

// Where a player chooses the row a panel lays: the list (below the window's root; the first shown
// of several, where each tab shows its own) and the part of its row that takes the tap.
// `hiddenOnceChosen`: the row hides that part while it is the one shown.
struct RowChooser {
    std::vector<std::string_view> grids;
    std::string_view face;
    bool hiddenOnceChosen = false;
};

// The nearest part of that name below `go` (an item's own button before the pictures inside it).
engine::GameObject* partNamed(engine::GameObject* go, std::string_view name) {
    std::vector<engine::GameObject*> level{go};
    while (!level.empty()) {
        std::vector<engine::GameObject*> next;
        for (engine::GameObject* g : level) {
            for (size_t i = 0; g && i < g->childCount(); ++i) {
                if (g->child(i)->name() == name) {
                    return g->child(i);
                }
                next.push_back(g->child(i));
            }
        }
        level = std::move(next);
    }
    return nullptr;
}

engine::GameObject* shownList(engine::GameObject* root, const RowChooser& chooser) {
    for (std::string_view path : chooser.grids) {
        if (engine::GameObject* go = root ? root->findChildExact(path) : nullptr; go && go->activeInHierarchy()) {
            return go;
        }
    }
    return nullptr;
}

// A player's tap on the row at `place` (from 1) of the chooser's list, whose entry the panel at
// `list` then lays out; no state of that panel where the list holds no row there or the panel
// shows another kind of entry.
bool chooseRow(LaysContext& c, const RowChooser& chooser, std::string_view list, int place, std::string& why) {
    engine::GameObject* content = shownList(c.root, chooser);
    auto* grid = content ? content->findComponent<QVGridList>() : nullptr;
    const GridDataList* rows = grid ? grid->getDatas() : nullptr;
    if (!rows || place > static_cast<int>(rows->size())) {
        return false;
    }
    grid->DirectToIndex(place - 1);
    QVBaseCell* cell = grid->GetCellByIndex(place - 1);
    // The face is a path below the row, or a name that may lie in an item the row holds (a good's
    // item cell); a row whose item is not there yet has none.
    engine::GameObject* face = !cell ? nullptr
                               : chooser.face.find('/') != std::string_view::npos
                                   ? cell->gameObject()->findChildExact(chooser.face)
                                   : partNamed(cell->gameObject(), chooser.face);
    const auto panelShown = [&] {
        engine::GameObject* shown = c.root->findChildExact(list);
        return shown && shown->activeInHierarchy();
    };
    if (face && !face->activeInHierarchy() && chooser.hiddenOnceChosen) {
        return panelShown();
    }
    if (!face || !face->activeInHierarchy()) {
        return false;
    }
    if (!c.tap(face)) {
        why = "a tap on the row did not reach it";
        return false;
    }
    c.walk.runUntil([] { return true; });
    return panelShown();
}

ListLays chosenRowPanel(std::string_view window, std::string list, std::string what, RowChooser chooser) {
    return {std::string(window),
            list,
            std::move(what),
            chosenPlaces,
            [list, chooser](LaysContext& c, int place, std::string& why) {
                return chooseRow(c, chooser, list, place, why);
            },
            [list, chooser](LaysContext& c) {
                std::string why;
                static_cast<void>(chooseRow(c, chooser, list, 1, why));
            }};
}

// The bag's grid and the part of a cell a tap chooses it by.
const RowChooser BAG_ITEMS{{"middle/gridscroll/gridcontent"}, "qualitysp"};

ListLays bagDetail(std::string_view panel) {
    return chosenRowPanel(W::ITEM_WND_NAME, "right/" + std::string(panel) + "/scroll/content",
                          "the place of the bag's item chosen", BAG_ITEMS);
}

// ---- lists whose entries the window's code fixes ----

// A list whose entries are the layout's own, as many as the code that binds them names: the one
// state it has is laid as the window opens.
ListLays fixedByCode(std::string_view window, std::string list, std::string what, int count) {
    return {std::string(window), std::move(list), std::move(what), [count] { return std::vector<int>{count}; },
            [](LaysContext&, int, std::string&) { return true; }};
}

// ---- the lord's skills ----

// A player's tap on the `place`th skill of the school shown (from 1), whose effect the panel
// beside the list then shows; no state where the school has fewer skills.
bool chooseSkill(LaysContext& c, int place, std::string& why) {
    const engine::Ref<SkillWnd> wnd(c.root ? c.root->findComponent<SkillWnd>() : nullptr);
    if (!wnd) {
        why = "the window shows no skills";
        return false;
    }
    if (place > static_cast<int>(wnd->m_cells.size())) {
        return false;
    }
    const engine::Ref<SkillCell> cell = wnd->m_cells[static_cast<size_t>(place - 1)];
    if (!cell) {
        return false;
    }
    if (wnd->m_selectCell == cell) {
        return true;
    }
    engine::GameObject* face = wnd->getWidgetByIndex(cell->skillId());
    c.walk.runUntil([] { return true; });
    if (!face || !c.tap(face)) {
        why = "a tap on the skill did not reach it";
        return false;
    }
    return c.walk.runUntil([&] { return !wnd || wnd->m_selectCell == cell; }) && wnd;
}

// ---- the explanation window ----

// Every explanation the shipped table holds, by its id.
std::vector<int> explainIds() {
    std::set<int> out;
    Proto::explain_proto::Instance().ListItem([&](const Proto::explain_protoItem& row) {
        if (const auto id = Proto::decimalRowId<Proto::explain_proto>(row.id)) {
            out.insert(*id);
        }
    });
    return {out.begin(), out.end()};
}

// ---- the evaluation rules ----

// The places a ranking's rules are shown for: none (not ranked) and the first place of each reward's
// range in `Table`, whose reward the page shows as the player's own.
template <class Table> std::vector<int> rankPlaces() {
    std::set<int> out{0};
    Table::Instance().ListItem([&](const auto& row) {
        if (!row.rankarea.empty()) {
            out.insert(row.rankarea[0]);
        }
    });
    return {out.begin(), out.end()};
}

// The window's opener gives it `value` again (the player's place, the explanation to show); true
// once the window shows it as `shows` sees it.
template <class Wnd, class Shows>
bool openerGives(LaysContext& c, int value, std::string_view none, std::string& why, Shows shows) {
    const engine::Ref<Wnd> wnd(c.root ? c.root->findComponent<Wnd>() : nullptr);
    if (!wnd) {
        why = none;
        return false;
    }
    wnd->setData(value);
    // What it laid before goes at the frame's end, before the player sees the page drawn.
    int frames = 0;
    return c.walk.runUntil([&] { return !wnd || (++frames > 1 && shows(*wnd)); }) && wnd;
}

bool showEvaluatePlace(LaysContext& c, int place, std::string& why) {
    return openerGives<EvaluateExplainWnd>(
        c, place, "the window shows no evaluation rules", why,
        [place](const EvaluateExplainWnd& w) { return w.rank() == place && !w.rows().empty(); });
}

bool showGoldEggPlace(LaysContext& c, int place, std::string& why) {
    return openerGives<GoldEggExplainWnd>(c, place, "the window shows no gold egg rules", why,
                                          [place](const GoldEggExplainWnd& w) { return w.m_currentrank == place; });
}

bool showExplain(LaysContext& c, int id, std::string& why) {
    return openerGives<ExplainWnd>(c, id, "the window shows no explanation", why,
                                   [id](const ExplainWnd& w) { return w.m_explainId == id; });
}

// ---- the guild's welfare ----

// The server gives no bound to a welfare's rewards, and the code lays each one a step further right:
// the check lays two past the four the panel's width holds.
constexpr int MOST_WELFARE_REWARDS = 6;

// The welfare's base and war rewards, `count` of each, as the server sends them again.
bool giveWelfare(LaysContext& c, int count, std::string& why) {
    if (!c.root || !c.root->findComponent<GuildWelfareWnd>()) {
        why = "the window shows no welfare";
        return false;
    }
    qz_net::guild_welfare_update_info_s2c update;
    update.base_welfare = shippedItems(count);
    update.w_occupy_welfare = shippedItems(count);
    update.small_count = 1;
    update.middle_count = 2;
    update.big_count = 3;
    arrives(update);
    c.walk.runUntil([] { return true; });
    return true;
}

// ---- the gear's information list ----

// The gear panel that lays the information list at `list` (below the window's root): the tip's
// body the list lies in.
EquipInfoPanel* gearPanelOf(const LaysContext& c, std::string_view list) {
    for (engine::GameObject* go = c.root ? c.root->findChildExact(list) : nullptr; go; go = go->parent()) {
        if (auto* panel = go->findComponent<EquipInfoPanel>()) {
            return panel;
        }
        if (go == c.root) {
            break;
        }
    }
    return nullptr;
}

// Equipment's attributes stand in four pairs of columns of its prototype's row; a stone's, a
// treasure's and a soul's in a list of pairs the server's tables do not bound, laid two lines
// past what the list's view holds.
constexpr int EQUIP_ATTR_COLUMNS = 4;
constexpr int MOST_LISTED_ATTRS = 14;

// The attribute types the lines name, one of each, in the order of their names' table.
engine::JsonValue attrPairs(int count, const engine::JsonValue& value) {
    engine::JsonValue out = engine::JsonValue::array();
    for (int i = 0; i < count; ++i) {
        engine::JsonValue pair = engine::JsonValue::array();
        pair.push(engine::JsonValue(static_cast<int64_t>(AttrEffectDefine::ATTR_EFFECT_FORCE_POWER + i)));
        pair.push(value);
        out.push(std::move(pair));
    }
    return out;
}

// The first value of a row's list column of attribute pairs; ten where it holds none.
engine::JsonValue firstValueOf(const engine::JsonValue* row, std::string_view column) {
    const engine::JsonValue* list = row ? row->get(column) : nullptr;
    const engine::JsonValue* first = list ? list->at(0) : nullptr;
    const engine::JsonValue* value = first ? first->at(1) : nullptr;
    return value ? *value : engine::JsonValue(int64_t{10});
}

// The row `id` of a table's list column of attribute pairs made `count` pairs, each of the row's
// first value.
TableEdit attrListOf(int32_t id, std::string column, int count) {
    return [id, column = std::move(column), count](TableRows& rows) {
        const std::string key = std::to_string(id);
        setColumn(rows, key, column, attrPairs(count, firstValueOf(rows.get(key), column)));
    };
}

// Every stone's attributes made `count` pairs, so that the stones a piece holds add up to `count`
// effect lines.
TableEdit everyStoneWith(int count) {
    return [count](TableRows& rows) {
        for (auto& [id, row] : rows.mutableMembers()) {
            setColumn(rows, id, "attrs", attrPairs(count, firstValueOf(&row, "attrs")));
        }
    };
}

// The piece shown holds a stone in one of its holes, whose effects the gear lists.
bool holdsStones(const EquipInfoPanel& p) {
    return p.p_selectData && !p.p_selectData->getIsProtoData() &&
           !ItemUtil::getEquipGemStoneEffect(*p.p_selectData).empty();
}

// The piece's stones before a stone was set in it for the count, put back once the counts are laid.
std::optional<std::pair<int64_t, GemStoneList>> stonesBefore;

// A piece of equipment that holds no stone gets one in its first hole, as the server sends its holes
// once a player has set one; false where the panel shows no piece of the bag or a hero.
bool stoneSetIn(EquipInfoPanel& p) {
    if (holdsStones(p)) {
        return true;
    }
    if (!p.showsRealItem() || p.p_selectData->getIsProtoData() || !p.getIsShowInlay()) {
        return false;
    }
    int32_t stone = 0;
    Proto::gem_stone_attr_proto::Instance().ListItem([&](const auto& row) {
        if (const auto id = Proto::decimalRowId<Proto::gem_stone_attr_proto>(row.id); id && stone == 0) {
            stone = static_cast<int32_t>(*id);
        }
    });
    const ItemValue* held = p.p_selectData->find(ItemAttrKey::ITEM_ATTR_STONE);
    GemStoneList stones = held && held->stones() ? *held->stones() : GemStoneList{};
    const int64_t id = p.p_selectData->int64Or(ItemAttrKey::ITEM_ATTR_ID);
    if (!stonesBefore) {
        stonesBefore.emplace(id, stones);
    }
    if (stones.empty()) {
        stones.emplace_back(1, 0);
    }
    stones.front().protoid = stone;
    qz_net::item_update_gem_stone_info_s2c update;
    update.itemid = id;
    update.stones = stones;
    arrives(update);
    return holdsStones(p);
}

// The piece's own stones, as the server sends them again.
void stonesAsHeld() {
    if (stonesBefore) {
        qz_net::item_update_gem_stone_info_s2c update;
        update.itemid = stonesBefore->first;
        update.stones = stonesBefore->second;
        stonesBefore.reset();
        arrives(update);
    }
}

// The gear's own attributes and its stones' effects `count` lines each where its kind keeps that
// many: the tables the panel reads them from give the shown prototype (a fragment's target) that
// many. False where the kind keeps fewer (no state) or a table does not read (why).
bool giveGearLines(EquipInfoPanel& panel, int count, std::string& why) {
    const int32_t proto = panel.getFinalTarget(panel.m_protoId);
    const auto* row = Proto::findRow<Proto::item_proto>(int64_t{proto});
    if (!row) {
        why = "the gear shown has no prototype row";
        return false;
    }
    using T = ItemDefine::ItemType;
    switch (static_cast<T>(row->type)) {
    case T::GEMSTONE:
        return loadShipped<Proto::gem_stone_attr_proto>(attrListOf(proto, "attrs", count), why);
    case T::TREASURE:
        return loadShipped<Proto::treasure_attr_proto>(attrListOf(proto, "baseattr", count), why);
    case T::SOUL:
        return loadShipped<Proto::soul_base_proto>(attrListOf(proto, "base_attr", count), why);
    default:
        // Past its four columns only the stones it holds add lines.
        if (count > EQUIP_ATTR_COLUMNS && !stoneSetIn(panel)) {
            return false;
        }
        return loadShipped<Proto::gem_stone_attr_proto>(everyStoneWith(count), why) &&
               loadShipped<Proto::item_proto>(
                   [proto, count, value = row->baseattrvalue_1](TableRows& rows) {
                       const std::string key = std::to_string(proto);
                       for (int i = 1; i <= EQUIP_ATTR_COLUMNS; ++i) {
                           const bool on = i <= count;
                           setColumn(rows, key, "baseattrtype_" + std::to_string(i),
                                     engine::JsonValue(static_cast<int64_t>(
                                         on ? AttrEffectDefine::ATTR_EFFECT_FORCE_POWER + i - 1 : 0)));
                           setColumn(rows, key, "baseattrvalue_" + std::to_string(i),
                                     engine::JsonValue(static_cast<int64_t>(on ? std::max(value, 10) : 0)));
                       }
                   },
                   why);
    }
}

// The stones the piece holds giving `count` effect lines; false, with why, where it can hold none.
bool giveStoneLines(EquipInfoPanel& panel, int count, std::string& why) {
    if (!stoneSetIn(panel)) {
        why = "the gear shown is no piece of the bag or a hero";
        return false;
    }
    return loadShipped<Proto::gem_stone_attr_proto>(everyStoneWith(count), why);
}

using GearLines = bool (*)(EquipInfoPanel&, int, std::string&);

// The host gives the panel its gear again, which it lays from the tables afresh.
void gearGivenAgain(EquipInfoPanel& p) {
    p.setData(p.m_protoId, p.p_selectData, p.isshowinfo, p.m_from_type, p.m_isEnchant, p.m_isequipGemStone,
              p.m_gemstonedata);
}

// The gear shown with `count` lines as `give` gives them, then given to the panel again by its host.
bool showGearLines(LaysContext& c, std::string_view list, GearLines give, int count, std::string& why) {
    const engine::Ref<EquipInfoPanel> panel(gearPanelOf(c, list));
    if (!panel) {
        why = "the window shows no gear";
        return false;
    }
    // The page shows another side of the gear in its place.
    if (engine::GameObject* shown = c.root->findChildExact(list); !shown || !shown->activeInHierarchy()) {
        return false;
    }
    if (!give(*panel, count, why)) {
        return false;
    }
    gearGivenAgain(*panel);
    c.walk.runUntil([] { return true; });
    return static_cast<bool>(panel);
}

// The shipped tables standing again, and the gear laid from them.
void gearAsShipped(LaysContext& c, std::string_view list) {
    stonesAsHeld();
    shippedAgain<Proto::item_proto>();
    shippedAgain<Proto::gem_stone_attr_proto>();
    shippedAgain<Proto::treasure_attr_proto>();
    shippedAgain<Proto::soul_base_proto>();
    if (EquipInfoPanel* panel = gearPanelOf(c, list)) {
        gearGivenAgain(*panel);
        c.walk.runUntil([] { return true; });
    }
}

ListLays gearLines(std::string_view window, std::string list, std::string what, GearLines give) {
    return {
        std::string(window),
        list,
        std::move(what),
        [] { return countsUpTo(1, MOST_LISTED_ATTRS); },
        [list, give](LaysContext& c, int count, std::string& why) { return showGearLines(c, list, give, count, why); },
        [list](LaysContext& c) { gearAsShipped(c, list); }};
}

ListLays gearInfo(std::string_view window, std::string list) {
    return gearLines(window, std::move(list), "the attribute lines of the gear shown and of each stone it holds",
                     giveGearLines);
}

// ---- lists their windows lay once, as they open ----

// The window closed and opened afresh as a player's way opens it, then, with `tab`, a player's tap
// on that tab of it.
bool openedAfresh(LaysContext& c, std::string_view window, std::string_view tab, std::string& why) {
    PlacedContext placed{c.walk, c.root};
    if (!reopened(placed, window, why)) {
        return false;
    }
    if (tab.empty()) {
        return true;
    }
    const BaseWnd* wnd = c.walk.pw.getWndByname(window);
    engine::GameObject* button = wnd ? wnd->gameObject()->findChildExact(tab) : nullptr;
    if (!button || !c.tap(button)) {
        why = "a tap on " + std::string(tab) + " did not reach it";
        return false;
    }
    c.walk.runUntil([] { return true; });
    return true;
}

// The shipped rows of a table's document, in file order, split by `first` into the rows it takes
// and the others.
std::pair<std::vector<engine::JsonValue>, std::vector<engine::JsonValue>>
rowsSplit(const TableRows& rows, const std::function<bool(const engine::JsonValue&)>& first) {
    std::pair<std::vector<engine::JsonValue>, std::vector<engine::JsonValue>> out;
    for (const auto& [id, row] : rows.members()) {
        (first(row) ? out.first : out.second).push_back(row);
    }
    return out;
}

// The table's rows made `count` of those `first` takes, then `count` of the others, each cycled
// from the shipped ones in file order, under ids from 1; `each` edits each row laid (its place
// among its kind from 0) where given.
TableEdit rowsOfTwoKinds(int count, std::function<bool(const engine::JsonValue&)> first,
                         std::function<void(engine::JsonValue&, int)> each = {}) {
    return [count, first = std::move(first), each = std::move(each)](TableRows& rows) {
        const auto [taken, others] = rowsSplit(rows, first);
        TableRows laid = TableRows::object();
        int id = 0;
        for (const std::vector<engine::JsonValue>* kind : {&taken, &others}) {
            for (int i = 0; i < count && !kind->empty(); ++i) {
                engine::JsonValue row = (*kind)[static_cast<size_t>(i) % kind->size()];
                if (each) {
                    each(row, i);
                }
                laid.set(std::to_string(++id), std::move(row));
            }
        }
        rows = std::move(laid);
    };
}

// The table's rows made `count`, cycled from the shipped ones in file order, under ids from 1.
TableEdit rowsCycled(int count, std::function<void(engine::JsonValue&, int)> each = {}) {
    return rowsOfTwoKinds(
        count, [](const engine::JsonValue&) { return true; }, std::move(each));
}

// A list its window lays from table T as it opens, laid at each count by the table's rows made
// that many through `edit` and the window opened afresh (then `tab` tapped, where given); the
// shipped table stands again after, and the window opens as it shipped.
template <class T>
ListLays layFromTable(std::string_view window, std::string list, std::string what, std::vector<int> counts,
                      std::function<TableEdit(int)> edit, std::string_view tab = {}) {
    ListLays out{std::string(window),
                 std::move(list),
                 std::move(what),
                 [counts] { return counts; },
                 [window, edit, tab](LaysContext& c, int count, std::string& why) {
                     return loadShipped<T>(edit(count), why) && openedAfresh(c, window, tab, why);
                 },
                 [window](LaysContext& c) {
                     shippedAgain<T>();
                     std::string why;
                     static_cast<void>(openedAfresh(c, window, {}, why));
                 }};
    out.reopens = true;
    return out;
}

// A view holds ceil(view / pitch) lines of a list; the check lays two past them, `perLine` to a line.
constexpr int pastTheView(int view, int pitch, int perLine) {
    return ((view + pitch - 1) / pitch + 2) * perLine;
}

// The arena rules' page (560 x 360) shows the daily reward bands, one every
// ArenaExplainWnd::BAND_ROW_H, below the explanation.
constexpr int MOST_ARENA_BANDS = pastTheView(360, static_cast<int>(ArenaExplainWnd::BAND_ROW_H), 1);

// The badge pickers' views (360 and 380 high) hold two rows of free badges (GuildBadgePickerBase::
// FREE_ROW_H); the paid section lays as many under them.
constexpr int MOST_FLAG_BADGES = pastTheView(360, GuildBadgePickerBase::FREE_ROW_H, GuildChangeFlagWnd::LAYOUT.perRow);
constexpr int MOST_CREATE_BADGES = pastTheView(380, GuildBadgePickerBase::FREE_ROW_H, GuildCreatePanel::LAYOUT.perRow);

// The icon window's view (600 x 420) lays four free icons to a line of BuyIconWnd::freecellheight,
// and the paid ones as many under them.
constexpr int MOST_ICONS = pastTheView(420, BuyIconWnd::freecellheight, 4);

// The target bars of the gold egg (view 400 high) and of the score table (410) step 95 a box.
constexpr int BAR_STEP = 95;
constexpr int MOST_EGG_TARGETS = pastTheView(400, BAR_STEP, 1);
constexpr int MOST_TIMES_BOXES = pastTheView(410, BAR_STEP, 1);

// The badge table's free badges (no cost) and paid ones, `count` of each.
TableEdit badgesOfEachKind(int count) {
    return rowsOfTwoKinds(count, [](const engine::JsonValue& row) {
        const engine::JsonValue* cost = row.get("cost_type");
        return !cost || cost->asInt() == 0;
    });
}

// The icon table's free icons and paid ones, `count` of each, every one offered to either gender.
TableEdit iconsOfEachKind(int count) {
    return rowsOfTwoKinds(
        count,
        [](const engine::JsonValue& row) {
            const engine::JsonValue* charge = row.get("is_charge");
            return !charge || charge->asInt() == static_cast<int64_t>(BuyIconDefine::BuyIconIsCharge::FREE);
        },
        [](engine::JsonValue& row, int) { row.set("gender", static_cast<int64_t>(BuyIconDefine::BuyIconSex::ALL)); });
}

// The gold egg's targets, `count` of them, each further than the one before.
TableEdit eggTargets(int count) {
    return rowsCycled(count,
                      [](engine::JsonValue& row, int i) { row.set("target", static_cast<int64_t>(10 * (i + 1))); });
}

// The score table's times boxes the peer held before any count was laid.
std::optional<std::vector<qz_net::score_table_times_box>>& timesBoxesBefore() {
    static std::optional<std::vector<qz_net::score_table_times_box>> before;
    return before;
}

// The score table with `count` times boxes, as the server sends them when the window asks for its
// panel: the peer's boxes cycled, each at more turns than the one before.
bool showTimesBoxes(LaysContext& c, int count, std::string& why) {
    auto* table = c.walk.families.find<peer::ScoreTableAnswers>();
    if (!table) {
        why = "the peer keeps no score table";
        return false;
    }
    table->with([&](peer::PeerScoreTableWorld& w) {
        if (!timesBoxesBefore()) {
            timesBoxesBefore() = w.boxes;
        }
        const std::vector<qz_net::score_table_times_box>& held = *timesBoxesBefore();
        w.boxes.clear();
        for (int i = 0; i < count && !held.empty(); ++i) {
            qz_net::score_table_times_box box = held[static_cast<size_t>(i) % held.size()];
            box.id = static_cast<uint8_t>(i + 1);
            box.turn_times = 10 * (i + 1);
            w.boxes.push_back(box);
        }
    });
    return openedAfresh(c, W::SCORETABLEWND_WND_NAME, {}, why);
}

void timesBoxesAgain(LaysContext& c) {
    if (auto* table = c.walk.families.find<peer::ScoreTableAnswers>(); table && timesBoxesBefore()) {
        table->with([](peer::PeerScoreTableWorld& w) { w.boxes = *timesBoxesBefore(); });
        timesBoxesBefore().reset();
    }
    std::string why;
    static_cast<void>(openedAfresh(c, W::SCORETABLEWND_WND_NAME, {}, why));
}

// The guild boss window's column (440 wide) holds three kill rewards GuildBossInfoWnd::
// KILL_REWARD_STEP apart from where they start; the check lays two past them.
constexpr int MOST_KILL_REWARDS = 5;

// Every boss with `count` kill rewards and as many attack rewards as its slots hold, each list
// cycled from the shipped entries of every boss, the counts beside them.
TableEdit bossRewards(int count) {
    return [count](TableRows& rows) {
        const int top = std::min(count, static_cast<int>(GuildBossInfoWnd::TOP_REWARD_SLOTS));
        const std::pair<const char*, int> lists[] = {{"attact_reward", top}, {"beaten_reward", count}};
        for (const auto& [list, n] : lists) {
            const std::string ids = std::string(list) + "s";
            const std::string counts = std::string(list) + "_counts";
            const std::vector<engine::JsonValue> shippedIds = entriesOf(rows, ids);
            const std::vector<engine::JsonValue> shippedCounts = entriesOf(rows, counts);
            for (auto& [id, row] : rows.mutableMembers()) {
                setColumn(rows, id, ids, cycled(shippedIds, n));
                setColumn(rows, id, counts, cycled(shippedCounts, n));
            }
        }
    };
}

// The league city's information (view 260 high) lays its conquest rewards three to a line 120 high;
// the check lays two lines past the view.
constexpr int MOST_CONQUEST_REWARDS = pastTheView(260, 120, 3);

// The college shop's goods, whose description the window shows beside them.
// A good is chosen by a tap on its item's icon, which the item binds.
const RowChooser COLLEGE_GOODS{{"strip/content"}, "iconsp"};

// The titled reward window lays its cells five to a row, the gold egg's smash its normal and its
// super rewards under their titles: four rows of each, as the reward window's list is laid.
constexpr int MOST_TITLED_REWARDS = 4 * BoxSuccessWithTitleWnd::CELL_ROWNUMS;

// The gold egg's smash with `count` normal and `count` super rewards, as the server sends it, whose
// window opens afresh on it.
bool smashRewards(LaysContext& c, int count, std::string& why) {
    qz_net::egg_smash_rewards_s2c smash;
    smash.grade = 1;
    smash.normal_rewards = shippedItems(count);
    smash.super_rewards = shippedItems(count);
    PlacedContext placed{c.walk, c.root};
    return reopenedLaidOut(
        placed, W::BOX_REWARD_SUCCESS_WITH_TITLE_WND, [&] { Global::use<GoldEggManager>().showEggSmashReward(smash); },
        why);
}

// The tavern hero's talent rows, one for each bonus its talent gives, in the order the window lists
// them (the attack and the hit bonus by the hero's kind of attack, both given here).
constexpr std::array<std::array<const char*, 2>, 9> TALENT_BONUSES{{{"force_power_p", "magic_power_p"},
                                                                    {"force_defence_p", nullptr},
                                                                    {"magic_defence_p", nullptr},
                                                                    {"hp_p", nullptr},
                                                                    {"critical", nullptr},
                                                                    {"dodge", nullptr},
                                                                    {"resist", nullptr},
                                                                    {"force_hit", "magic_hit"},
                                                                    {"critical_damage", nullptr}}};

// Every talent with its first `count` bonuses and none of the others.
TableEdit talentBonuses(int count) {
    return [count](TableRows& rows) {
        for (auto& [id, row] : rows.mutableMembers()) {
            for (size_t i = 0; i < TALENT_BONUSES.size(); ++i) {
                for (const char* column : TALENT_BONUSES[i]) {
                    if (column) {
                        row.set(column, static_cast<int64_t>(static_cast<int>(i) < count ? 150 : 0));
                    }
                }
            }
        }
    };
}

// The dice board lays its squares three to a line as the shipped board does, winding back and forth;
// its view (440 high) holds ceil(440 / DICE_CELL_SIZE) lines, and the check lays two past them.
constexpr int DICE_PER_LINE = 3;
constexpr int MOST_DICE_SQUARES = pastTheView(440, activity_panels::DICE_CELL_SIZE, DICE_PER_LINE);

// The dice data as the server sends it at the start: `count` squares (all the peer's where none
// is given), each with the reward of the peer's squares cycled, and the squares received that lie
// on the board.
qz_net::dice_init_s2c diceData(const peer::PeerActivityWorld& w, std::optional<int> count) {
    qz_net::dice_init_s2c init;
    if (!count) {
        init.reward_list = w.diceSquares;
        init.recved_nums = w.diceReceived;
        return init;
    }
    for (int i = 0; i < *count && !w.diceSquares.empty(); ++i) {
        qz_net::dice_data square = w.diceSquares[static_cast<size_t>(i) % w.diceSquares.size()];
        square.num = i + 1;
        init.reward_list.push_back(square);
    }
    for (int32_t n : w.diceReceived) {
        if (n <= *count) {
            init.recved_nums.push_back(n);
        }
    }
    return init;
}

// The dice board with `count` squares in its table and in the server's data, opened afresh.
bool diceBoard(LaysContext& c, int count, std::string& why) {
    auto* acts = c.walk.families.find<peer::ActivityAnswers>();
    if (!acts) {
        why = "the peer keeps no activities";
        return false;
    }
    const bool read = loadShipped<Proto::shaizi_proto>(
        [count](TableRows& rows) {
            TableRows laid = TableRows::object();
            for (int i = 0; i < count; ++i) {
                const int line = i / DICE_PER_LINE;
                const int step = i % DICE_PER_LINE;
                const int column = line % 2 == 0 ? step + 1 : DICE_PER_LINE - step;
                engine::JsonValue pos = engine::JsonValue::array();
                pos.push(line + 1);
                pos.push(column);
                engine::JsonValue row = engine::JsonValue::object();
                row.set("pos", std::move(pos));
                laid.set(std::to_string(i + 1), std::move(row));
            }
            rows = std::move(laid);
        },
        why);
    if (!read) {
        return false;
    }
    acts->with([&](const peer::PeerActivityWorld& w) { arrives(diceData(w, count)); });
    return openedAfresh(c, W::ACTIVITY_YAOSHAIZI_WND_NAME, {}, why);
}

void diceBoardAgain(LaysContext& c) {
    shippedAgain<Proto::shaizi_proto>();
    if (auto* acts = c.walk.families.find<peer::ActivityAnswers>()) {
        acts->with([](const peer::PeerActivityWorld& w) { arrives(diceData(w, std::nullopt)); });
    }
    std::string why;
    static_cast<void>(openedAfresh(c, W::ACTIVITY_YAOSHAIZI_WND_NAME, {}, why));
}

} // namespace

// ---- the item information panel ----

// Every prototype of the shipped item table whose cell opens the item tip, by its id.
std::vector<int> tippedItems() {
    std::vector<int> out;
    Proto::item_proto::Instance().ListItem([&](const Proto::item_protoItem& row) {
        if (const auto id = Proto::decimalRowId<Proto::item_proto>(row.id);
            id && ItemUtil::getIsNeedOpenPropoWnd(static_cast<int32_t>(*id))) {
            out.push_back(static_cast<int>(*id));
        }
    });
    std::sort(out.begin(), out.end());
    return out;
}

// A tap on another item's cell while the tip shows gives the tip that item, which it lays afresh.
bool showTippedItem(LaysContext& c, int proto, std::string& why) {
    const engine::Ref<PropoTipWnd> wnd(c.root ? c.root->findComponent<PropoTipWnd>() : nullptr);
    if (!wnd) {
        why = "the window shows no item";
        return false;
    }
    wnd->reOpenWnd({int32_t{proto}});
    c.walk.runUntil([] { return true; });
    return static_cast<bool>(wnd);
}

// Every prototype of the shipped item table, by its id: a shop's goods may name any.
std::vector<int> shippedItemIds() {
    std::vector<int> out;
    Proto::item_proto::Instance().ListItem([&](const Proto::item_protoItem& row) {
        if (const auto id = Proto::decimalRowId<Proto::item_proto>(row.id)) {
            out.push_back(static_cast<int>(*id));
        }
    });
    std::sort(out.begin(), out.end());
    return out;
}

// The buy dialog's information panel given the goods' item as another goods names it, in the
// count the dialog sells, which it lays afresh.
bool showGoodsItem(LaysContext& c, int proto, std::string& why) {
    const engine::Ref<BlackBuyWnd> wnd(c.root ? c.root->findComponent<BlackBuyWnd>() : nullptr);
    if (!wnd || !wnd->m_baseiteminfo || !wnd->m_itemdata) {
        why = "the window shows no goods";
        return false;
    }
    auto item = std::make_shared<ItemVo>();
    if (!item->initDataByProtoId(proto, std::max(1, wnd->m_itemdata->int32Or(ItemAttrKey::ITEM_ATTR_COUNT)), 0)) {
        why = "the item table has no row " + std::to_string(proto);
        return false;
    }
    wnd->m_baseiteminfo->setData(item);
    c.walk.runUntil([] { return true; });
    return static_cast<bool>(wnd);
}

// The goods the dialog was opened for, shown again.
void goodsAsOpened(LaysContext& c) {
    if (auto* wnd = c.root ? c.root->findComponent<BlackBuyWnd>() : nullptr; wnd && wnd->m_baseiteminfo) {
        wnd->m_baseiteminfo->setData(wnd->m_itemdata);
        c.walk.runUntil([] { return true; });
    }
}

// ---- the mount information ----

// The mounts of the shipped hero table: the tavern's arrows step through those it shows.
std::vector<int> mountPlaces() {
    int mounts = 0;
    Proto::servant_hero_proto::Instance().ListItem([&](const Proto::servant_hero_protoItem& row) {
        if (const auto id = Proto::decimalRowId<Proto::servant_hero_proto>(row.id);
            id && RideUtil::getIsRideByProtoId(static_cast<int32_t>(*id))) {
            ++mounts;
        }
    });
    return countsUpTo(1, std::max(1, mounts));
}

// A player's tap on the arrow, once the window shows it; false where it is hidden.
bool tapArrow(LaysContext& c, const engine::Ref<engine::GameObject>& arrow) {
    if (!arrow || !arrow->activeInHierarchy() || !c.tap(arrow.get())) {
        return false;
    }
    c.walk.runUntil([] { return true; });
    return true;
}

// The `place`th mount (from 1) the tavern shows: a player's taps on the left arrow until it
// hides, then on the right one to the place; no state past the last mount.
bool showMountAt(LaysContext& c, int place, std::string& why) {
    const engine::Ref<RideInfoWnd> wnd(c.root ? c.root->findComponent<RideInfoWnd>() : nullptr);
    if (!wnd || !wnd->m_leftBtn || !wnd->m_rightBtn) {
        why = "the window shows no arrows";
        return false;
    }
    for (int taps = 0; wnd && wnd->m_leftBtn && wnd->m_leftBtn->activeInHierarchy(); ++taps) {
        if (taps > static_cast<int>(mountPlaces().size()) || !tapArrow(c, wnd->m_leftBtn)) {
            why = "the left arrow did not step back to the first mount";
            return false;
        }
    }
    for (int at = 1; wnd && at < place; ++at) {
        if (!tapArrow(c, wnd->m_rightBtn)) {
            return false;
        }
    }
    return static_cast<bool>(wnd);
}

// ---- lists laid once as their windows open, from tables edited in memory ----

namespace {

// The skill list's view (420 x 460) shows its skills CELLS_PER_LINE to a line, a line every
// CELL_HEIGHT; the check lays each section two lines past the view.
constexpr int MOST_SCHOOL_SKILLS = pastTheView(460, 110, 4);
// Ids the check gives the skills it lays, past every shipped one.
constexpr int64_t LAID_SKILL_IDS = 100000;
constexpr int64_t LAID_TECH_IDS = 100000;

// The skills of one kind laid: `count` of the shipped skills of `type`, cycled, under the laid ids.
void laySkillsOfType(TableRows& rows, CollegeDefine::SkillType type, int count) {
    const int64_t kind = static_cast<int64_t>(type);
    const std::vector<engine::JsonValue> shipped = rowsSplit(rows, [kind](const engine::JsonValue& row) {
                                                         const engine::JsonValue* t = row.get("type");
                                                         return t && t->asInt() == kind;
                                                     }).first;
    for (int i = 0; i < count && !shipped.empty(); ++i) {
        rows.set(std::to_string(LAID_SKILL_IDS * kind + i), shipped[static_cast<size_t>(i) % shipped.size()]);
    }
}

// The school the skill window opens with offers `count` open skills of each kind: the skill table
// gains them, and the school table offers them at that school, each from a shipped school row.
bool offerSchoolSkills(int count, std::string& why) {
    auto& schools = Global::use<CollegeManager>().getData().getSchoolData();
    if (schools.empty()) {
        why = "the college has no school";
        return false;
    }
    const int64_t school = schools.front()->SchoolID;
    const TableEdit skills = [count](TableRows& rows) {
        for (const auto type : {CollegeDefine::SkillType::AUTO, CollegeDefine::SkillType::BEAUTO}) {
            laySkillsOfType(rows, type, count);
        }
    };
    const TableEdit offered = [count, school](TableRows& rows) {
        const std::vector<engine::JsonValue> shipped =
            rowsSplit(rows, [](const engine::JsonValue&) { return true; }).first;
        if (shipped.empty()) {
            return;
        }
        TableRows laid = TableRows::object();
        for (const auto type : {CollegeDefine::SkillType::AUTO, CollegeDefine::SkillType::BEAUTO}) {
            const int64_t kind = static_cast<int64_t>(type);
            for (int i = 0; i < count; ++i) {
                engine::JsonValue row = shipped[static_cast<size_t>(i) % shipped.size()];
                row.set("level", school);
                row.set("is_open", static_cast<int64_t>(CollegeDefine::SkillIsOpen::OPEN));
                row.set("order", static_cast<int64_t>(i));
                laid.set(std::to_string(LAID_SKILL_IDS * kind + i), std::move(row));
            }
        }
        rows = std::move(laid);
    };
    return loadShipped<Proto::skill_proto>(skills, why) && loadShipped<Proto::skill_school_proto>(offered, why);
}

// The hero technologies' tree (a view 420 high) lays a technology at the line and column its row
// names, a line every TechHeroListWnd::ROW_HEIGHT; the check lays the tree two lines past the view.
constexpr int MOST_TECH_LINES = pastTheView(420, TechHeroListWnd::ROW_HEIGHT, 1);

// The technology table's hero technologies made `lines`, one to a line down the tree's first
// column, each leading to the next, cycled from the shipped ones; its other technologies stand.
TableEdit heroTechLines(int lines) {
    return [lines](TableRows& rows) {
        const auto hero = [](const engine::JsonValue& row) {
            const engine::JsonValue* type = row.get("type");
            return type && type->asInt() == static_cast<int64_t>(TechDefine::TechType::HERO);
        };
        const std::vector<engine::JsonValue> heroes = rowsSplit(rows, hero).first;
        TableRows laid = TableRows::object();
        for (const auto& [id, row] : rows.members()) {
            if (!hero(row)) {
                laid.set(id, row);
            }
        }
        for (int i = 0; i < lines && !heroes.empty(); ++i) {
            const int64_t id = LAID_TECH_IDS + i;
            engine::JsonValue row = heroes[static_cast<size_t>(i) % heroes.size()];
            engine::JsonValue pos = engine::JsonValue::array();
            pos.push(static_cast<int64_t>(i + 1));
            pos.push(int64_t{1});
            row.set("pos", std::move(pos));
            engine::JsonValue next = engine::JsonValue::array();
            if (i + 1 < lines) {
                next.push(id + 1);
            }
            row.set("nextids", std::move(next));
            laid.set(std::to_string(id), std::move(row));
        }
        rows = std::move(laid);
    };
}

// The transfer card window tells how its card transfers, by the card's kind: a hero's card or a
// mount's, each a detail type of the item table.
std::vector<int> transferCardKinds() {
    return {static_cast<int>(ItemDefine::Item_Cost_DetailType::TRANSFER_CARD_HERO),
            static_cast<int>(ItemDefine::Item_Cost_DetailType::TRANSFER_CARD_HORSE)};
}

// Every transfer card of the item table made a card of `kind`.
TableEdit transferCardsOf(int kind) {
    return [kind](TableRows& rows) {
        const std::vector<int> kinds = transferCardKinds();
        for (auto& [id, row] : rows.mutableMembers()) {
            const engine::JsonValue* detail = row.isObject() ? row.get("detailtype") : nullptr;
            if (detail && std::find(kinds.begin(), kinds.end(), detail->asInt()) != kinds.end()) {
                row.set("detailtype", int64_t{kind});
            }
        }
    };
}

ListLays schoolSkills() {
    ListLays out{std::string(W::SKILL_WND), "left/content",
                 "the active and the passive skills of the school, as many of each",
                 [] { return countsUpTo(1, MOST_SCHOOL_SKILLS); },
                 [](LaysContext& c, int count, std::string& why) {
                     return offerSchoolSkills(count, why) && openedAfresh(c, W::SKILL_WND, {}, why);
                 },
                 [](LaysContext& c) {
                     shippedAgain<Proto::skill_school_proto>();
                     shippedAgain<Proto::skill_proto>();
                     std::string why;
                     static_cast<void>(openedAfresh(c, W::SKILL_WND, {}, why));
                 }};
    out.reopens = true;
    return out;
}

// ---- the transfer window's mount skills ----

// A transfer shows a row for each of the mount's skill slots but the fourth: none to three.
constexpr int MOST_TRANSFER_SKILLS = 3;

// The skills of each mount as the server gave them, kept while the counts are laid.
std::vector<std::pair<RideVoPtr, std::vector<RideSkillVoPtr>>>& mountSkillsHeld() {
    static std::vector<std::pair<RideVoPtr, std::vector<RideSkillVoPtr>>> held;
    return held;
}

// Every mount the player holds with the skills of slots 1 to `count`, each taken as the client
// takes a skill the server sends; the shipped mounts' slots past the first hold no skill, so each
// kind's slots are given its first slot's skill.
bool mountsWithSkills(int count, std::string& why) {
    const TableEdit everySlot = [](TableRows& rows) {
        for (auto& [id, row] : rows.mutableMembers()) {
            if (const engine::JsonValue* first = row.isObject() ? row.get("skill_1") : nullptr) {
                const engine::JsonValue skill = *first;
                row.set("skill_2", skill);
                row.set("skill_3", skill);
            }
        }
    };
    if (!loadShipped<Proto::horse_to_skill_proto>(everySlot, why)) {
        return false;
    }
    const auto mounts = Global::get<RideManager>();
    if (!mounts || mounts->getAllRideBaseData().empty()) {
        why = "the player holds no mount";
        return false;
    }
    auto& held = mountSkillsHeld();
    for (const World::BaseDataPtr& record : mounts->getAllRideBaseData()) {
        RideVoPtr ride = record ? mounts->getOneRideData(record->getValueInt64(AttrKeyDefine::ATTR_ID)) : nullptr;
        if (!ride) {
            continue;
        }
        if (std::none_of(held.begin(), held.end(), [&](const auto& h) { return h.first == ride; })) {
            held.emplace_back(ride, ride->p_skills);
        }
        ride->p_skills.clear();
        for (int slot = 1; slot <= count; ++slot) {
            qz_net::horse_skill skill;
            skill.index = slot;
            skill.level = 1;
            auto vo = std::make_shared<RideSkillVo>();
            vo->initData(skill);
            ride->p_skills.push_back(std::move(vo));
        }
    }
    return true;
}

void mountSkillsAsHeld() {
    shippedAgain<Proto::horse_to_skill_proto>();
    for (auto& [ride, skills] : mountSkillsHeld()) {
        ride->p_skills = skills;
    }
    mountSkillsHeld().clear();
}

// A player's tap on a side of the transfer window, then on the chooser's first mount and on its
// button that confirms the choice.
bool chooseMountOn(LaysContext& c, std::string_view side, std::string& why) {
    const BaseWnd* wnd = c.walk.pw.getWndByname(W::HERO_TRANSFER_WND);
    engine::GameObject* area = wnd ? wnd->gameObject()->findChildExact(std::string(side) + "/RoleCell/bgsp") : nullptr;
    if (!area || !c.tap(area)) {
        why = "a tap on the side " + std::string(side) + " did not reach it";
        return false;
    }
    const auto chooserGrid = [&]() -> QVGridList* {
        const BaseWnd* shown = c.walk.pw.getWndByname(W::RIDE_CHOOSE_WND_NAME);
        engine::GameObject* content = shown ? shown->gameObject()->findChildExact("contentview/content") : nullptr;
        auto* list = content ? content->findComponent<QVGridList>() : nullptr;
        return list && list->getDatas() && !list->getDatas()->empty() ? list : nullptr;
    };
    c.walk.runUntil([&] { return chooserGrid() != nullptr; });
    const BaseWnd* chooser = c.walk.pw.getWndByname(W::RIDE_CHOOSE_WND_NAME);
    QVGridList* grid = chooserGrid();
    const GridDataList* rows = grid ? grid->getDatas() : nullptr;
    if (!chooser || !rows) {
        why = "the side's tap opened no chooser";
        return false;
    }
    std::optional<int> first;
    for (size_t i = 0; i < rows->size() && !first; ++i) {
        const auto record = (*rows)[i].as<World::BaseData>();
        if (record && record->getValueInt32(AttrKeyDefine::ATTR_HERO_TYPE) == CreatureDefine::HEROTYPE_RIDE) {
            first = static_cast<int>(i);
        }
    }
    if (!first) {
        why = "the chooser offers no mount";
        return false;
    }
    grid->DirectToIndex(*first);
    QVBaseCell* cell = grid->GetCellByIndex(*first);
    engine::GameObject* face = cell ? partNamed(cell->gameObject(), "bgSp") : nullptr;
    if (!face || !c.tap(face)) {
        why = "a tap on the chooser's mount did not reach it";
        return false;
    }
    c.walk.runUntil([] { return true; });
    engine::GameObject* sure = chooser->gameObject()->findChildExact("bottom/surebtn");
    if (!sure || !c.tap(sure)) {
        why = "a tap on the chooser's button did not reach it";
        return false;
    }
    c.walk.runUntil([&] { return !c.walk.pw.isOpen(W::RIDE_CHOOSE_WND_NAME); });
    return true;
}

// The transfer window opened afresh, a mount chosen on each side, every mount holding `count` skills.
ListLays transferMountSkills() {
    ListLays out{std::string(W::HERO_TRANSFER_WND),
                 "Ride/contentview/content",
                 "the skills of the mount chosen on each side",
                 [] { return countsUpTo(0, MOST_TRANSFER_SKILLS); },
                 [](LaysContext& c, int count, std::string& why) {
                     return mountsWithSkills(count, why) && openedAfresh(c, W::HERO_TRANSFER_WND, {}, why) &&
                            chooseMountOn(c, "leftNode", why) && chooseMountOn(c, "rightNode", why);
                 },
                 [](LaysContext& c) {
                     mountSkillsAsHeld();
                     std::string why;
                     static_cast<void>(openedAfresh(c, W::HERO_TRANSFER_WND, {}, why));
                 }};
    out.reopens = true;
    return out;
}

} // namespace

const std::vector<ListLays>& listLays() {
    static const std::vector<ListLays> lays = {
        // The gear's information list lays the attribute lines of the gear shown, whichever window
        // shows it.
        gearInfo(W::EQUIP_INFO_WND, "node/infonode/EquipInfoTip(Clone)/Right/info/contentview/content"),
        gearInfo(W::EQUIP_GEMSTONE_INFO_WND, "node/infonode/EquipInfoTip(Clone)/Right/info/contentview/content"),
        gearInfo(W::UN_EQUIP_WND_NAME, "infonode/EquipInfoTip(Clone)/Right/info/contentview/content"),
        // The buy dialog lays the information of the goods' item, whichever item a shop sells.
        {std::string(W::BLACKMARKET_MALLSHOP_BUY_WND), "infoform/BaseItemInfo(Clone)/scroll/content",
         "the item of the goods shown", shippedItemIds, showGoodsItem, goodsAsOpened},
        // The mount information lays the mount shown, which the arrows step through the tavern's.
        {std::string(W::RIDE_INFO_WND_NAME), "content/right/contentview/content",
         "the place of the mount shown among the tavern's", mountPlaces, showMountAt,
         [](LaysContext& c) {
             std::string why;
             static_cast<void>(showMountAt(c, 1, why));
         }},
        // The gem-stone page lays the effect lines of the stones the piece holds.
        gearLines(W::EQUIP_INFO_WND, "node/infonode/EquipInfoTip(Clone)/Right/gemstone/contentview/content",
                  "the effect lines of the stones the piece holds", giveStoneLines),
        // The item tip lays the information of the item it is opened for, every item whose cell
        // opens it.
        {std::string(W::PROPO_TIP_WND_NAME),
         "infoform/BaseItemInfo(Clone)/scroll/content",
         "the item shown",
         tippedItems,
         showTippedItem,
         {},
         [](LaysContext& c) {
             const auto* wnd = c.root ? c.root->findComponent<PropoTipWnd>() : nullptr;
             return wnd && wnd->m_itemdata ? std::optional<int>(wnd->m_itemdata->int32Or(ItemAttrKey::ITEM_ATTR_PROTO))
                                           : std::nullopt;
         }},
        // The hero window's attribute and point tabs lay their blocks for the role shown: the lord,
        // or a hero with the special skills its advances bring.
        roleTab("Attribute"),
        roleTab("AddPoint"),
        // The bag's detail panels lay the lines of the item chosen.
        bagDetail("propoPanel"),
        bagDetail("equipPanel"),
        bagDetail("fragmentPanel"),
        bagDetail("gemstonePanel"),
        // The quest boards' panels lay the quest chosen, the bounty board's the bounty chosen, the hero
        // advance panel the hero chosen, and the lord's skill panel the skill chosen.
        chosenRowPanel(W::TASK_WND_NAME, "movenode/Right/taskinfosw/content", "the place of the quest chosen",
                       {{"movenode/Left/taskpanel/taskcontent"}, "cell/bgsp"}),
        chosenRowPanel(W::GUILD_TASK_WND_NAME, "right/scroll/content", "the place of the guild quest chosen",
                       {{"left/listpanel/content"}, "cell/bgsp"}),
        chosenRowPanel(W::GUILDDISSUASION_WND_NAME, "right/info/scroll/content", "the place of the bounty chosen",
                       {{"left/going/contentview/content", "left/publish/contentview/content",
                         "left/pending/contentview/content", "left/reward/contentview/content"},
                        "cell/btn"}),
        chosenRowPanel(W::HEROADVANCE_WND_NAME, "right/nextnode/info/content", "the place of the hero chosen",
                       {{"leftbottom/contentview/content"}, "selectBtn", true}),
        {std::string(W::SKILL_WND), "right/infoview/info", "the place of the skill chosen in the school", chosenPlaces,
         chooseSkill,
         [](LaysContext& c) {
             std::string why;
             static_cast<void>(chooseSkill(c, 1, why));
         }},
        // The skill window lays the skills its school offers in two sections, as it opens.
        schoolSkills(),
        // The hero technologies' tree lays a node for every hero technology of its table.
        layFromTable<Proto::tech_proto>(W::TECHHEROLIST_WND_NAME, "contentview/content",
                                        "the lines of the hero technologies' tree", countsUpTo(1, MOST_TECH_LINES),
                                        heroTechLines),
        // The transfer card window tells how a hero's card or a mount's transfers.
        layFromTable<Proto::item_proto>(W::ITEM_TRANSFER_CARD_WND, "infoview/content",
                                        "the kind of the card transferred by", transferCardKinds(), transferCardsOf),
        // The bag's tabs are the layout's own, one for each of ItemWnd::TAB_BTN_NUM's texts.
        fixedByCode(W::ITEM_WND_NAME, "left/tagscroll/tagcontent", "the bag's tabs", ItemWnd::TAB_BTN_NUM),
        // The explanation window lays the text of the explanation it is opened for.
        {std::string(W::EXPLAIN_WND),
         "contentview/content",
         "the explanation shown",
         explainIds,
         showExplain,
         {},
         [](LaysContext& c) {
             const auto* wnd = c.root ? c.root->findComponent<ExplainWnd>() : nullptr;
             return wnd ? std::optional<int>(wnd->m_explainId) : std::nullopt;
         }},
        // The privilege page lays the privileges of the level it shows, which its arrows turn.
        {std::string(W::CHARGE_WND_NAME),
         "vipForm/page/leftContent/content",
         "the VIP level whose privileges the page shows",
         [] { return levelsUpTo(VIPManager::getMaxVipLevel()); },
         showVipLevel,
         {},
         [](LaysContext& c) {
             engine::GameObject* form = c.root ? c.root->findChildExact("vipForm") : nullptr;
             const auto* page = form ? form->findComponent<NewVIPWnd>() : nullptr;
             return page ? std::optional<int>(page->shownLevel()) : std::nullopt;
         }},
        // The evaluation rules lay every reward's range, and the player's own reward where ranked.
        {std::string(W::EVALUATE_EXPLAIN_WND_NAME),
         "scroll/content",
         "the player's place",
         rankPlaces<Proto::like_hate_reward_proto>,
         showEvaluatePlace,
         {},
         [](LaysContext& c) {
             const auto* wnd = c.root ? c.root->findComponent<EvaluateExplainWnd>() : nullptr;
             return wnd ? std::optional<int>(wnd->rank()) : std::nullopt;
         }},
        // The gold egg rules lay every reward's range, and the player's own reward where ranked.
        {std::string(W::GOLDEGG_EXPLAIN_WND_NAME),
         "contentview/content",
         "the player's place",
         rankPlaces<Proto::goldegg_rank_reward_proto>,
         showGoldEggPlace,
         {},
         [](LaysContext& c) {
             const auto* wnd = c.root ? c.root->findComponent<GoldEggExplainWnd>() : nullptr;
             return wnd ? std::optional<int>(wnd->m_currentrank) : std::nullopt;
         }},
        // The guild's welfare lays the rewards the server sends for it.
        {std::string(W::GUILD_WELFARE_NAME), "right/scroll/content", "the base and war rewards of the welfare",
         [] { return countsUpTo(1, MOST_WELFARE_REWARDS); }, giveWelfare},
        // The privilege effects window lays a level's privileges beside the next one's; its arrows
        // turn the pair up to the last level but one.
        {std::string(W::VIP_EFFECT_WND_NAME),
         "scroll/content",
         "the VIP level shown left of the next",
         [] { return levelsUpTo(VIPManager::getMaxVipLevel() - 1); },
         showVipEffects,
         {},
         [](LaysContext& c) {
             const auto* wnd = c.root ? c.root->findComponent<VIPEffectWnd>() : nullptr;
             return wnd ? std::optional<int>(wnd->currentLevel()) : std::nullopt;
         }},
        // The arena rules lay a band for every row of the daily reward table.
        layFromTable<Proto::arena_day_reward_proto>(
            W::ARENA_EXPLAIN_WND_NAME, "page/content", "the daily reward bands of the table",
            countsUpTo(1, MOST_ARENA_BANDS), [](int count) { return rowsCycled(count); }),
        // The badge pickers lay every badge of the table, the free ones over the paid ones.
        layFromTable<Proto::guild_badge_proto>(W::GUILD_CHANGE_FLAG_NAME, "badgeview/content",
                                               "the free and the paid badges of the table, as many of each",
                                               countsUpTo(1, MOST_FLAG_BADGES), badgesOfEachKind),
        layFromTable<Proto::guild_badge_proto>(W::GUILD_APPLY_WND_NAME, "contentnode/Create/badgeview/content",
                                               "the free and the paid badges of the table, as many of each",
                                               countsUpTo(1, MOST_CREATE_BADGES), badgesOfEachKind, "top/createbtn"),
        // The icon window lays every icon of the table offered to the lord, the free over the paid.
        layFromTable<Proto::icon_proto>(W::BUYICON_WND_NAME, "node/contentview/content",
                                        "the free and the paid icons of the table, as many of each",
                                        countsUpTo(1, MOST_ICONS), iconsOfEachKind),
        // The gold egg's bar lays a box for every target of its table.
        layFromTable<Proto::goldegg_target_reward_proto>(W::GOLDEGG_WND_NAME, "right/scrollview/content",
                                                         "the targets of the table", countsUpTo(1, MOST_EGG_TARGETS),
                                                         eggTargets),
        // The score table's bar lays a box for every times box the server sends, none included.
        [] {
            ListLays l{std::string(W::SCORETABLEWND_WND_NAME),
                       "right/scrollview/content",
                       "the times boxes the server sends",
                       [] { return countsUpTo(0, MOST_TIMES_BOXES); },
                       showTimesBoxes,
                       timesBoxesAgain};
            l.reopens = true;
            return l;
        }(),
        // The city's reward rules are the layout's four rows, which the window's code fills.
        fixedByCode(W::LEAGUEWAR_CITYREWARDRULE_WND, "contentview/content", "the reward rules", 4),
        // The guild boss window lays the boss's attack rewards in their slots and a cell for every
        // kill reward of its table row.
        layFromTable<Proto::guild_boss_proto>(W::GUILDBOSS_INFO_WND_NAME, "right/content",
                                              "the kill rewards of the boss, its attack rewards up to its slots",
                                              countsUpTo(1, MOST_KILL_REWARDS), bossRewards),
        // The league city's information lays every conquest reward of the city's type.
        layFromTable<Proto::league_city_type_proto>(
            W::LEAGUEWAR_CITY_WND, "node/panelnode/LeagueInfoPanel/right/contentview/content",
            "the conquest rewards of the city's type", countsUpTo(1, MOST_CONQUEST_REWARDS),
            [](int count) { return everyRowWith("conquer_rewards", count); }),
        // The college shop's description shows the good chosen.
        chosenRowPanel(W::BLACKMARKET_COLLEGESHOP_WND, "info/introform/content", "the place of the good chosen",
                       COLLEGE_GOODS),
        // The titled reward window lays the rewards it is opened with under their titles.
        [] {
            ListLays l{std::string(W::BOX_REWARD_SUCCESS_WITH_TITLE_WND), "node/contentview/content",
                       "the normal and the super rewards of a smash, as many of each",
                       [] { return countsUpTo(1, MOST_TITLED_REWARDS); }, smashRewards};
            l.reopens = true;
            return l;
        }(),
        // The tavern hero's information lays a row for every bonus of the hero's talent.
        layFromTable<Proto::talent_proto>(W::NEWBAR_INFO_WND_NAME, "content/right/contentview/content",
                                          "the bonuses of the hero's talent",
                                          countsUpTo(0, static_cast<int>(TALENT_BONUSES.size())), talentBonuses),
        // The dice board lays a square for every row of its table the server gives a reward.
        [] {
            ListLays l{std::string(W::ACTIVITY_YAOSHAIZI_WND_NAME),     "boardview/content", "the squares of the board",
                       [] { return countsUpTo(1, MOST_DICE_SQUARES); }, diceBoard,           diceBoardAgain};
            l.reopens = true;
            return l;
        }(),
        // The transfer window lays a row for each skill of the mount chosen on each side.
        transferMountSkills(),
    };
    return lays;
}

const ListLays* listLaysOf(std::string_view window, std::string_view list) {
    for (const ListLays& l : listLays()) {
        if (l.window == window && l.list == list) {
            return &l;
        }
    }
    return nullptr;
}

} // namespace kt::testing
