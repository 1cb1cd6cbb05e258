// The lists whose windows lay their entries themselves, one entry per list (see ListLays.h), each
// count laid through the window's own code: a player's tap where one chooses what the window shows,
// else the data the window draws from, as the server sends it.
#include "app/tests/ListLays.h"

#include "defs/AttrKeyDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UISprite.h"
#include "features/evaluate/EvaluateWnds.h"
#include "features/hero_window/RoleListCell.h"
#include "features/vip/NewVIPWnd.h"
#include "features/vip/VIPEffectWnd.h"
#include "features/vip/VIPManager.h"
#include "tables/RowIds.h"
#include "tables/boss_activity.h"
#include "tables/servant_hero.h"
#include "ui/grid/QVGridList.h"
#include "world/data/BaseData.h"

#include <algorithm>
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
    return static_cast<int>(
        RoleUtil::getHeroSpecialSkills(record.getValueInt32(AttrKeyDefine::ATTR_PROTOID)).size());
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
    return {std::string(W::ROLE_WND_NAME), "Right/Middle/" + std::string(panel) + "(Clone)/node/contentview/content",
            "special skills of the role shown (the lord none)", specialCounts, showRoleWithSpecials,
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
    return turnToVipLevel(c, form, [&] { return page ? std::optional<int>(page->shownLevel()) : std::nullopt; },
                          level, why);
}

// The privilege effects window shows a level and the next beside it.
bool showVipEffects(LaysContext& c, int level, std::string& why) {
    const engine::Ref<VIPEffectWnd> wnd(c.root ? c.root->findComponent<VIPEffectWnd>() : nullptr);
    return turnToVipLevel(c, c.root, [&] { return wnd ? std::optional<int>(wnd->currentLevel()) : std::nullopt; },
                          level, why);
}

// The levels from none to `top`.
std::vector<int> levelsUpTo(int top) {
    std::vector<int> out;
    for (int level = 0; level <= top; ++level) {
        out.push_back(level);
    }
    return out;
}

// ---- the bag ----

// The bag's grid, below the bag window's root, and the part of a cell a tap chooses it by.
constexpr std::string_view BAG_GRID = "middle/gridscroll/gridcontent";
constexpr std::string_view BAG_CELL_FACE = "qualitysp";
// Each detail panel is laid for the first items of the bag's tab shown, one after another.
constexpr int BAG_ITEMS_LAID = 12;

std::vector<int> bagPlaces() {
    std::vector<int> out;
    for (int place = 1; place <= BAG_ITEMS_LAID; ++place) {
        out.push_back(place);
    }
    return out;
}

// A player's tap on the bag's cell at `place` (from 1), whose item the detail panel of its kind
// then lays out; no state of the panel at `list` where the bag holds no item there or the item
// is of another kind.
bool chooseBagItem(LaysContext& c, std::string_view list, int place, std::string& why) {
    engine::GameObject* content = c.root ? c.root->findChildExact(BAG_GRID) : nullptr;
    auto* grid = content ? content->findComponent<QVGridList>() : nullptr;
    const GridDataList* items = grid ? grid->getDatas() : nullptr;
    if (!items || place > static_cast<int>(items->size())) {
        return false;
    }
    grid->DirectToIndex(place - 1);
    QVBaseCell* cell = grid->GetCellByIndex(place - 1);
    engine::GameObject* face = cell ? cell->gameObject()->findChild(BAG_CELL_FACE) : nullptr;
    if (!face || !face->activeInHierarchy()) {
        return false;
    }
    if (!c.tap(face)) {
        why = "a tap on the bag's cell did not reach it";
        return false;
    }
    c.walk.runUntil([] { return true; });
    engine::GameObject* shown = c.root->findChildExact(list);
    return shown && shown->activeInHierarchy();
}

ListLays bagDetail(std::string_view panel) {
    const std::string list = "right/" + std::string(panel) + "/scroll/content";
    return {std::string(W::ITEM_WND_NAME), list, "the place of the bag's item chosen", bagPlaces,
            [list](LaysContext& c, int place, std::string& why) { return chooseBagItem(c, list, place, why); },
            [](LaysContext& c) {
                std::string why;
                static_cast<void>(chooseBagItem(c, "", 1, why));
            }};
}

// ---- the evaluation rules ----

// The places the rules are shown for: none (not ranked) and the first place of each reward's range,
// whose reward the page shows as the player's own.
std::vector<int> evaluatePlaces() {
    std::set<int> out{0};
    Proto::like_hate_reward_proto::Instance().ListItem([&](const Proto::like_hate_reward_protoItem& row) {
        if (!row.rankarea.empty()) {
            out.insert(row.rankarea[0]);
        }
    });
    return {out.begin(), out.end()};
}

// The rules laid for the player's place, as the window's opener gives it.
bool showEvaluatePlace(LaysContext& c, int place, std::string& why) {
    const engine::Ref<EvaluateExplainWnd> wnd(c.root ? c.root->findComponent<EvaluateExplainWnd>() : nullptr);
    if (!wnd) {
        why = "the window shows no evaluation rules";
        return false;
    }
    wnd->setData(place);
    // The rows it laid before go at the frame's end, before the player sees the page drawn.
    int frames = 0;
    return c.walk.runUntil([&] { return !wnd || (++frames > 1 && wnd->rank() == place && !wnd->rows().empty()); }) &&
           wnd;
}

} // namespace

const std::vector<ListLays>& listLays() {
    static const std::vector<ListLays> lays = {
        // The hero window's attribute and point tabs lay their blocks for the role shown: the lord,
        // or a hero with the special skills its advances bring.
        roleTab("Attribute"),
        roleTab("AddPoint"),
        // The bag's detail panels lay the lines of the item chosen.
        bagDetail("propoPanel"),
        bagDetail("equipPanel"),
        bagDetail("fragmentPanel"),
        bagDetail("gemstonePanel"),
        // The privilege page lays the privileges of the level it shows, which its arrows turn.
        {std::string(W::CHARGE_WND_NAME), "vipForm/page/leftContent/content",
         "the VIP level whose privileges the page shows", [] { return levelsUpTo(VIPManager::getMaxVipLevel()); },
         showVipLevel, {}, [](LaysContext& c) {
             engine::GameObject* form = c.root ? c.root->findChildExact("vipForm") : nullptr;
             const auto* page = form ? form->findComponent<NewVIPWnd>() : nullptr;
             return page ? std::optional<int>(page->shownLevel()) : std::nullopt;
         }},
        // The evaluation rules lay every reward's range, and the player's own reward where ranked.
        {std::string(W::EVALUATE_EXPLAIN_WND_NAME), "scroll/content", "the player's place", evaluatePlaces,
         showEvaluatePlace, {}, [](LaysContext& c) {
             const auto* wnd = c.root ? c.root->findComponent<EvaluateExplainWnd>() : nullptr;
             return wnd ? std::optional<int>(wnd->rank()) : std::nullopt;
         }},
        // The privilege effects window lays a level's privileges beside the next one's; its arrows
        // turn the pair up to the last level but one.
        {std::string(W::VIP_EFFECT_WND_NAME), "scroll/content", "the VIP level shown left of the next",
         [] { return levelsUpTo(VIPManager::getMaxVipLevel() - 1); }, showVipEffects, {}, [](LaysContext& c) {
             const auto* wnd = c.root ? c.root->findComponent<VIPEffectWnd>() : nullptr;
             return wnd ? std::optional<int>(wnd->currentLevel()) : std::nullopt;
         }},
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
