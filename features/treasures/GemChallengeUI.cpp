/*
 * Drives the treasure outpost challenge screen: a vertical list of the outposts in one scene, the
 * chosen outpost's models and a row of buttons. setData builds the widgets once, then showOutposts
 * fills the grid, whose click on the starting cell goes through the cell's callback to onChoose.
 * The selection lives in the window's m_chooseId alone; cells ask for it through m_isSelected
 * whenever they repaint. GemManager supplies open states and default outposts, prepares the models
 * and leaves the scene on closing.
 */
#include "features/treasures/GemChallengeUI.h"

#include "core/log/LoggerHelper.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/SceneDefine.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "features/mainui/ResourceBars.h"
#include "features/treasures/GemManager.h"
#include "features/treasures/GemTouch.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/wild_map.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <vector>

namespace kt {

namespace {

using engine::GameObject;
using widget::setText;

constexpr const char* PLAIN_SP = "zuoyeqian_changtai";
constexpr const char* CHOSEN_SP = "zuoyeqian_dangqian";

// Gives null both for ids of 0 or below, without a table lookup, and for positive ids that have no
// row, so callers must test the result.
const Proto::wild_outpost_protoItem* positiveOutpostRow(int32_t id) {
    return id <= 0 ? nullptr : Proto::findRow<Proto::wild_outpost_proto>(id, Proto::mayLack);
}

} // namespace

// Cell.

void GemChallengeCell::SetData(const GridData& data) {
    // The check comes before any member changes, so after bad data the cell still answers to its
    // former id in GetDataId and cellOf.
    const auto id = data.asNumber();
    if (!id) {
        LoggerHelper::Error("GemChallengeCell: data that is not an outpost id; the cell is left as it was");
        return;
    }
    m_outpostId = static_cast<int32_t>(*id);
    // A cell can be given data many times, but its click handler is attached once, on the first
    // valid id.
    if (!m_built) {
        build();
    }
    GameObject* root = gameObject();
    const auto* r = positiveOutpostRow(m_outpostId);
    // An id without a row clears the label, so a refilled cell does not keep the name of the
    // outpost it showed before.
    setText(widget::labelAt(root, "nameLb"), r ? r->name.str() : std::string());
    // The lock is only a mark: OnCellClick does not look at it, so a tap on a locked outpost is
    // still passed to the window.
    widget::show(widget::childAt(root, "lockSp"), !Global::use<GemManager>().getOutPostIsOpen(m_outpostId));
    updateSelect();
}

GridDataId GemChallengeCell::GetDataId() {
    return GridDataId(int64_t{m_outpostId});
}

void GemChallengeCell::build() {
    m_built = true;
    widget::onRowClick(widget::childAt(gameObject(), "btn"), this, [](GemChallengeCell& s) { s.OnCellClick(); });
}

void GemChallengeCell::OnCellClick() {
    if (m_choose) {
        m_choose(m_outpostId);
    }
}

// Repaints from the window's current selection instead of a flag in the cell, so it has to be
// called again whenever the id or the selection changes. A cell without m_isSelected paints as not
// chosen.
void GemChallengeCell::updateSelect() {
    GameObject* root = gameObject();
    if (auto* bg = widget::spriteAt(root, "bg")) {
        bg->setSpriteName(PLAIN_SP);
    }
    const bool chosen = m_isSelected && m_isSelected(m_outpostId);
    // The chosen look goes to both the button's normal sprite and the sprite component, so the two
    // name the same image; the background stays plain either way.
    if (GameObject* btn = widget::childAt(root, "btn")) {
        if (auto* b = btn->GetComponent<engine::ui::UIButton>()) {
            b->setNormalSprite(chosen ? CHOSEN_SP : PLAIN_SP);
        }
        if (auto* sp = btn->GetComponent<engine::ui::UISprite>()) {
            sp->setSpriteName(chosen ? CHOSEN_SP : PLAIN_SP);
        }
    }
}

// Window.

void GemChallengeUI::setData(int32_t outpostId) {
    m_firstOutpostId = outpostId;
    if (!m_isinit) {
        build();
    }
    // An outpost id of 0 means no preference and falls back to the manager's highest outpost.
    // Another id is taken as it is, so a negative one finds no row and lists nothing.
    showOutposts(m_firstOutpostId != 0 ? m_firstOutpostId : Global::use<GemManager>().getMaxOutPostId());
}

void GemChallengeUI::build() {
    m_isinit = true;
    GameObject* root = gameObject();
    // The resource bar needs both the slot in the layout and the shared prefab; if either is
    // absent the window opens without it.
    if (GameObject* slot = widget::childAt(root, "TopRight/BuyTitle");
        slot && Global::use<PopWindowManager>().p_buytitleTwoGo) {
        GameObject* bar = engine::Instantiate(Global::use<PopWindowManager>().p_buytitleTwoGo.get(), slot);
        bar->AddComponent<TopTitle>()->setResType(ResourceTypeDefine::PHYSICAL, ResourceTypeDefine::GOLD, 0, false, 0);
    }
    setText(widget::labelAt(root, "embattleBtn/btnLb"), UIUtils::lanStr("MAIN_UI_TEXT_EMBATTLE"));
    setText(widget::labelAt(root, "rewardBtn/btnLb"), UIUtils::lanStr("Common_Reward_Preview_STR"));
    setText(widget::labelAt(root, "treasureBtn/btnLb"), UIUtils::lanStr("TREASURE_TITLE_STR"));
    widget::show(widget::childAt(root, "bagBtn"), false);

    GameObject* content = widget::childAt(root, "list/content");
    GameObject* tmpl = widget::childAt(root, "list/cellTmpl");
    if (content && tmpl) {
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 220,
                          .cellH = 82,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 45,
                          .startY = -40,
                          .riskDis = -10,
                          .cellPrefabObj = engine::Ref<engine::GameObject>(tmpl),
                          .dampen = GridSetup::Dampen{15.0f, 70.0f, 50.0f}});
        engine::Ref<GemChallengeUI> self(this);
        // Connected before init and before the first SetData, because a cell already reads
        // m_isSelected while taking its first data. The callbacks hold a Ref to the window and
        // test it before use.
        m_subs += grid->OnCreateCell.connect(*this, [self](GameObject* go) {
            auto* cell = go->AddComponent<GemChallengeCell>();
            cell->m_choose = [self](int32_t id) {
                if (self) {
                    self->onChoose(id);
                }
            };
            cell->m_isSelected = [self](int32_t id) { return self && self->m_chooseId == id; };
        });
        grid->init(nullptr, nullptr);
        m_grid = grid;
    }
    if (GameObject* area = widget::childAt(root, "TouchArea")) {
        m_touch = area->AddComponent<GemTouch>();
    }
    engine::Ref<GemChallengeUI> self(this);
    // Turns a member function into a handler that first tests the window reference, so the button
    // bindings below share one guard.
    auto act = [self](void (GemChallengeUI::*step)()) {
        return [self, step] {
            if (self) {
                (self.get()->*step)();
            }
        };
    };
    widget::onClick(widget::childAt(root, "changeBtn"), this,
                    [fn = act(&GemChallengeUI::onClickChange)](auto&) { fn(); });
    widget::onClick(widget::childAt(root, "rewardBtn"), this,
                    [fn = act(&GemChallengeUI::onClickRewardPreview)](auto&) { fn(); });
    widget::onClick(widget::childAt(root, "embattleBtn"), this,
                    [fn = act(&GemChallengeUI::onClickEmbattle)](auto&) { fn(); });
    widget::onClick(widget::childAt(root, "treasureBtn"), this,
                    [fn = act(&GemChallengeUI::onClickTreasure)](auto&) { fn(); });
    // Closing reacts to the release, while the other buttons react to a click.
    widget::onRelease(widget::childAt(root, "closeBtn"), this,
                      [fn = act(&GemChallengeUI::onClickClose)](auto&) { fn(); });
}

// Lists the section the given outpost belongs to: the treasure rows that share its sceneId. The
// outpost therefore picks both the section and the cell chosen first.
void GemChallengeUI::showOutposts(int32_t outpostId) {
    const auto* x = positiveOutpostRow(outpostId);
    std::vector<int32_t> ids;
    if (x) {
        Proto::wild_outpost_proto::Instance().ListItem([&](const Proto::wild_outpost_protoItem& r) {
            if (r.player_type == GemManager::TREASURE_PLAYER_TYPE && r.sceneId == x->sceneId) {
                // A row whose id does not read as a decimal number is left out.
                if (const auto id = Proto::decimalRowId<Proto::wild_outpost_proto>(r.id)) {
                    ids.push_back(*id);
                }
            }
        });
    } else {
        LoggerHelper::ErrorF("GemChallengeUI: outpost {} has no row; no section is listed", outpostId);
    }
    // Sorting makes the list follow the ids whatever order the table yields, and it must come
    // before the position is taken.
    std::sort(ids.begin(), ids.end());
    const auto at = std::find(ids.begin(), ids.end(), outpostId);
    // With ids 10, 11, 12 and outpost 11 the position is 1, and the grid receives 2 because its
    // first index counts from one. An outpost not among the ids gives position 0, hence the first
    // cell.
    const int position = at == ids.end() ? 0 : static_cast<int>(at - ids.begin());
    widget::show(widget::childAt(gameObject(), "difficultSp"), x && x->sceneId == SceneDefine::SCENE_ID_DIFFICULTY_GEM);
    GridDataList list;
    for (int32_t id : ids) {
        list.emplace_back(id);
    }
    // With a grid, onChoose is reached through the cell's click; without one the other branch
    // calls it directly, so the models and the button caption still follow.
    if (m_grid) {
        // Filling with a first index scrolls to that cell and clicks it, which chooses it.
        m_grid->SetData(std::move(list), position + 1, true, true);
    } else if (x) {
        onChoose(outpostId);
    }
}

// Finds the active cell showing an outpost, or null if there is none. Inactive cells are passed
// over because they can still hold the id they last showed.
GemChallengeCell* GemChallengeUI::cellOf(int32_t outpostId) const {
    if (!m_grid) {
        return nullptr;
    }
    for (QVBaseCell* c : m_grid->GetAllCells()) {
        auto* cell = dynamic_cast<GemChallengeCell*>(c);
        if (cell && cell->m_outpostId == outpostId && cell->gameObject()->activeSelf()) {
            return cell;
        }
    }
    return nullptr;
}

void GemChallengeUI::onChoose(int32_t outpostId) {
    const int32_t before = m_chooseId;
    // The new id must be stored before the repaints, since cells compare against m_chooseId. Going
    // from 11 to 12, cell 11 then finds a mismatch and turns plain, and cell 12 turns chosen.
    // Either cell may be absent, in which case its repaint is skipped.
    m_chooseId = outpostId;
    if (GemChallengeCell* old = cellOf(before)) {
        old->updateSelect();
    }
    if (GemChallengeCell* now = cellOf(outpostId)) {
        now->updateSelect();
    }
    Global::use<GemManager>().initModelsAfterChooseOutPost(outpostId);
    // The caption names the section the button leads to, not the current one: a normal outpost
    // shows the text for the difficult section.
    setText(widget::labelAt(gameObject(), "changeBtn/btnLb"),
            UIUtils::lanStr(Global::use<GemManager>().getIsGemNormaloutPostId(outpostId)
                                ? "GEM_CHALLENGE_GOTO_DIFFICULTY_STR"
                                : "GEM_CHALLENGE_GOTO_NORMAL_STR"));
}

// Switches between the normal and difficult scenes. It lands on the highest outpost the manager
// reports for the other scene, not on a counterpart of the one chosen now.
void GemChallengeUI::onClickChange() {
    const int32_t scene = Global::use<GemManager>().getIsGemNormaloutPostId(m_chooseId)
                              ? SceneDefine::SCENE_ID_DIFFICULTY_GEM
                              : SceneDefine::SCENE_ID_NORMAL_GEM;
    showOutposts(Global::use<GemManager>().getMaxOutPostIdBySceneId(scene));
}

void GemChallengeUI::onClickRewardPreview() {
    // With no outpost chosen, or one without a row, the tap opens nothing, as the preview needs
    // the row's sceneId.
    if (const auto* r = m_chooseId > 0 ? positiveOutpostRow(m_chooseId) : nullptr) {
        Global::use<PopWindowManager>().open(WndNameDefine::PATA_REWARD_WND_NAME,
                                             Args{GemManager::TREASURE_PLAYER_TYPE, r->sceneId});
    }
}

void GemChallengeUI::onClickEmbattle() {
    Global::use<PopWindowManager>().open(WndNameDefine::EMBATTLE_WND_NAME, {});
}

void GemChallengeUI::onClickTreasure() {
    Global::use<PopWindowManager>().open(WndNameDefine::GEM_FRAGMENT_NAME, {});
}

// Calls the manager directly with both flags true, whereas the world hook passes on its caller's
// flags. No member is used after closeWindow.
void GemChallengeUI::onClickClose() {
    closeWindow(WND);
    Global::use<GemManager>().leaveTowerScene(true, true);
}

} // namespace kt
