/*
 * Shows the treasures that can be composed, by star tab, with the fragments each one needs, either
 * for the player or for an enemy whose fragments were queried. Opening fills the enemy list and
 * picks a tab; showTab fills the treasure row, whose selected cell leads to chooseTreasure and on
 * to updateComposeView, which redraws the middle. The counts come through source(), which follows
 * the current view, so the view's state must change before a redraw. Buttons and dialogs send
 * requests through GemManager, and the replies come back through the on... handlers.
 */
#include "features/treasures/GemFragmentWnd.h"

#include "core/Services.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/ExplainDefine.h"
#include "defs/GemDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "defs/LoadingDefine.h"
#include "defs/RoleUtil.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "features/campaign/OutPostManager.h"
#include "features/chat/ChatUtils.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemUtil.h"
#include "features/player/MainCharManager.h"
#include "features/treasures/GemManager.h"
#include "protocol/treasure_fragment.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/item.h"
#include "tables/treasure.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/PlayerText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/widgets/TabSupport.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <algorithm>

namespace kt {

namespace {

using engine::GameObject;
using engine::ui::UILabel;
using engine::ui::UISprite;
using widget::setText;
using K = ItemAttrKey;

constexpr const char* OWN_BG = "jiugongge_shuaizidikuang1";
constexpr const char* ENEMY_BG = "jiugongge_shuaizidikuang";

// An item of a prototype for the window's icons; a prototype without a row shows an empty icon.
ItemVoPtr itemOf(int32_t protoId, int32_t count) {
    // The result is not null even when the prototype cannot be loaded; the failure is logged and
    // the item is returned as it stands, so callers can pass it straight to a cell.
    auto vo = std::make_shared<ItemVo>();
    if (Status s = vo->initDataByProtoId(protoId, count, 0); !s) {
        LoggerHelper::ErrorF("GemFragmentWnd: item {} cannot be shown: {}", protoId, s.error().message);
    }
    return vo;
}

int32_t protoOf(const ItemVoPtr& item) {
    // A null item gives 0, which the window also uses for "no treasure" in its requests.
    return item ? static_cast<int32_t>(item->int64Or(K::ITEM_ATTR_PROTO)) : 0;
}

int32_t countOf(const ItemVoPtr& item) {
    return item ? static_cast<int32_t>(item->int64Or(K::ITEM_ATTR_COUNT)) : 0;
}

engine::Color metColour(bool met) {
    return met ? ColorDefine::FinishConditionColor : ColorDefine::UnFinishConditionColor;
}

// A copy of the item cell template under `anchor` as an icon without its own count and tips.
BaseItem* iconUnder(GameObject* anchor, GameObject* tmpl, bool ownTips) {
    // Without an anchor there is nowhere to put the icon and the result is null, so callers test
    // it. Without a template a bare object gets the BaseItem instead.
    if (!anchor) {
        return nullptr;
    }
    GameObject* go = tmpl ? engine::Instantiate(tmpl, anchor) : GameObject::Create("item", anchor);
    // The copy is switched on explicitly, so the template itself may be kept inactive in the
    // layout.
    go->SetActive(true);
    go->transform()->setLocalPosition(engine::Vector3::zero());
    auto* icon = go->GetOrAddComponent<BaseItem>();
    icon->is_needShowCount = false;
    // The caller decides about the icon's own action: the cells pass false because they attach
    // their own click handler, while the centre icon passes true.
    icon->is_needAction = ownTips;
    return icon;
}

std::string colouredName(int32_t protoId) {
    return HtmlUtils::getWidgetColorText(ItemUtil::getItemName(protoId),
                                         ColorDefine::getQualityColor(ItemUtil::getItemQuality(protoId)));
}

} // namespace

// Fragment cell.

void GemFragmentCell::setTemplate(GameObject* itemCellTemplate) {
    // The icon is made once; a repeated call leaves the cell and its click handler as they are.
    if (m_item) {
        return;
    }
    GameObject* root = gameObject();
    m_countLb = widget::labelAt(root, "countLb");
    m_item = iconUnder(widget::childAt(root, "item"), itemCellTemplate, false);
    widget::onClick(m_item.get(), this, [](GemFragmentCell& c) {
        // The handler reads m_choose and m_vo at the time of the tap, so a cell that is given
        // another fragment later needs no new handler.
        if (c.m_choose) {
            c.m_choose(c.m_vo);
        }
    });
    draw();
}

void GemFragmentCell::SetData(const GridData& data) {
    if (!data.is<ItemVo>()) {
        LoggerHelper::Error("GemFragmentCell: data that is not an item; the cell is left as it was");
        return;
    }
    SetData(data.as<ItemVo>());
}

void GemFragmentCell::SetData(const ItemVoPtr& item) {
    m_vo = item;
    draw();
}

void GemFragmentCell::draw() {
    // Drawing needs both the data and the icon. SetData and setTemplate both end here, so the one
    // that comes second does the drawing, whatever their order.
    if (!m_vo || !m_item) {
        return;
    }
    const int32_t count = countOf(m_vo);
    m_item->SetData(m_vo);
    // A fragment that is not held is still shown, greyed and with a 0 in the unmet colour; from
    // one piece on it has its normal look and the met colour.
    m_item->setIsGray(count < 1);
    if (m_countLb) {
        setText(m_countLb.get(), std::to_string(count));
        m_countLb->setColor(metColour(count >= 1));
    }
}

void GemFragmentCell::playNewEffect() {
    if (m_item) {
        LoggerHelper::Debug("______playNewEffect______");
    }
}

// Treasure cell.

void GemFragmentItemCell::setTemplate(GameObject* itemCellTemplate) {
    if (m_item) {
        return;
    }
    GameObject* root = gameObject();
    m_item = iconUnder(widget::childAt(root, "item"), itemCellTemplate, false);
    auto choose = [](GemFragmentItemCell& c) {
        if (c.m_choose) {
            c.m_choose(c.m_vo);
        }
    };
    // The treasure's icon takes the tap that chooses it.
    widget::onClick(m_item.get(), this, choose);
    // Draws data that arrived before the icon existed; without data this does nothing.
    draw();
}

void GemFragmentItemCell::SetData(const GridData& data) {
    if (!data.is<ItemVo>()) {
        LoggerHelper::Error("GemFragmentItemCell: data that is not an item; the cell is left as it was");
        return;
    }
    SetData(data.as<ItemVo>());
}

void GemFragmentItemCell::SetData(const ItemVoPtr& item) {
    m_vo = item;
    draw();
}

GridDataId GemFragmentItemCell::GetDataId() {
    // Cells are identified by the prototype of their treasure, so the id stays the same when the
    // row is filled again with newly made items. An empty cell has id 0.
    return int64_t{protoOf(m_vo)};
}

void GemFragmentItemCell::OnCellClick() {
    // A tap delivered by the grid, such as the one showTab asks for, ends in the same callback as
    // a tap on the icon.
    if (m_vo && m_choose) {
        m_choose(m_vo);
    }
}

void GemFragmentItemCell::setSelected(bool selected) {
    if (m_item) {
        m_item->setSelected(selected);
    }
}

void GemFragmentItemCell::draw() {
    if (!m_vo || !m_item) {
        return;
    }
    m_item->SetData(m_vo);
    updateTip();
}

void GemFragmentItemCell::updateTip() {
    GameObject* root = gameObject();
    const int32_t id = protoOf(m_vo);
    // The tip mark belongs to the player's own fragments. While an enemy is being looked at it is
    // hidden, even if the player could compose this treasure.
    const bool own = m_isOwnView && m_isOwnView();
    widget::show(widget::childAt(root, "tipSp"), own && Global::use<GemManager>().getIsCanComposeByProtoId(id));
    UILabel* cost = widget::labelAt(root, "costLb");
    // Without a counter there is nothing to show, so the label is hidden rather than left with an
    // old text.
    if (!m_ownedCount) {
        widget::show(cost, false);
        return;
    }
    const int32_t owned = m_ownedCount(id);
    const auto need = static_cast<int32_t>(GemFragmentWnd::fragmentsOf(id).size());
    widget::show(cost, true);
    // With four fragments in the recipe and three of them held, the label reads 3/4 in the unmet
    // colour; at 4/4 it takes the met colour. Several pieces of one fragment still count once.
    setText(cost, std::to_string(owned) + "/" + std::to_string(need));
    if (cost) {
        cost->setColor(metColour(owned >= need));
    }
}

// Enemy cell.

void GemFragmentEnemyCell::bind() {
    // SetData runs each time the row gets an enemy, but the handlers must be attached only once;
    // m_bound sees to that. They read m_data when tapped, so they follow the enemy now shown.
    m_bound = true;
    engine::Ref<GemFragmentEnemyCell> self(this);
    auto choose = [self] {
        if (self && self->m_data && self->m_choose) {
            self->m_choose(*self->m_data);
        }
    };
    // A drag that starts on the row still scrolls the list.
    for (const char* part : {"bg", "bg/checkBtn"}) {
        if (GameObject* go = widget::childAt(gameObject(), part)) {
            widget::onRowClick(go, this, [fn = choose](auto&) { fn(); });
        }
    }
}

void GemFragmentEnemyCell::SetData(const GridData& data) {
    auto vo = data.as<GemEnemyVo>();
    // Data of another type gives null here, and the row then keeps its former enemy and look.
    if (!vo) {
        LoggerHelper::Error("GemFragmentEnemyCell: data that is not an enemy; the cell is left as it was");
        return;
    }
    m_data = std::move(vo);
    if (!m_bound) {
        bind();
    }
    draw();
}

GridDataId GemFragmentEnemyCell::GetDataId() {
    // A row without an enemy answers with a default id instead of reading through a null pointer.
    return m_data ? GridDataId{m_data->p_roleid} : GridDataId{};
}

void GemFragmentEnemyCell::draw() {
    GameObject* root = gameObject();
    UILabel* name = widget::labelAt(root, "nameLb");
    widget::setPlayerText(name, m_data->p_rolename);
    RoleUtil::setRoleNameByTitle(name, m_data->p_title);
    setText(widget::labelAt(root, "levelLb"),
            UIUtils::lanStr("Common_LevelSymbol_Str", {std::to_string(m_data->p_level)}));
    UILabel* fight = widget::labelAt(root, "fightLb");
    setText(fight, std::to_string(m_data->p_fightforce));
    // Runs after the text has been set, since the background is adjusted to the label as it is
    // now.
    UIUtils::adjustFightLbBg(fight, widget::spriteAt(root, "fightBg"));
    drawSelected();
}

void GemFragmentEnemyCell::drawSelected() {
    // redrawEnemyCell calls this directly to change the highlight alone, without the rest of draw,
    // so it has to check the data itself.
    if (!m_data) {
        return;
    }
    const bool selected = m_isSelected && m_isSelected(m_data->p_roleid);
    widget::setSprite(widget::spriteAt(gameObject(), "bg"),
                      selected ? "jiugongge_shuaizidikuang1" : "jiugongge_shuaizidikuang");
}

// Window.

std::vector<int32_t> GemFragmentWnd::fragmentsOf(int32_t treasureId) {
    // A treasure without a recipe row is an accepted case and gives an empty list, which callers
    // treat as nothing to show.
    const auto* row = Proto::findRow<Proto::treasure_compose_proto>(treasureId, Proto::mayLack);
    if (!row) {
        return {};
    }
    // This is a copy, so cutting it to MAX_COMPOSE_NEEDNUM leaves the table row untouched. The
    // limit equals the highest number of fragment cells that build looks for in the layout.
    std::vector<int32_t> out = row->fragmentlist;
    if (out.size() > static_cast<size_t>(MAX_COMPOSE_NEEDNUM)) {
        LoggerHelper::ErrorF("GemFragmentWnd: treasure {} lists {} fragments; the first {} are shown", treasureId,
                             out.size(), MAX_COMPOSE_NEEDNUM);
        out.resize(MAX_COMPOSE_NEEDNUM);
    }
    return out;
}

int32_t GemFragmentWnd::fragmentCount(int32_t fragmentId, const std::vector<TreasureChipVo>& source) {
    const auto it =
        std::find_if(source.begin(), source.end(), [&](const TreasureChipVo& c) { return c.p_protoid == fragmentId; });
    // Only the first entry with this id is read, and an id that is not in the source counts as 0.
    return it == source.end() ? 0 : it->p_count;
}

int32_t GemFragmentWnd::ownedFragmentCount(int32_t treasureId, const std::vector<TreasureChipVo>& source) {
    const auto* row = Proto::findRow<Proto::treasure_compose_proto>(treasureId, Proto::mayLack);
    if (!row) {
        return 0;
    }
    // Counts the recipe's fragments that are held, not the pieces. For a recipe of 11, 12 and 13
    // and a source with five of 11 and an entry of 12 with count 0, the result is 1.
    return static_cast<int32_t>(std::count_if(row->fragmentlist.begin(), row->fragmentlist.end(), [&](int32_t f) {
        return std::any_of(source.begin(), source.end(),
                           [&](const TreasureChipVo& c) { return c.p_protoid == f && c.p_count >= 1; });
    }));
}

const std::vector<TreasureChipVo>& GemFragmentWnd::source() const {
    // Returned by reference: the list of the manager in the own view, the window's copy of the
    // enemy's list otherwise. Fetch it again after a change of view instead of keeping it.
    return isOwnView() ? Global::use<GemManager>().getAllTreasureClipDatas() : m_enemyclipdatas;
}

void GemFragmentWnd::SetWndData(GameObject* itemCellTemplate, int32_t treasureId, int64_t enemyId, int32_t newClipId,
                                int32_t /*battleKind*/) {
    // The treasure and the new fragment are one-time requests: the code that uses them sets them
    // back to 0, so later tab changes and redraws are not steered by them.
    m_firstchoosetreasureId = treasureId;
    m_firstchooseenemyId = enemyId;
    m_firstnewrobclipId = newClipId;
    // Must be set before build, which copies the template into the centre icon and the fragment
    // cells.
    m_itemCellGo = itemCellTemplate;
    if (!m_isinit) {
        build();
    }
    openSteps();
}

void GemFragmentWnd::build() {
    m_isinit = true;
    GameObject* root = gameObject();
    engine::Ref<GemFragmentWnd> self(this);
    // Wraps a member function as a click handler. The handler is given the window as its argument,
    // so it needs no captured reference to it.
    auto act = [](void (GemFragmentWnd::*step)()) { return [step](GemFragmentWnd& w) { (w.*step)(); }; };

    // The tabs run from the highest star down: tab 0 holds 6 stars, tab 2 holds 4 and tab 4 holds
    // 2. m_tabDict keeps this mapping for showTab, chooseFirstTreasure and the tab tips.
    const std::array<int32_t, TABS> stars{6, 5, 4, 3, 2};
    for (int32_t i = 0; i < TABS; ++i) {
        const int32_t star = stars[static_cast<size_t>(i)];
        m_tabDict[i] = star;
        const std::string tab = "tabs/tab_" + std::to_string(i);
        m_tipSps[i] = widget::spriteAt(root, tab + "/tipSp");
        setText(widget::labelAt(root, tab + "/btnLb"), UIUtils::lanStr("COMMON_STAR_STR", {std::to_string(star)}));
        if (GameObject* button = widget::childAt(root, tab)) {
            button->GetOrAddComponent<TabButton>();
        }
        widget::onClick(widget::childAt(root, tab), this, [i](GemFragmentWnd& w) {
            // A tap on the open tab is ignored; filling the row again would move the selection
            // back to its first treasure.
            if (i != w.m_currentTab) {
                w.showTab(i);
            }
        });
    }

    setText(widget::labelAt(root, "titleLb"), UIUtils::lanStr("TREASURE_TITLE_STR"));
    setText(widget::labelAt(root, "middle/goBtn/btnLb"), UIUtils::lanStr("TREASURE_GOOUTPOST_BTN_STR"));
    setText(widget::labelAt(root, "middle/composeBtn/btnLb"), UIUtils::lanStr("TREASURE_COMPOSE_BTN_STR"));
    setText(widget::labelAt(root, "middle/recordBtn/btnLb"), UIUtils::lanStr("Common_Strategy_Str"));
    setText(widget::labelAt(root, "middle/explainBtn/btnLb"), UIUtils::lanStr("Common_Explain_STR"));
    setText(widget::labelAt(root, "right/enemy/titleLb"), UIUtils::lanStr("TREASURE_ENEMY_TITLE_STR"));
    setText(widget::labelAt(root, "right/self/titleLb"), UIUtils::lanStr("TREASURE_SELF_TITLE_STR"));

    m_centerItem = iconUnder(widget::childAt(root, "middle/centerItem"), m_itemCellGo.get(), true);
    for (int32_t i = 1; i <= MAX_COMPOSE_NEEDNUM; ++i) {
        GameObject* go = widget::childAt(root, "middle/fragments/cell_" + std::to_string(i));
        if (!go) {
            // A slot lacking in the layout is passed over and the following cells move up, because
            // updateComposeView assigns fragments by place in m_fragmemtcells and not by the
            // number in the name.
            continue;
        }
        auto* cell = go->GetOrAddComponent<GemFragmentCell>();
        cell->m_choose = [self](const ItemVoPtr& fragment) {
            if (self) {
                self->onClickFragment(fragment);
            }
        };
        cell->setTemplate(m_itemCellGo.get());
        m_fragmemtcells.emplace_back(cell);
    }

    setText(widget::labelAt(root, "right/enemy/emptyLb"), UIUtils::lanStr("TREASURE_ENEMY_EMPTY_TIP_STR"));
    if (QVGridList* grid = addGrid(widget::childAt(root, "right/enemy/list/content"),
                                   widget::childAt(root, "right/enemy/enemyCellTmpl"),
                                   {.direction = QVGridList::ScrollDirection::VERTICAL,
                                    .cellW = 180,
                                    .cellH = 90,
                                    .colNum = 1,
                                    .startX = 172,
                                    .startY = -56,
                                    .changePageDis = 150})) {
        grid->OnCreateCell.add([self](GameObject* go) {
            if (!go || !self) {
                return;
            }
            auto* cell = go->GetOrAddComponent<GemFragmentEnemyCell>();
            // A tap only asks for the enemy's fragments. The view and the highlighted row change
            // when the answer reaches onCheckOtherBack, so until then the window goes on showing
            // what it showed.
            cell->m_choose = [](const GemEnemyVo& enemy) {
                Global::use<GemManager>().send_treasure_chip_query_other_info_c2s(enemy.p_roleid);
            };
            cell->m_isSelected = [self](int64_t roleId) { return self && self->m_chooseenemyId == roleId; };
        });
        grid->init();
        m_enemyGrid = grid;
    } else {
        LoggerHelper::Error("GemFragmentWnd: the layout has no enemy list; the enemies are not shown");
    }
    if (QVGridList* grid =
            addGrid(widget::childAt(root, "bottom/list/content"), widget::childAt(root, "bottom/treasureCellTmpl"),
                    {.direction = QVGridList::ScrollDirection::HORIZONTAL,
                     .cellW = 108,
                     .cellH = 100,
                     .rowNum = 1,
                     .startX = 20,
                     .startY = 9,
                     // The strip stops the first cell's inset past its last treasure, whose place
                     // then shows whole at the view's end.
                     .riskDis = 20,
                     .changePageDis = 150,
                     .totaladd = true})) {
        grid->OnCreateCell.add([self](GameObject* go) {
            if (!go || !self) {
                return;
            }
            auto* cell = go->GetOrAddComponent<GemFragmentItemCell>();
            cell->m_choose = [self](const ItemVoPtr& t) {
                if (self) {
                    self->chooseTreasure(t);
                }
            };
            cell->m_isOwnView = [self] { return self && self->isOwnView(); };
            // The source is looked up on each call, so the same cell counts the player's fragments
            // in one view and the enemy's in the other.
            cell->m_ownedCount = [self](int32_t id) { return self ? ownedFragmentCount(id, self->source()) : 0; };
            // Comes after the callbacks, because setTemplate can draw the cell at once and
            // updateTip relies on m_isOwnView and m_ownedCount.
            cell->setTemplate(self->m_itemCellGo.get());
        });
        grid->init();
        m_treasureGrid = grid;
    } else {
        LoggerHelper::Error("GemFragmentWnd: the layout has no treasure row; the treasures are not shown");
    }

    widget::onClick(widget::childAt(root, "middle/composeBtn"), this, act(&GemFragmentWnd::onClickCompose));
    widget::onClick(widget::childAt(root, "middle/recordBtn"), this,
                    [](auto&) { Global::use<GemManager>().send_treasure_chip_query_records_c2s(); });
    widget::onClick(widget::childAt(root, "middle/explainBtn"), this, [](auto&) {
        Global::use<PopWindowManager>().open(WndNameDefine::EXPLAIN_WND,
                                             Args{static_cast<int32_t>(ExplainDefine::ExplainType::TREASURECOMPOSE)});
    });
    widget::onClick(widget::childAt(root, "middle/goBtn"), this, act(&GemFragmentWnd::onClickGo));
    // The player's own row at the right is the way back from an enemy's fragments.
    widget::onClick(widget::childAt(root, "right/self/bg"), this, act(&GemFragmentWnd::backToOwnView));
    widget::onRelease(widget::childAt(root, "closeBtn"), this, act(&GemFragmentWnd::onClickClose));
}

void GemFragmentWnd::openSteps() {
    GameObject* root = gameObject();
    // The second argument refreshes both kinds of tip, whichever type is named.
    updateTipVisible(static_cast<int32_t>(GemDefine::GemTipUpdateType::CANCOMPOSE), true);
    // The player's figures are filled in only if the character manager exists; otherwise these
    // labels are left as they are.
    if (Global::get<MainCharManager>()) {
        const MainCharManager& me = Global::use<MainCharManager>();
        widget::setPlayerText(widget::labelAt(root, "right/self/nameLb"),
                              me.getAttrValue(AttrKeyDefine::ATTR_NAME).toString());
        setText(widget::labelAt(root, "right/self/levelLb"),
                UIUtils::lanStr("Common_LevelSymbol_Str",
                                {std::to_string(me.getAttrValueInt32(AttrKeyDefine::ATTR_LEVEL))}));
        setText(widget::labelAt(root, "right/self/fightLb"),
                std::to_string(me.getAttrValueInt64(AttrKeyDefine::ATTR_FIGHTFORCE)));
    }
    // Has to come before the search below, which goes through m_enemies.
    fillEnemyList();
    if (m_firstchooseenemyId != 0) {
        // The enemy asked for is looked into once his fragments arrive; one not on the list is not.
        const auto it = std::find_if(m_enemies.begin(), m_enemies.end(),
                                     [this](const GemEnemyVoPtr& e) { return e->p_roleid == m_firstchooseenemyId; });
        if (it != m_enemies.end()) {
            if (m_enemyGrid) {
                // The scroll target is the place in the list counted from 0, unlike the selection
                // that showTab hands to the treasure grid.
                m_enemyGrid->DirectToIndex(static_cast<int>(it - m_enemies.begin()));
            }
            Global::use<GemManager>().send_treasure_chip_query_other_info_c2s((*it)->p_roleid);
        }
    } else {
        // In the own view the fragments are already at hand, so the first treasure is chosen at
        // once. For an enemy this step waits for onCheckOtherBack.
        chooseFirstTreasure();
    }
    UIUtils::adjustFightLbBg(widget::labelAt(root, "right/self/fightLb"), widget::spriteAt(root, "right/self/fightBg"));
}

void GemFragmentWnd::fillEnemyList() {
    m_enemies.clear();
    // If the list cannot be fetched, the fallback is an empty one, and the window then shows the
    // label for having no enemies.
    for (GemEnemyVo& e : GemHooks::callOr("the enemy list", &GemServices::getEnemyList, {})) {
        m_enemies.push_back(std::make_shared<GemEnemyVo>(std::move(e)));
    }
    widget::show(widget::childAt(gameObject(), "right/enemy/emptyLb"), m_enemies.empty());
    if (m_enemyGrid) {
        m_enemyGrid->SetData(toGridData(m_enemies));
    }
}

void GemFragmentWnd::redrawEnemyCell(int64_t roleId) {
    // Id 0 stands for the own view and has no row, so callers may pass the former id without
    // checking it.
    if (!m_enemyGrid || roleId == 0) {
        return;
    }
    // The cast also covers a role without a cell: the result is null and nothing is redrawn. Such
    // a row gets its highlight from draw when it is next filled.
    if (auto* cell = dynamic_cast<GemFragmentEnemyCell*>(m_enemyGrid->GetCellById(GridDataId{roleId}))) {
        cell->drawSelected();
    }
}

void GemFragmentWnd::chooseFirstTreasure() {
    // Tab 0 is the fallback when no treasure was asked for, when its item row is lacking, or when
    // no tab has its star level. A treasure of 4 stars opens tab 2.
    int32_t tab = 0;
    if (m_firstchoosetreasureId != 0) {
        if (const auto* row =
                Proto::findRow<Proto::item_proto>(m_firstchoosetreasureId, "the window opens on the first tab")) {
            for (const auto& [index, star] : m_tabDict) {
                if (star == row->starlevel) {
                    tab = index;
                    break;
                }
            }
        }
    }
    // showTab still reads the requested id to select its cell, so the id may be cleared only after
    // this call.
    showTab(tab);
    m_firstchoosetreasureId = 0;
}

void GemFragmentWnd::showTab(int32_t index) {
    const auto star = m_tabDict.find(index);
    // An index without a star level leaves the current tab and its contents alone.
    if (star == m_tabDict.end()) {
        return;
    }
    m_currentTab = index;
    GameObject* root = gameObject();
    for (int32_t i = 0; i < TABS; ++i) {
        widget::show(widget::childAt(root, "tabs/tab_" + std::to_string(i) + "/selected"), i == index);
    }
    std::vector<int32_t> ids;
    Proto::item_proto::Instance().ListItem([&](const Proto::item_protoItem& row) {
        // The whole item table is scanned on each tab change. A row stays only if it is a treasure
        // of this star, has an id that reads as a number and can be composed.
        if (row.type != static_cast<int32_t>(ItemDefine::ItemType::TREASURE) || row.starlevel != star->second) {
            return;
        }
        const auto id = Proto::decimalRowId<Proto::item_proto>(row.id);
        if (id && ItemUtil::getTreasureCanBeCompose(*id)) {
            ids.push_back(*id);
        }
    });
    // Highest id first. From 501, 730 and 612 the row becomes 730, 612, 501; if 612 was asked for,
    // it is found at place 1 and selected as 2.
    std::sort(ids.begin(), ids.end(), std::greater<>());
    // The grid's selection counts from 1.
    int select = 1;
    if (m_firstchoosetreasureId != 0) {
        if (auto it = std::find(ids.begin(), ids.end(), m_firstchoosetreasureId); it != ids.end()) {
            select = static_cast<int>(it - ids.begin()) + 1;
        }
        // Dropped even if the treasure was not found in this tab, so the request is tried once and
        // the first treasure is taken instead.
        m_firstchoosetreasureId = 0;
    }
    GridDataList rows;
    for (int32_t id : ids) {
        // The count of 0 is only a filler, since these icons do not show their count; the cell
        // writes held and needed fragments into its own label.
        rows.emplace_back(itemOf(id, 0));
    }
    // The row scrolls to the selection and taps its cell, which chooses the treasure. An empty
    // tab taps nothing, so the treasure chosen before stays chosen.
    if (m_treasureGrid) {
        m_treasureGrid->SetData(std::move(rows), ids.empty() ? 0 : select, true, true);
    }
    // On an empty tab the fragment cells would still show the treasure chosen before, so their
    // panel is hidden until a tab with treasures is opened.
    widget::show(widget::childAt(root, "middle/fragments"), !ids.empty());
    updateTabTips();
}

std::vector<GemFragmentItemCell*> GemFragmentWnd::treasureCells() const {
    std::vector<GemFragmentItemCell*> out;
    if (m_treasureGrid) {
        for (QVBaseCell* c : m_treasureGrid->GetAllCells()) {
            // Cells that have not been given a treasure are left out, so callers can use m_vo
            // without a test.
            if (auto* cell = dynamic_cast<GemFragmentItemCell*>(c); cell && cell->m_vo) {
                out.push_back(cell);
            }
        }
    }
    return out;
}

void GemFragmentWnd::chooseTreasure(const ItemVoPtr& treasure) {
    if (!treasure) {
        return;
    }
    // Set before updateComposeView, which takes the treasure from this field.
    m_chooseitem = treasure;
    const int32_t id = protoOf(treasure);
    for (GemFragmentItemCell* cell : treasureCells()) {
        // Goes through all the collected cells, so the former selection is cleared in the same
        // pass that marks the new one.
        cell->setSelected(protoOf(cell->m_vo) == id);
    }
    updateComposeView();
    UILabel* name = widget::labelAt(gameObject(), "middle/nameLb");
    setText(name, treasure->stringOr(K::ITEM_ATTR_NAME));
    ItemUtil::setEquipQualityCorol(name, static_cast<int32_t>(treasure->int64Or(K::ITEM_ATTR_QUALITY)));
}

void GemFragmentWnd::updateComposeView() {
    if (!m_chooseitem) {
        return;
    }
    GameObject* root = gameObject();
    const int32_t id = protoOf(m_chooseitem);
    // The list and the source are read afresh on each redraw, so one method serves a new choice, a
    // change of view and a change of counts.
    const std::vector<int32_t> fragments = fragmentsOf(id);
    const auto need = static_cast<int32_t>(fragments.size());
    const int32_t owned = ownedFragmentCount(id, source());
    if (m_centerItem) {
        m_centerItem->SetData(itemOf(id, 0));
        // One fragment is enough for the centre icon to lose its grey look, while the label below
        // turns to the met colour only when the whole set is there.
        m_centerItem->setIsGray(owned < 1);
    }
    UILabel* countLb = widget::labelAt(root, "middle/countLb");
    setText(countLb, std::to_string(owned) + "/" + std::to_string(need));
    if (countLb) {
        countLb->setColor(metColour(owned >= need));
    }
    // For an enemy the effect is left as it was; its parent button is hidden further down, and the
    // next redraw in the own view sets it again.
    if (isOwnView()) {
        widget::show(widget::childAt(root, "middle/composeBtn/effect"), owned >= need);
    }
    for (size_t i = 0; i < m_fragmemtcells.size(); ++i) {
        GemFragmentCell* cell = m_fragmemtcells[i].get();
        if (!cell) {
            continue;
        }
        if (i >= fragments.size()) {
            // Cells beyond the recipe are switched off. onChipComposeSuccess relies on this, as it
            // copies only the active cells.
            cell->gameObject()->SetActive(false);
            continue;
        }
        const int32_t fragment = fragments[i];
        const int32_t count = fragmentCount(fragment, source());
        cell->SetData(itemOf(fragment, count));
        cell->gameObject()->SetActive(true);
        // The layout has a set of positions for each recipe size: the second of four fragments
        // goes to itempos4_2. If that anchor is absent, the cell stays where it was.
        const std::string anchor = "middle/fragments/itempos" + std::to_string(need) + "_" + std::to_string(i + 1);
        if (GameObject* at = widget::childAt(root, anchor)) {
            cell->gameObject()->transform()->setLocalPosition(at->transform()->localPosition());
        }
        if (m_firstnewrobclipId != 0 && fragment == m_firstnewrobclipId) {
            if (count > 0) {
                cell->playNewEffect();
            }
            // Cleared as soon as the fragment turns up in a redraw, even with a count of 0, so
            // that later redraws do not mark it as new again.
            m_firstnewrobclipId = 0;
        }
    }
    const bool own = isOwnView();
    setText(widget::labelAt(root, "titleLb"),
            own ? UIUtils::lanStr("TREASURE_TITLE_STR")
                : UIUtils::lanStr("TREASURE_OF_OTHER_STR", {PlayerText::literal(m_chooseenemyname)}));
    // The player's row uses the same pair of backgrounds as the enemy rows, so the row of whoever
    // is being looked at stands out.
    widget::setSprite(widget::spriteAt(root, "right/self/bg"), own ? OWN_BG : ENEMY_BG);
    // Composing and the record list concern the player alone, so both buttons disappear while an
    // enemy is shown.
    widget::show(widget::childAt(root, "middle/composeBtn"), own);
    widget::show(widget::childAt(root, "middle/recordBtn"), own);
    updateTabTips();
}

void GemFragmentWnd::updateTabTips() {
    for (const auto& [index, sprite] : m_tipSps) {
        const auto star = m_tabDict.find(index);
        // The manager answers for the player's fragments, so in an enemy's view the marks are all
        // off.
        widget::show(sprite.get(), isOwnView() && star != m_tabDict.end() &&
                                       Global::use<GemManager>().getIsHaveCanComposeByStar(star->second));
    }
}

void GemFragmentWnd::updateTreasureTips() {
    for (GemFragmentItemCell* cell : treasureCells()) {
        cell->updateTip();
    }
}

void GemFragmentWnd::updateTipVisible(int32_t type, bool isinit) {
    // Updates may arrive before the window has been built, when there are no tip sprites or cells
    // to change.
    if (!m_isinit) {
        return;
    }
    if (type == static_cast<int32_t>(GemDefine::GemTipUpdateType::CANCOMPOSE) || isinit) {
        updateTabTips();
        updateTreasureTips();
    }
    if (type == static_cast<int32_t>(GemDefine::GemTipUpdateType::HADRECORD) || isinit) {
        widget::show(widget::childAt(gameObject(), "middle/recordBtn/tipSp"),
                     Global::use<GemManager>().GetIsHaveNewRecord());
    }
}

void GemFragmentWnd::redrawIfOwnView() {
    // The fragment handlers below share this test: a change in the player's fragments does not
    // alter an enemy's view, and without a chosen treasure there is nothing to redraw.
    if (m_isinit && isOwnView() && m_chooseitem) {
        updateComposeView();
    }
}

void GemFragmentWnd::onAddClipDatas(const std::vector<qz_net::treasure_chip>&) {
    // The message's list is not used; the redraw reads the counts from GemManager, which must have
    // taken in the change before this is called.
    redrawIfOwnView();
}

void GemFragmentWnd::onDeleteClipDatas(const std::vector<int32_t>&) {
    redrawIfOwnView();
}

void GemFragmentWnd::onClipCountChange(const std::vector<qz_net::treasure_chip>&) {
    redrawIfOwnView();
}

void GemFragmentWnd::onCheckOtherBack(const qz_net::treasure_chip_return_other_info_s2c& msg) {
    if (!m_isinit) {
        return;
    }
    m_enemyclipdatas.clear();
    // The answer replaces the former enemy's list completely, so fragments of two enemies do not
    // mix.
    for (const auto& c : msg.list) {
        m_enemyclipdatas.push_back(TreasureChipVo{c.protoid, c.count});
    }
    // The former id is kept because its row can lose the highlight only after m_chooseenemyId has
    // changed: drawSelected compares with the new value.
    const int64_t before = m_chooseenemyId;
    m_chooseenemyId = msg.other_roleid;
    m_chooseenemyname = msg.other_rolename;
    Global::use<GemManager>().setChooseEnemy(m_chooseenemyId);
    if (before != 0) {
        redrawEnemyCell(before);
    }
    redrawEnemyCell(m_chooseenemyId);
    // Runs after the id and the fragments are in place, since the tab's selection leads to
    // updateComposeView, which reads both. It also carries out a treasure request that waited for
    // this answer.
    chooseFirstTreasure();
    updateTreasureTips();
    Global::use<FlyWordManager>().showSystemTips(
        UIUtils::lanStr("TREASURE_HAD_GOIN_TREASUREBG_STR", {PlayerText::literal(m_chooseenemyname)}));
}

void GemFragmentWnd::backToOwnView() {
    const int64_t before = m_chooseenemyId;
    // The id is cleared before the redraws, so that source() and the highlights already follow the
    // own view when the tab is filled.
    m_chooseenemyId = 0;
    m_chooseenemyname.clear();
    Global::use<GemManager>().setChooseEnemy(0);
    redrawEnemyCell(before);
    m_enemyclipdatas.clear();
    // The return opens the first tab, whichever tab was open at the enemy's.
    showTab(0);
    updateTreasureTips();
}

void GemFragmentWnd::onChipComposeSuccess(int32_t) {
    // The animation copies the fragment cells on screen, so it makes sense only while they show
    // the player's own treasure.
    if (!m_isinit || !isOwnView()) {
        return;
    }
    GameObject* root = gameObject();
    GameObject* panel = widget::childAt(root, "effectPanel");
    GameObject* centre = widget::childAt(root, "middle/centerItem");
    // Copies left from an earlier run are removed first, so m_clones holds those of the present
    // run only.
    for (const auto& c : m_clones) {
        if (c) {
            GameObject::Destroy(c.get());
        }
    }
    m_clones.clear();
    if (!panel || !centre) {
        LoggerHelper::Error("GemFragmentWnd: no effect panel or centre icon; the compose effect is not shown");
        return;
    }
    // The position tween works in the local space of the copies' parent, so the world position of
    // the centre is converted into the panel's space.
    const engine::Vector3 to = panel->transform()->InverseTransformPoint(centre->transform()->position());
    for (const auto& cell : m_fragmemtcells) {
        if (!cell || !cell->gameObject()->activeSelf()) {
            continue;
        }
        GameObject* copy = engine::Instantiate(cell->gameObject(), panel);
        // The copy is placed at the cell's world position first; the local position read
        // afterwards is then the right starting point within the panel.
        copy->transform()->setPosition(cell->gameObject()->transform()->position());
        widget::show(widget::childAt(copy, "countLb"), false);
        widget::show(widget::childAt(copy, "bg"), false);
        const engine::Vector3 from = copy->transform()->localPosition();
        auto* move = UIUtils::obtTweenOrCreate<engine::ui::TweenPosition>(copy, 0);
        move->from = from;
        move->to = to;
        move->duration = COMPOSE_MOVE_SEC;
        move->delay = 0.0f;
        // The copied cell may bring a tween with it, or obtain an existing one, so the tween is
        // set back to its start after its values have been assigned.
        move->resetToBeginning();
        move->playForward();
        auto* shrink = UIUtils::obtTweenOrCreate<engine::ui::TweenScale>(copy, 0);
        shrink->from = engine::Vector3(1, 1, 1);
        shrink->to = engine::Vector3(0.3f, 0.3f, 0.3f);
        shrink->duration = COMPOSE_MOVE_SEC;
        shrink->delay = 0.0f;
        shrink->resetToBeginning();
        shrink->playForward();
        m_clones.emplace_back(copy);
    }
    ++m_composeEffects;
    // Input waits while the copies fly; the tip follows once they have arrived.
    if (!m_blocking) {
        Services<UIServices>::call("loading overlay", &UIServices::ShowLoading, LoadingKind::WIAIACTION, Args{});
        m_blocking = true;
    }
    engine::Ref<GemFragmentWnd> self(this);
    DelayCall(COMPOSE_MOVE_SEC, [self] {
        if (!self) {
            return;
        }
        self->unblock();
        for (const auto& c : self->m_clones) {
            if (c) {
                GameObject::Destroy(c.get());
            }
        }
        self->m_clones.clear();
        // The tip's delay starts when the copies have arrived, so it appears COMPOSE_MOVE_SEC plus
        // COMPOSE_TIP_DELAY_SEC after the success. The inner callback uses no window state.
        self->DelayCall(COMPOSE_TIP_DELAY_SEC, [] {
            Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("TREASURE_COMPOSE_SUCCESS_TIP_STR"));
        });
    });
}

void GemFragmentWnd::unblock() {
    // Called both at the end of the flight and on destruction; the flag makes the second call do
    // nothing.
    if (m_blocking) {
        m_blocking = false;
        Services<UIServices>::call("loading overlay", &UIServices::HideLoading, LoadingKind::WIAIACTION, Args{});
    }
}

// A window closed while its copies fly must not leave input blocked.
void GemFragmentWnd::_OnDestroy() {
    unblock();
    BaseWnd::_OnDestroy();
}

void GemFragmentWnd::onClickFragment(const ItemVoPtr& fragment) {
    const int32_t id = protoOf(fragment);
    const int32_t count = countOf(fragment);
    // At an enemy's a tap offers to rob the fragment, provided he has one. In the own view it
    // offers ways to obtain the fragment, even when some are already held.
    if (!isOwnView()) {
        if (count < 1) {
            Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("TREASURE_OTHER_NOHAVE_CLIP_STR"));
            return;
        }
        // The id is copied into the dialog's handler, so the request goes to the enemy seen at the
        // time of the tap, even if the view changes while the dialog is open.
        const int64_t enemy = m_chooseenemyId;
        DialogArgs d;
        d.info = UIUtils::lanStr("TREASURE_OTHER_ROB_THIS_CLIP_STR", {colouredName(id)});
        d.btnLeftFunc = [enemy, id](MessageResult) { Global::use<GemManager>().send_treasure_chip_rob_c2s(enemy, id); };
        Global::use<DialogManager>().ShowCommonDialog(d);
        return;
    }
    engine::Ref<GemFragmentWnd> self(this);
    auto goOutpost = [self, id](MessageResult) {
        // The dialog can outlast the window, so the reference is tested before it is used.
        if (self) {
            self->goToOutpostFor(id);
        }
    };
    DialogArgs d;
    // The notice that leads only to the outposts needs both conditions: no piece held, and a
    // manager that reports no cost for the target treasure. In the other cases the dialog offers
    // robbing on the left and the outposts on the right.
    if (count < 1 && !Global::use<GemManager>().getTreasureIsHaveCostbyProtoId(ItemUtil::getTreasureClipTargetId(id))) {
        d.info = UIUtils::lanStr("TREASURE_GOTOUNLOCK_TIP_STR");
        d.btnLeftFunc = goOutpost;
    } else {
        d.info = UIUtils::lanStr("TREASURE_ROB_EMPTY_CILP_TIP_STR", {colouredName(id)});
        d.IsShowcloseBtn = true;
        d.btnLeftstr = UIUtils::lanStr("TREASURE_GO_TO_TOB_BTN_STR");
        d.btnRightstr = UIUtils::lanStr("COMMON_GO_TO_OUTPOST_STR");
        d.btnLeftFunc = [id](MessageResult) {
            Global::use<GemManager>().send_treasure_chip_query_owner_c2s(
                id, static_cast<int32_t>(GemDefine::GemRobIsBattleBack::UNBACK));
        };
        d.btnRightFunc = goOutpost;
    }
    Global::use<DialogManager>().ShowCommonDialog(d);
}

void GemFragmentWnd::goToOutpostFor(int32_t fragmentId) {
    // The fragment and the enemy are noted with the manager before the jump, while the window
    // still knows them.
    Global::use<GemManager>().onGotoOutPostRecord(fragmentId, m_chooseenemyId);
    const std::vector<int32_t> levels = Global::use<OutPostManager>().getAllLevelIdscanGetTreasureClip(fragmentId);
    // The first listed level is the target; if no level gives the fragment, 0 is passed, the same
    // value onClickGo uses.
    Global::use<GemManager>().onGoToOutpost(levels.empty() ? 0 : levels.front());
}

void GemFragmentWnd::onClickGo() {
    const std::vector<int32_t> fragments = m_chooseitem ? fragmentsOf(protoOf(m_chooseitem)) : std::vector<int32_t>{};
    // The button is tied to no single fragment, so the first of the chosen treasure's recipe is
    // noted, or 0 if no treasure is chosen or it has no recipe.
    Global::use<GemManager>().onGotoOutPostRecord(fragments.empty() ? 0 : fragments.front(), m_chooseenemyId);
    Global::use<GemManager>().onGoToOutpost(0);
}

void GemFragmentWnd::onClickCompose() {
    if (m_chooseitem) {
        // Only the request goes out here; the window changes nothing itself, and the effect starts
        // when onChipComposeSuccess is called.
        Global::use<GemManager>().send_treasure_chip_compose_c2s(protoOf(m_chooseitem));
    }
}

void GemFragmentWnd::onClickClose() {
    // The manager is told of the close by the player before the window goes; _OnDestroy does not
    // report it, so other ways of closing stay distinct.
    Global::use<GemManager>().onNormalCloseFragmentWnd();
    closeWindow(WND);
}

} // namespace kt
