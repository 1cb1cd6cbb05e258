/*
 * Lets the player mark records in a grid and hands the marked ids to the caller. The window owns
 * the list of chosen ids, and the cells hold no mark of their own: a tap goes from the hero cell
 * to onClickRoleCell, which changes the list and has the affected cells read their mark again.
 * SetData must store the hero cell template and the chosen ids before it fills the grid, because
 * the cells use both while they are filled. Only onSure calls the caller back; closing by the
 * close button does not.
 */
#include "features/mounts/RideChooseWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "engine/ui/UILabel.h"
#include "features/items/ItemPopupSupport.h"
#include "features/mounts/RideWindows.h"
#include "features/recruiting/HeroCollectionParts.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "features/recruiting/NewBarWindows.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>

namespace kt {

using A = AttrKeyDefine;
using engine::ui::UILabel;

namespace {

// Text keys, not finished texts; widget::keyText receives them. The third one goes to the label
// shown when there are no candidates.
struct TypeTexts {
    const char* title;
    const char* tip;
    const char* empty;
};

// Types 1 to 5; type 0 keeps the fixed texts and offers the way to the tavern instead.
const TypeTexts TYPE_TEXTS[] = {
    {"CHOOSE_HERO_NOTICE", "UNPACK_CHOOSE_HERO_WND_NOTICE", "UNPACK_CHOOSE_HERO_EMPTY_NOTICE"},
    {"CHOOSE_HERO_NOTICE", "TRANSFER_CHOOSE_HERO_WND_NOTICE", "TRANSFER_CHOOSE_HERO_EMPTY_NOTICE"},
    {"CHOOSE_HERO_NOTICE", "EXCHANGE_CHOOSE_HERO_WND_NOTICE", "EXCHANGE_CHOOSE_HERO_EMPTY_NOTICE"},
    {"CHOOSE_CARD_HERO_NOTICE", "EXCHANGE_CHOOSE_CARD_HERO_WND_NOTICE", "EXCHANGE_CHOOSE_CARD_HERO_EMPTY_NOTICE"},
    {"CHOOSE_CARD_HERO_TARGET_NOTICE", "EXCHANGE_CHOOSE_CARD_HERO_TARGET_WND_NOTICE",
     "EXCHANGE_CHOOSE_HERO_EMPTY_NOTICE"},
};

// Gives 0 for a missing record.
int64_t chosenIdOf(const World::BaseDataPtr& d) {
    return d ? d->getValueInt64(A::ATTR_ID) : 0;
}

} // namespace

// ---------------------------------------------------------------- the cell

GridDataId RideChooseCell::GetDataId() {
    return m_basedata ? GridDataId(chosenIdOf(m_basedata)) : GridDataId();
}

// Runs on the first accepted record and builds the inner hero cell only once. The parent must be
// set before, since the template comes from it; the grid's cell callback in setUp does that.
void RideChooseCell::init() {
    if (is_init) {
        return;
    }
    engine::GameObject* root = gameObject();
    m_selectSp = root->findChild("choosesp");
    engine::Ref<RideChooseCell> self(this);
    // The hero cell shows this cell's record, so a tap on it chooses that record.
    m_herocell = hero_collection::placeHeroCell(
        p_parent ? p_parent->heroCellTemplate() : nullptr, root, "rolepos",
        [self] {
            // The record is read at the time of the tap, so a cell that has since been filled with
            // another candidate chooses the one it shows now.
            if (self && self->p_parent) {
                self->p_parent->onClickRoleCell(chosenIdOf(self->m_basedata));
            }
        },
        "RideChooseCell");
    if (m_herocell) {
        m_herocell->p_isshowLevel = true;
    }
    is_init = true;
}

void RideChooseCell::SetData(const GridData& data) {
    auto record = data.as<World::BaseData>();
    if (!record) {
        LoggerHelper::Error("RideChooseCell: a candidate is a hero or mount record; nothing changed");
        return;
    }
    // The order matters: init creates the hero cell that is filled below, and the record must be
    // stored before updateSelect asks the window about its id.
    init();
    m_basedata = record;
    is_havedata = true;
    if (m_herocell) {
        m_herocell->SetData(record);
    }
    updateSelect();
}

// The mark shows only when there is a record, a parent window and an entry for the id in the
// window's list.
void RideChooseCell::updateSelect() {
    if (m_selectSp) {
        m_selectSp->SetActive(m_basedata && p_parent && p_parent->getIsSelectRideId(chosenIdOf(m_basedata)));
    }
}

// ---------------------------------------------------------------- the window

void RideChooseWnd::setUp() {
    // SetData calls this at every opening; the guard keeps the lookups, the grid and the button
    // handlers from being set up again.
    if (templateHasCome()) {
        return;
    }
    engine::GameObject* root = gameObject();
    m_closeGo = root->findChild("btnclose");
    m_titleLb = UIUtils::componentAt<UILabel>(root, "titleLb");
    m_toptipLb = UIUtils::componentAt<UILabel>(root, "toptipLb");
    m_cellTmpl = root->findChild("ChooseRoleCell");
    m_sureBtn = root->findChild("bottom/surebtn");
    m_surebtnLb = UIUtils::componentAt<UILabel>(root, "bottom/surebtn/btnLb");
    m_empty = root->findChild("Empty");
    m_emptytipLb = UIUtils::componentAt<UILabel>(root, "Empty/emptytipLb");
    m_goBtn = root->findChild("Empty/goBtn");
    m_gobtnLb = UIUtils::componentAt<UILabel>(root, "Empty/goBtn/butttonLb");
    m_commonEmpty = root->findChild("commonEmptyLb");
    m_commonEmptyLb = UIUtils::componentAt<UILabel>(root, "commonEmptyLb");
    GridShape shape;
    shape.cols = 7;
    shape.rows = 1;
    shape.cellW = 125;
    shape.cellH = 123;
    shape.startX = 77;
    shape.startY = -81;
    engine::Ref<RideChooseWnd> self(this);
    QVGridList* grid = makeVerticalGrid(root->findChild("contentview/content"), shape, m_cellTmpl.get(),
                                        [self](engine::GameObject* go) {
                                            if (!self || !go) {
                                                return;
                                            }
                                            // A cell object that already carries the component
                                            // keeps it, so a repeated call for the same object
                                            // adds no second one; the parent is set either way.
                                            auto* cell = go->GetComponent<RideChooseCell>();
                                            if (!cell) {
                                                cell = go->AddComponent<RideChooseCell>();
                                            }
                                            cell->p_parent = self.get();
                                        });
    if (grid) {
        grid->changePageDis = 150;
        grid->UpdateComponentSize(980, 290);
        m_grid = grid;
    }
    // These are the texts for type 0; SetData replaces the title and the tip for types 1 to 5.
    widget::keyText(m_titleLb.get(), "RIDE_LANGUAGE_CHOOSEWND_TITLE_STR");
    widget::keyText(m_toptipLb.get(), "RIDE_LANGUAGE_CHOOSEWND_TIP_STR");
    widget::keyText(m_surebtnLb.get(), "Common_notice_text_0001");
    widget::keyText(m_emptytipLb.get(), "RIDE_LANGUAGE_GO_TOBAR_DRAW_HERO_TIP_STR");
    widget::keyText(m_gobtnLb.get(), "RIDE_LANGUAGE_GO_TOBAR_BTN_STR");
    widget::onRelease(m_closeGo.get(), this, [](RideChooseWnd& w) { w.onClose(); });
    widget::onClick(m_sureBtn.get(), this, [](RideChooseWnd& w) { w.onSure(); });
    widget::onClick(m_goBtn.get(), this, [](RideChooseWnd& w) { w.onGoBar(); });
    templateCame();
}

// A null template keeps the one from an earlier call. It is stored before setUp and before the
// grid is filled, because RideChooseCell::init takes it from the window.
void RideChooseWnd::SetData(const std::shared_ptr<RideChooseWndData>& data, engine::GameObject* herocellgo) {
    if (herocellgo) {
        p_herocellgo = herocellgo;
    }
    setUp();
    if (!data) {
        LoggerHelper::Error("RideChooseWnd: opened without its request record; nothing to choose");
        // Dropping the old request as well as the ids makes later taps do nothing and keeps onSure
        // from calling the callback of an earlier opening.
        m_data.reset();
        m_chooseIds.clear();
        if (m_grid) {
            m_grid->SetData(GridDataList{});
        }
        return;
    }
    m_data = data;
    // Copied before the grid is filled, since each cell asks for its mark as it takes its record.
    // Working on a copy also leaves the caller's list unchanged while the player taps.
    m_chooseIds = data->p_hadchooseIds;
    GridDataList items;
    for (const World::BaseDataPtr& d : data->p_alldatas) {
        items.emplace_back(d);
    }
    if (m_grid) {
        m_grid->SetData(std::move(items));
    }
    const bool none = data->p_alldatas.empty();
    widget::show(m_empty, none);
    // Type 3 reads entry 2 of the table. With no candidates, types 1 to 5 show the plain empty
    // label and hide the panel with the tavern button; type 0 shows that panel.
    if (data->p_type >= 1 && data->p_type <= 5) {
        const TypeTexts& t = TYPE_TEXTS[data->p_type - 1];
        widget::keyText(m_titleLb.get(), t.title);
        widget::keyText(m_toptipLb.get(), t.tip);
        widget::keyText(m_commonEmptyLb.get(), t.empty);
        widget::show(m_commonEmpty, none);
        widget::show(m_empty, false);
    }
}

bool RideChooseWnd::getIsSelectRideId(int64_t id) const {
    return std::find(m_chooseIds.begin(), m_chooseIds.end(), id) != m_chooseIds.end();
}

// Without a request the type counts as 0, which is not a single choice.
bool RideChooseWnd::isOneChoice() const {
    const int32_t t = m_data ? m_data->p_type : 0;
    return t == 1 || t == 2 || t == 4 || t == 5;
}

// A tap on a chosen id always takes it out, whatever the type. Otherwise a single-choice type
// replaces: with 11 chosen, a tap on 12 removes 11, redraws its cell, adds 12 and redraws that one
// too. Other types add up to the limit: with a limit of 3 and two chosen, the next tap is added
// and the one after it only brings up the notice.
void RideChooseWnd::onClickRoleCell(int64_t id) {
    if (!m_data) {
        return;
    }
    auto it = std::find(m_chooseIds.begin(), m_chooseIds.end(), id);
    if (it != m_chooseIds.end()) {
        m_chooseIds.erase(it);
    } else if (isOneChoice()) {
        if (!m_chooseIds.empty()) {
            // The old id is saved and erased before its cell is redrawn; redrawn earlier, the cell
            // would still find itself in the list and keep its mark.
            const int64_t old = m_chooseIds.front();
            m_chooseIds.erase(m_chooseIds.begin());
            refreshCell(old);
        }
        m_chooseIds.push_back(id);
    } else if (static_cast<int64_t>(m_chooseIds.size()) < m_data->p_maxChooseNum) {
        m_chooseIds.push_back(id);
    } else {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("RIDE_LANGUAGE_LEVEL_UP_EXTEND_MAX_STR"));
    }
    refreshCell(id);
}

void RideChooseWnd::refreshCell(int64_t id) {
    if (!m_grid) {
        return;
    }
    // The cast gives null for a missing cell, and nothing is redrawn then; a cell filled later
    // reads its mark in SetData.
    if (auto* cell = dynamic_cast<RideChooseCell*>(m_grid->GetCellById(GridDataId(id)))) {
        cell->updateSelect();
    }
}

// An empty choice is handed over too, so the callback must accept an empty list. The window is
// hidden even when there is no request or no callback.
void RideChooseWnd::onSure() {
    if (m_data && m_data->p_chooseCall) {
        // The callee may keep the list: the window uses it no further.
        m_data->p_chooseCall(m_chooseIds);
    }
    Global::use<PopWindowManager>().hide(WND, {});
}

// The callback isn't called here, so marks changed since opening never reach the caller.
void RideChooseWnd::onClose() {
    closeWindow(WND);
}

void RideChooseWnd::onGoBar() {
    rideGoToTavern();
}

} // namespace kt
