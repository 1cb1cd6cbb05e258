/*
 * Fills the tower's main window, the floor box and the reward preview, and registers them as
 * layout windows. An opened handler passes the window's arguments to a setter, which stores them
 * before handing bind to takeData; bind looks up the layout's nodes by path, and initWnd fills
 * them from table rows and recorded progress. initWnd does nothing while templateHasCome is false.
 * The box and the preview serve both tower and treasure outposts, and the row's player_type
 * decides which record tells whether a reward was earned.
 */
#include "features/campaign/tower/TowerWindows.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ColorDefine.h"
#include "defs/OutPostDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "features/campaign/OutPostManager.h"
#include "features/campaign/common/RecordList.h"
#include "features/campaign/tower/PataManager.h"
#include "features/campaign/tower/PataTouch.h"
#include "features/campaign/tower/TowerServices.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/ItemVo.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/wild_map.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WindowRegistration.h"
#include "ui/windows/WndTitle.h"

namespace kt {

namespace {

using engine::GameObject;
using N = WndNameDefine;

// Held as plain integers because they are compared with the table's player_type and passed as
// window arguments.
constexpr int32_t TOWER_PLAYER_TYPE = static_cast<int32_t>(OutPostDefine::OutPostLevelPlayerType::PATA);
constexpr int32_t TREASURE_PLAYER_TYPE = static_cast<int32_t>(OutPostDefine::OutPostLevelPlayerType::TREASURE);
constexpr const char* REWARD_COLOR = "ffeec8";
// Matches the three slot names listed in PataUIWnd::bind; a further slot needs both places
// changed.
constexpr int32_t REWARD_SLOTS = 3;

// The result can be null, so callers test it: the cost then reads 0, the reward list is empty, and
// the outpost is treated as a tower floor rather than a treasure one.
const Proto::wild_outpost_protoItem* outpostRow(int32_t id) {
    return Proto::findRow<Proto::wild_outpost_proto>(id, Proto::mayLack);
}

template <class T> T* part(GameObject* root, std::string_view path) {
    GameObject* go = root ? root->findChild(path) : nullptr;
    return go ? go->GetComponent<T>() : nullptr;
}

// Null comes back only when the root or the node is missing. A node without a label gets one
// added, so the layout need not carry the component.
engine::ui::UILabel* label(GameObject* root, std::string_view path) {
    GameObject* go = root ? root->findChild(path) : nullptr;
    if (!go) {
        return nullptr;
    }
    auto* lb = go->GetComponent<engine::ui::UILabel>();
    return lb ? lb : go->AddComponent<engine::ui::UILabel>();
}

// Follows the same rule as label: a missing component is added, a missing node gives null.
engine::ui::UISprite* sprite(GameObject* root, std::string_view path) {
    GameObject* go = root ? root->findChild(path) : nullptr;
    if (!go) {
        return nullptr;
    }
    auto* sp = go->GetComponent<engine::ui::UISprite>();
    return sp ? sp : go->AddComponent<engine::ui::UISprite>();
}

BaseResTips* addTips(GameObject* go) {
    if (!go) {
        return nullptr;
    }
    auto* tips = go->GetComponent<BaseResTips>();
    return tips ? tips : go->AddComponent<BaseResTips>();
}

// The listed rewards of a floor: the reward rows its `showitems` name, in order, without rows that
// are missing or give nothing.
std::vector<std::pair<int32_t, int32_t>> listedRewards(int32_t outpostId) {
    std::vector<std::pair<int32_t, int32_t>> out;
    const auto* row = outpostRow(outpostId);
    if (!row) {
        return out;
    }
    for (int32_t id : row->showitems) {
        const auto* r = Proto::findRow<Proto::wild_outpost_rewards_proto>(id, Proto::mayLack);
        if (r && r->rewardId != 0) {
            out.emplace_back(r->rewardId, r->rewardcount);
        }
    }
    return out;
}

// Without a template a bare node is created, so a reward still gets its cell. A failed item lookup
// is logged and the cell is kept, which keeps the number of cells equal to the size of p_rewards,
// the count that initRewardCells positions the grid by.
BaseItem* addItemCell(GameObject* tmpl, GameObject* parent, int32_t protoId, int32_t count, bool showName) {
    GameObject* go = tmpl ? engine::Instantiate(tmpl, parent) : GameObject::Create("itemCell", parent);
    go->SetActive(true);
    go->transform()->setLocalScale(engine::Vector3::one());
    auto* item = go->GetComponent<BaseItem>();
    if (!item) {
        item = go->AddComponent<BaseItem>();
    }
    item->is_needShowName = showName;
    auto vo = std::make_shared<ItemVo>();
    if (Status s = vo->initDataByProtoId(protoId, count, 0); !s) {
        LoggerHelper::ErrorF("tower: reward item {} cannot be shown: {}", protoId, s.error().message);
    }
    item->SetData(vo);
    return item;
}

} // namespace

// The tower window.

void PataUIWnd::setData(const PataData& data) {
    // Only the address is kept, so the data must outlive the window. The opened handler passes the
    // manager's own PataData, and later progress is therefore seen without another setData.
    m_data = &data;
    takeData(&PataUIWnd::bind);
}

// A missing reward form is tolerated: the lookup helpers accept a null root, and initWnd and
// initReward test the widgets they touch directly.
void PataUIWnd::bind() {
    GameObject* root = gameObject();
    if (GameObject* top = root->findChild("TopRight")) {
        m_titleBar = attachResourceBar(GameObject::Create("title", top), ResourceTypeDefine::PHYSICAL, ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD, typeName());
    }
    GameObject* form = root->findChild("leftbottom/rewardnode");
    m_rewardform = form;
    m_hadfinishedLb = root->findChild("leftbottom/hadfinishedLb");
    m_costSp = sprite(form, "costsp");
    m_costLb = label(form, "costsp/costLb");
    m_costTip = addTips(form ? form->findChild("costsp") : nullptr);
    // The three lists are cleared together and filled in one loop, null entries included, so that
    // index k means the same slot in each of them. initReward relies on this when it checks only
    // the size of m_rewardSps.
    m_rewardSps.clear();
    m_resTips.clear();
    m_rewardLbs.clear();
    for (const char* slot : {"rewardonesp", "rewardtwosp", "rewardthreesp"}) {
        m_rewardSps.emplace_back(sprite(form, slot));
        m_resTips.emplace_back(addTips(form ? form->findChild(slot) : nullptr));
        m_rewardLbs.emplace_back(label(form, std::string(slot) + "/rewardLb"));
    }
    if (GameObject* area = root->findChild("TouchArea")) {
        m_touch = area->AddComponent<PataTouch>();
    }
    m_packBtn = root->findChild("rightbottom/packBtn");
    // The button starts hidden, but its click handler and text are still set below, so showing the
    // node is enough to put it to use.
    widget::show(m_packBtn.get(), false);

    GameObject* close = root->findChild("closebgsp/btnClose");
    // Closing this window also leaves the tower scene, through the callback given here.
    closeOnRelease(close, N::PATA_UI_WND_NAME, CloseSound::Back,
                   [] { Global::use<PataManager>().leaveTowerScene(true); });
    // The argument order, player type and then scene id, is what the preview's opened handler
    // reads at positions 0 and 1. The scene id is fetched at the click, so it is the tower current
    // at that moment.
    widget::onClick(root->findChild("righttop/rewardBtn"), this, [](auto&) {
        Global::use<PopWindowManager>().open(
            N::PATA_REWARD_WND_NAME, Args{TOWER_PLAYER_TYPE, Global::use<PataManager>().getCurrentTowerSceneId()});
    });
    widget::onClick(root->findChild("righttop/embattleBtn"), this,
                    [](auto&) { Global::use<PopWindowManager>().open(N::EMBATTLE_WND_NAME, {}); });
    widget::onClick(root->findChild("righttop/strategybtn"), this, [](PataUIWnd& s) {
        // A current outpost of 0 means there is no floor left to play; the hints are then
        // requested for the tower's end outpost.
        const int32_t cur = s.currentOutpost();
        Global::use<OutPostManager>().send_outpost_hint_list_c2s(
            cur != 0 ? cur : Global::use<PataManager>().getEndoutpostId());
    });
    widget::onClick(m_packBtn.get(), this, [](auto&) { Global::use<PopWindowManager>().open(N::ITEM_WND_NAME, {}); });

    auto lan = [](const char* key) { return UIUtils::lanStr(key); };
    widget::setText(label(root, "righttop/rewardBtn/btnLb"), lan("Common_Reward_Preview_STR"));
    widget::setText(label(root, "righttop/embattleBtn/btnLb"), lan("MAIN_UI_TEXT_EMBATTLE"));
    widget::setText(label(root, "righttop/strategybtn/btnLb"), lan("Common_Strategy_Str"));
    widget::setText(label(form, "coststrLb"), lan("Common_CostOther_STR"));
    widget::setText(label(form, "rewardstrLb"), lan("Common_TITLE_Reward_Str") + lan("Common_ChineseMaohao_STR"));
    widget::setText(label(root, "leftbottom/hadfinishedLb"), lan("EXCHANGE_LANGUAGE_HAD_PASS_STR"));
    widget::setText(label(root, "rightbottom/packBtn/btnLb"), lan("NEW_MAINUI_PACKET_BTN_STR"));
}

// Gives 0 before setData has run as well as when the data itself reports 0. initWnd shows the
// finished label for 0.
int32_t PataUIWnd::currentOutpost() const {
    const PataManager& mgr = Global::use<PataManager>();
    return m_data ? m_data->getCurOutpostIdBySceneId(mgr.getCurrentTowerSceneId()) : 0;
}

// Shows either the finished label or the reward form. Both nodes are set in both branches, so a
// repeated call after a change of progress leaves no trace of the earlier state.
void PataUIWnd::initWnd() {
    if (!templateHasCome()) {
        return;
    }
    const int32_t cur = currentOutpost();
    if (cur == 0) {
        widget::show(m_hadfinishedLb.get(), true);
        widget::show(m_rewardform.get(), false);
        return;
    }
    widget::show(m_hadfinishedLb.get(), false);
    widget::show(m_rewardform.get(), true);
    if (m_costSp) {
        m_costSp->setSpriteName(ResourceTypeDefine::getRespath(ResourceTypeDefine::PHYSICAL));
    }
    if (m_costTip) {
        m_costTip->setProtoId(ResourceTypeDefine::PHYSICAL, ITEM_TIP_OFFSET_Y, true);
    }
    const auto* row = outpostRow(cur);
    widget::setText(m_costLb.get(), std::to_string(row ? row->cost : 0));
    initReward(cur);
}

// Fills the slots in reward order and hides the rest: with two rewards, slots 0 and 1 are shown
// and slot 2 is hidden. A used slot is shown again explicitly, since an earlier call may have
// hidden it. Rewards past the third are not displayed.
void PataUIWnd::initReward(int32_t cur) {
    const auto rewards = Global::use<PataManager>().getResRewardById(cur);
    for (size_t k = 0; k < static_cast<size_t>(REWARD_SLOTS) && k < m_rewardSps.size(); ++k) {
        engine::ui::UISprite* sp = m_rewardSps[k].get();
        if (k >= rewards.size()) {
            widget::show(sp ? sp->gameObject() : nullptr, false);
            continue;
        }
        const FieldResReward& r = rewards[k];
        widget::show(sp ? sp->gameObject() : nullptr, true);
        if (sp) {
            sp->setSpriteName(ResourceTypeDefine::getRespath(r.restype));
        }
        if (m_resTips[k]) {
            m_resTips[k]->setProtoId(r.restype, ITEM_TIP_OFFSET_Y, true);
        }
        widget::setText(m_rewardLbs[k].get(), HtmlUtils::getWidgetColorText(std::to_string(r.resvalue), REWARD_COLOR));
    }
}

// The requested depth is ignored. The panel is placed one below the main UI layer's panel, so that
// the main UI stays in front: a main panel at depth 500 gives 499, the same value used when no
// main panel is found.
void PataUIWnd::setDepth(int32_t) {
    auto* own = gameObject()->GetComponent<engine::ui::UIPanel>();
    if (!own) {
        own = gameObject()->AddComponent<engine::ui::UIPanel>();
    }
    GameObject* mainLayer = windowLayer(WindowLayer::MainUI);
    auto* mainPanel = mainLayer ? mainLayer->GetComponent<engine::ui::UIPanel>() : nullptr;
    own->setDepth(mainPanel ? mainPanel->depth() - 1 : 499);
}

// The floor box.

void PataBoxWnd::setData(int32_t outpostId, GameObject* itemcellgo) {
    // The cell template may be null, because layoutAt returns null for a short object list;
    // addItemCell copes with that.
    m_outpostId = outpostId;
    m_itemcellgo = itemcellgo;
    takeData(&PataBoxWnd::bind);
}

void PataBoxWnd::bind() {
    GameObject* root = gameObject();
    // Kept as a label because initBottom writes its text later, depending on the outpost. The text
    // of the earned note is fixed, so for that one only the node is kept for showing.
    m_unopenLb = label(root, "bode/unopenLb");
    m_hadgetLb = root->findChild("bode/hadgetLb");
    m_rewardContent = root->findChild("bode/rewardGrid");
    widget::setText(label(root, "bode/titlesp/titleLb"), UIUtils::lanStr("PATA_LANGUAGE_BOX_REWARD_TITLE_STR"));
    widget::setText(label(root, "bode/hadgetLb"), UIUtils::lanStr("PATA_LANGUAGE_HAD_GET_STR"));
    widget::onRelease(root->findChild("bode/closeBtn"), this,
                      [](PataBoxWnd& s) { s.CloseWnd(std::string(N::PATA_REWARD_BOX_WND_NAME)); });
}

void PataBoxWnd::initWnd() {
    if (!templateHasCome()) {
        return;
    }
    initRewardCells();
    initBottom();
}

// Adds one cell per listed reward, then shifts the grid's x to suit the count, leaving y and z
// alone. Counts other than one, two or three keep the position from the layout.
void PataBoxWnd::initRewardCells() {
    p_rewards = listedRewards(m_outpostId);
    GameObject* grid = m_rewardContent.get();
    if (!grid) {
        return;
    }
    for (const auto& [id, count] : p_rewards) {
        addItemCell(m_itemcellgo.get(), grid, id, count, true);
    }
    const size_t n = p_rewards.size();
    engine::Vector3 p = grid->transform()->localPosition();
    if (n == 3) {
        p.x = THREEPOSITION;
    } else if (n == 2) {
        auto* g = grid->GetComponent<engine::ui::UIGrid>();
        if (!g) {
            g = grid->AddComponent<engine::ui::UIGrid>();
        }
        // Two cells also need their own spacing. The reposition has to follow both the new width
        // and the adding of the cells, because it arranges the children present at that time.
        g->cellWidth = TWO_CELL_WIDTH;
        g->reposition();
        p.x = TWOPOSITION;
    } else if (n == 1) {
        p.x = ONEPOSITION;
    }
    grid->transform()->setLocalPosition(p);
}

// Chooses between the earned note and a text saying what is still needed. Treasure outposts are
// asked through TowerHooks, whose fallbacks are false and 0; other outposts, including those
// without a row, go by the tower manager's progress. The floor number is looked up only when the
// reward is not yet earned, as only that text uses it.
void PataBoxWnd::initBottom() {
    const auto* row = outpostRow(m_outpostId);
    const bool treasure = row && row->player_type == TREASURE_PLAYER_TYPE;
    bool earned = false;
    std::string notYet;
    if (treasure) {
        earned = TowerHooks::callOr("treasure outposts", &TowerServices::getOutPostIsChallenged, false, m_outpostId);
        if (!earned) {
            const int32_t level =
                TowerHooks::callOr("treasure outposts", &TowerServices::getTreasureLevelByOutpostId, 0, m_outpostId);
            notYet = UIUtils::lanStr("TREASURE_GET_SPECIAL_REWARD_CONTIDIONT_STR", {std::to_string(level)});
        }
    } else {
        const PataManager& mgr = Global::use<PataManager>();
        earned = mgr.getoutpostIdIsPass(m_outpostId);
        if (!earned) {
            notYet = UIUtils::lanStr("PATA_LANGUAGE_BOX_REWARD_TIP_STR",
                                     {std::to_string(mgr.getLevelByOutpostId(m_outpostId))});
        }
    }
    engine::ui::UILabel* unopen = m_unopenLb.get();
    if (!earned) {
        widget::show(unopen ? unopen->gameObject() : nullptr, true);
        widget::setText(unopen, notYet);
        return;
    }
    // The earned label starts hidden in the layout; nothing here hides it again.
    widget::show(unopen ? unopen->gameObject() : nullptr, false);
    widget::show(m_hadgetLb.get(), true);
}

// The reward preview cell.

void PataRewardCell::initCellGo(GameObject* itemcellgo) {
    // Builds m_maxreward item cells once, so that drawing later only switches them on or off and
    // refills them. The template reference is stored first, and templateCame is called last so
    // that a draw following from it finds m_items complete.
    m_itemcellgo = itemcellgo;
    GameObject* pos = gameObject()->findChild("itempos");
    m_items.clear();
    for (int32_t i = 0; i < m_maxreward; ++i) {
        GameObject* go = itemcellgo ? engine::Instantiate(itemcellgo, pos) : GameObject::Create("itemCell", pos);
        // Cells stand 120 units apart in a row: the first at x 0, the second at 120, the third at
        // 240.
        go->transform()->setLocalPosition({static_cast<float>(i * 120), 0.0f, 0.0f});
        go->transform()->setLocalScale(engine::Vector3::one());
        auto* item = go->GetComponent<BaseItem>();
        if (!item) {
            item = go->AddComponent<BaseItem>();
        }
        item->is_needShowName = false;
        item->is_needShowCount = true;
        m_items.emplace_back(item);
    }
    templateCame();
}

// Expects the outpost id as a number, as initWnd of the preview supplies it through toGridData.
// Other data is logged and dropped, leaving the previous id in place and dataCame uncalled.
void PataRewardCell::SetData(const GridData& data) {
    const auto id = data.asNumber();
    if (!id) {
        LoggerHelper::Error("tower: a reward preview cell was given no outpost id");
        return;
    }
    m_outpostId = static_cast<int32_t>(*id);
    dataCame();
}

// Draws the outpost in m_outpostId over whatever the cell showed before. Visibility is therefore
// set both ways, for the item cells and for the earned label, since SetData can give the same cell
// another outpost.
void PataRewardCell::drawWhenReady() {
    GameObject* root = gameObject();
    const auto* row = outpostRow(m_outpostId);
    if (row) {
        widget::setText(
            label(root, "nameLb"),
            HtmlUtils::getWidgetColorText(std::string(row->name), ColorDefine::getFieldNameColor(row->color_type)));
    }
    const auto rewards = listedRewards(m_outpostId);
    for (size_t i = 0; i < m_items.size(); ++i) {
        BaseItem* item = m_items[i].get();
        if (!item) {
            continue;
        }
        // With two rewards, items 0 and 1 are switched on and later ones off. Rewards beyond the
        // number of prepared items are not shown.
        const bool filled = i < rewards.size();
        item->gameObject()->SetActive(filled);
        if (filled) {
            auto vo = std::make_shared<ItemVo>();
            if (vo->initDataByProtoId(rewards[i].first, rewards[i].second, 0)) {
                item->SetData(vo);
                item->setNameFontSize(28);
            }
        }
    }
    // The same choice as in initBottom, so the box and the preview agree on whether an outpost's
    // reward was earned.
    const bool treasure = row && row->player_type == TREASURE_PLAYER_TYPE;
    const bool got =
        treasure ? TowerHooks::callOr("treasure outposts", &TowerServices::getOutPostIsChallenged, false, m_outpostId)
                 : Global::use<PataManager>().getoutpostIdIsPass(m_outpostId);
    engine::ui::UILabel* gotLb = label(root, "hadgetLb");
    widget::show(gotLb ? gotLb->gameObject() : nullptr, got);
    if (got) {
        widget::setText(gotLb, UIUtils::lanStr("PATA_LANGUAGE_HAD_GET_STR"));
    }
}

// The reward preview.

void PataRewardPreWnd::setItemCellGo(int32_t playertype, int32_t towersceneId, GameObject* cellgo) {
    // All three values are stored before takeData, because initWnd filters by the first two and
    // the list callback set up in bind reads m_cellgo.
    m_playertype = playertype;
    m_towersceneId = towersceneId;
    m_cellgo = cellgo;
    takeData(&PataRewardPreWnd::bind);
}

void PataRewardPreWnd::bind() {
    GameObject* root = gameObject();
    widget::setText(label(root, "bode/titlesp/titleLb"), UIUtils::lanStr("Common_Reward_Preview_STR"));
    // The list callback can run after bind has returned, so it holds a Ref and tests it before
    // using the window.
    engine::Ref<PataRewardPreWnd> self(this);
    widget::onRelease(root->findChild("bode/closeBtn"), this,
                      [](PataRewardPreWnd& s) { s.CloseWnd(std::string(N::PATA_REWARD_WND_NAME)); });
    GameObject* content = root->findChild("bode/contentview/content");
    GameObject* cell = root->findChild("bode/RewardCell");
    m_grid = campaign::addRecordList(content, cell, 110, 427, *this, m_subs, [self](GameObject* go) {
        // A list node that already has its PataRewardCell is left alone; a second initCellGo would
        // instantiate another set of item cells under it.
        if (!self || !go || go->GetComponent<PataRewardCell>()) {
            return;
        }
        go->AddComponent<PataRewardCell>()->initCellGo(self->m_cellgo.get());
    });
}

// Collects the outposts of one scene and one player type that list show items, in the order the
// table yields them, and hands their ids to the grid.
void PataRewardPreWnd::initWnd() {
    if (!templateHasCome()) {
        return;
    }
    // A player type other than treasure is taken as tower, including the 0 that the opened handler
    // passes when the argument is missing.
    const int32_t wanted = m_playertype == TREASURE_PLAYER_TYPE ? TREASURE_PLAYER_TYPE : TOWER_PLAYER_TYPE;
    p_outposts.clear();
    Proto::wild_outpost_proto::Instance().ListItem([&](const Proto::wild_outpost_protoItem& r) {
        // Only an empty showitems list excludes an outpost here. One whose listed reward rows are
        // missing or give nothing still gets a cell, with its item cells switched off.
        if (r.player_type == wanted && r.sceneId == m_towersceneId && !r.showitems.empty()) {
            // Table row ids are converted to numbers first; a row whose id does not convert is
            // left out.
            if (const auto id = Proto::decimalRowId<Proto::wild_outpost_proto>(r.id)) {
                p_outposts.push_back(*id);
            }
        }
    });
    if (m_grid) {
        m_grid->SetData(toGridData(p_outposts));
    }
}

// Registration.

namespace {

// Gives null for an index past the end, so a layout that came with fewer objects does not cause an
// out-of-range read.
GameObject* layoutAt(const std::vector<GameObject*>& objs, size_t i) {
    return i < objs.size() ? objs[i] : nullptr;
}

} // namespace

// Ties each window name to its class, its layer and the PataManager Ref for it, along with the
// handler that turns the opening arguments into a setter call. The names must be the same ones
// used by the open and CloseWnd calls above.
void registerPataWindows() {
    using M = PataManager;
    LayoutWindowCalls<PataUIWnd> ui;
    ui.opened = [](PataUIWnd& w, const std::vector<GameObject*>&, const Args&) {
        w.setData(Global::use<PataManager>().data());
    };
    registerWindow<PataUIWnd>(N::PATA_UI_WND_NAME, WindowLayer::Wnd, &M::m_uiwnd, std::move(ui));

    LayoutWindowCalls<PataRewardPreWnd> reward;
    reward.opened = [](PataRewardPreWnd& w, const std::vector<GameObject*>& objs, const Args& list) {
        // The scene id is the second argument; with fewer than two arguments it becomes 0.
        const int32_t scene = list.size() >= 2 ? argAt<int32_t>(list, 1, 0) : 0;
        w.setItemCellGo(argAt<int32_t>(list, 0, 0), scene, layoutAt(objs, 1));
    };
    registerWindow<PataRewardPreWnd>(N::PATA_REWARD_WND_NAME, WindowLayer::Wnd, &M::m_rewardprewnd, std::move(reward));

    LayoutWindowCalls<PataBoxWnd> box;
    box.opened = [](PataBoxWnd& w, const std::vector<GameObject*>& objs, const Args& list) {
        // The first argument is the outpost id, 0 if absent, and the second layout object serves
        // as the item cell template, as it does for the preview.
        w.setData(argAt<int32_t>(list, 0, 0), layoutAt(objs, 1));
    };
    registerWindow<PataBoxWnd>(N::PATA_REWARD_BOX_WND_NAME, WindowLayer::Wnd, &M::m_boxreward, std::move(box));
}

} // namespace kt
