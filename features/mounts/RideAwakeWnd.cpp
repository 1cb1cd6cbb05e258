/*
 * Lets the player choose the mounts an awakening consumes and sends the request. The awakening
 * type fixes the number of cost slots; setUp builds the slots and the candidate strip once, and
 * fill loads the candidates from RideManager. A tap on a candidate reaches onChooseRide through
 * the callbacks given to its cell. That method edits m_chooseDatas, a map from slot number to
 * mount, which the checkmarks, the cost slots and onAwake read. onAwake goes on only with every
 * slot filled, asks first if stones come back, and leaves the choice of message to send.
 */
#include "features/mounts/RideAwakeWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/RideDefine.h"
#include "defs/RoleUtil.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/ItemPopupSupport.h"
#include "features/mounts/RideChooseWnd.h"
#include "features/mounts/RideManager.h"
#include "features/mounts/RidePanelSupport.h"
#include "features/mounts/RideSkillPanel.h"
#include "features/mounts/RideUtil.h"
#include "features/mounts/RideWindows.h"
#include "features/recruiting/HeroCollectionParts.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "tables/RowLookup.h"
#include "tables/servant_hero.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"

#include <algorithm>

namespace kt {

using A = AttrKeyDefine;
using engine::ui::UILabel;
using engine::ui::UISprite;
using AwakeType = RideDefine::RIDE_AWAKE_TYPE;

namespace {

constexpr int32_t SUPER_ROW = 5;
constexpr float SUPER_PITCH = 135.0f;

// Mounts are compared by this id and not by pointer, so a candidate is recognised even when
// another record object stands for the same mount.
int64_t awakeTargetId(const World::BaseData& d) {
    return d.getValueInt64(A::ATTR_ID);
}

const Proto::servant_hero_protoItem* protoRowOrLog(const World::BaseData& d) {
    const int32_t proto = d.getValueInt32(A::ATTR_PROTOID);
    // The text says what is lost when the row is missing. The result may still be null, and
    // callers test it.
    return Proto::findRow<Proto::servant_hero_proto>(proto, "the awakening shows no head icon or star");
}

} // namespace

// ---------------------------------------------------------------- a candidate

GridDataId RideAwakeCell::GetDataId() {
    // onChooseRide finds the tapped cell by this same id, so both places must keep using
    // awakeTargetId.
    return m_heroData ? GridDataId(awakeTargetId(*m_heroData)) : GridDataId();
}

void RideAwakeCell::init() {
    if (is_init) {
        return;
    }
    m_maskSp = gameObject()->findChild("Checkmark");
    is_init = true;
}

void RideAwakeCell::setRoleGo(engine::GameObject* rolego) {
    init();
    if (templateHasCome()) {
        return;
    }
    // The tap callback holds a Ref and tests it, so a tap that arrives after the cell is gone does
    // nothing.
    engine::Ref<RideAwakeCell> self(this);
    NewBarRoleCell* cell = hero_collection::placeHeroCell(
        rolego, gameObject(), "rolepos",
        [self] {
            if (self) {
                self->onTap();
            }
        },
        "RideAwakeCell");
    // Without a placed hero cell templateCame is not called, so a later setRoleGo can try again.
    if (!cell) {
        return;
    }
    cell->p_isshowLevel = true;
    // The level switch and m_herocell are set before templateCame, so a draw that follows finds
    // both in place.
    m_herocell = cell;
    templateCame();
}

void RideAwakeCell::SetData(const GridData& data) {
    auto record = data.as<World::BaseData>();
    // Data of another type leaves the cell with the candidate it already had.
    if (!record) {
        LoggerHelper::Error("RideAwakeCell: a candidate is a mount record; nothing changed");
        return;
    }
    init();
    m_heroData = std::move(record);
    dataCame();
}

void RideAwakeCell::drawWhenReady() {
    if (m_herocell) {
        m_herocell->SetData(m_heroData);
    }
    updateIsSelected();
}

void RideAwakeCell::updateIsSelected() {
    // The conditions run from left to right, so the window is asked only when there is both a
    // record and a callback. In the other cases the checkmark is hidden.
    ride_ui::show(m_maskSp, m_heroData && p_checkIsSelected && p_checkIsSelected(*m_heroData));
}

void RideAwakeCell::onTap() {
    if (m_heroData && p_chooseFunc) {
        p_chooseFunc(m_heroData);
    }
}

// ---------------------------------------------------------------- a cost slot

void RideAwakeCostCell::init() {
    if (m_isinit) {
        return;
    }
    m_costbgSp = UIUtils::componentAt<UISprite>(gameObject(), "costbgsp");
    m_costroleSp = UIUtils::componentAt<UISprite>(gameObject(), "herosp");
    m_isinit = true;
}

void RideAwakeCostCell::setCostBgByStar(int32_t star) {
    init();
    if (m_costbgSp) {
        RoleUtil::setHeroIconBgSp(m_costbgSp.get(), star);
    }
}

void RideAwakeCostCell::setCostData(const World::BaseData& data) {
    init();
    if (!m_costroleSp) {
        return;
    }
    // setNullCostData may have switched the icon off earlier, so it is switched on again before
    // the sprite is chosen.
    m_costroleSp->gameObject()->SetActive(true);
    if (const auto* row = protoRowOrLog(data)) {
        m_costroleSp->setSpriteName(row->headicon);
    }
}

void RideAwakeCostCell::setNullCostData() {
    init();
    if (m_costroleSp) {
        // Only the head icon is hidden. The background stays, so an empty slot can still be seen.
        m_costroleSp->gameObject()->SetActive(false);
    }
}

// ---------------------------------------------------------------- the window

void RideAwakeWnd::setData(const Args& list) {
    RideWindow::setData(list);
    if (!m_openValid) {
        return;
    }
    // The first template is the hero cell for the candidates and the second the skill cell. Either
    // may be absent and is then passed as null, which setUp has to cope with.
    setData(m_open.ride, m_open.awakeType, !m_templates.empty() ? m_templates[0].get() : nullptr,
            m_templates.size() > 1 ? m_templates[1].get() : nullptr);
}

void RideAwakeWnd::setData(const RideVoPtr& data, int32_t awaketype, engine::GameObject* rolecellgo,
                           engine::GameObject* rideskillcellgo) {
    const bool known =
        awaketype == static_cast<int32_t>(AwakeType::NORMAL) || awaketype == static_cast<int32_t>(AwakeType::SUPER);
    // The slots and the visible form are built for one awakening type and never rebuilt, so a
    // later call with the other type is refused like a missing mount or an unknown type. Clearing
    // is_havedata then makes onChooseRide ignore taps and onAwake show its tip instead of sending.
    if (!data || !known || (is_init && awaketype != m_awaketype)) {
        LoggerHelper::ErrorF("RideAwakeWnd: opened with {} and awakening type {}; nothing to awaken",
                             data ? "a mount" : "no mount", awaketype);
        is_havedata = false;
        return;
    }
    m_data = data;
    m_awaketype = awaketype;
    m_maxnum = awaketype == static_cast<int32_t>(AwakeType::NORMAL) ? RideDefine::RIDE_AWAKE_COST_VALUE
                                                                    : RideDefine::RIDE_SUPER_AWAKE_COST_VALUE;
    m_rolecellgo = rolecellgo;
    m_rideskillcellgo = rideskillcellgo;
    // setUp reads the type, the slot count and both templates, so they must be stored before it
    // runs. fill comes last because it writes into the slots and the grid made there.
    setUp();
    is_havedata = true;
    fill();
}

void RideAwakeWnd::setUp() {
    if (is_init) {
        return;
    }
    engine::GameObject* root = gameObject();
    m_titleLb = UIUtils::componentAt<UILabel>(root, "titleLb");
    m_tipsLb = UIUtils::componentAt<UILabel>(root, "tipsLb");
    engine::GameObject* middle = root->findChild("Middle");
    engine::GameObject* bottom = root->findChild("bottom");
    m_awakeform = middle ? middle->findChild("awakeform") : nullptr;
    m_superawakeform = middle ? middle->findChild("superawakeform") : nullptr;
    m_empty = bottom ? bottom->findChild("Empty") : nullptr;
    m_chooseDatas.clear();
    m_costCells.clear();

    const bool normal = m_awaketype == static_cast<int32_t>(AwakeType::NORMAL);
    engine::GameObject* costTmpl = middle ? middle->findChild("costcell") : nullptr;
    engine::GameObject* superRow = m_superawakeform ? m_superawakeform->findChild("costpos") : nullptr;
    for (int32_t j = 0; j < m_maxnum; ++j) {
        engine::GameObject* place = nullptr;
        if (normal) {
            // The normal form has two named places. Slot 0 takes the first and any later slot the
            // second, so a normal cost above two would put slots on top of each other.
            place = m_awakeform ? m_awakeform->findChild(j == 0 ? "onecostpos" : "twocostpos") : nullptr;
        } else {
            place = superRow;
        }
        if (!costTmpl || !place) {
            LoggerHelper::ErrorF("RideAwakeWnd: no cost slot template or no place for slot {}", j);
            // An empty entry is kept for a slot that could not be built, so that the position in
            // m_costCells stays equal to the slot number used in m_chooseDatas.
            m_costCells.emplace_back();
            continue;
        }
        engine::GameObject* slot = engine::Instantiate(costTmpl, place);
        if (!normal) {
            // Super slots share one parent and wrap after five. Slot 7 has remainder 2 and
            // quotient 1, which gives x = 270 and y = -135.
            slot->transform()->setLocalPosition(engine::Vector3(SUPER_PITCH * static_cast<float>(j % SUPER_ROW),
                                                                -SUPER_PITCH * static_cast<float>(j / SUPER_ROW), 0));
        }
        slot->SetActive(true);
        auto* cell = slot->AddComponent<RideAwakeCostCell>();
        cell->init();
        m_costCells.emplace_back(cell);
    }
    ride_ui::show(m_awakeform, normal);
    ride_ui::show(m_superawakeform, !normal);

    engine::GameObject* gridGo = bottom ? bottom->findChild("roleview/rolegrid") : nullptr;
    engine::GameObject* cellTmpl = root->findChild("ChooseRoleCell");
    if (gridGo && cellTmpl) {
        auto* grid = gridGo->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::HORIZONTAL,
                          .cellW = 110,
                          .cellH = 120,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 54,
                          .startY = -134,
                          .changePageDis = 200,
                          .totaladd = false,
                          .cellPrefabObj = cellTmpl});
        engine::Ref<RideAwakeWnd> self(this);
        // Added before the grid's init and before fill hands it data, so cells created by either
        // get their component. The GetComponent test keeps an object from getting a second one.
        grid->OnCreateCell.add([self](engine::GameObject* go) {
            if (!self || !go || go->GetComponent<RideAwakeCell>()) {
                return;
            }
            auto* cell = go->AddComponent<RideAwakeCell>();
            // Both callbacks hold a Ref to the window. Once the window is gone, nothing counts as
            // selected and taps are dropped.
            cell->p_checkIsSelected = [self](const World::BaseData& d) { return self && self->onCheckIsSelected(d); };
            cell->p_chooseFunc = [self](const World::BaseDataPtr& d) {
                if (self) {
                    self->onChooseRide(d);
                }
            };
            cell->setRoleGo(self->m_rolecellgo.get());
        });
        // The strip's view is its clipping panel's, as for the other hero strips: the sizes above
        // are the strip's settings before its set-up, not a view 820 high that would leave the screen.
        grid->init();
        grid->setDampenMove(15, 70, 50);
        m_rolegrild = grid;
    } else {
        LoggerHelper::Error("RideAwakeWnd: no candidate grid or no candidate cell template");
    }

    // Each form has its own "skillpos", so the skill goes under the form that is visible for this
    // type.
    engine::GameObject* form = (normal ? m_awakeform : m_superawakeform).get();
    engine::GameObject* skillPos = form ? form->findChild("skillpos") : nullptr;
    if (m_rideskillcellgo && skillPos) {
        engine::GameObject* skill = engine::Instantiate(m_rideskillcellgo.get(), skillPos);
        skill->SetActive(true);
        m_rideskillcell = skill->AddComponent<BaseRideSkillCell>();
    } else {
        LoggerHelper::Error("RideAwakeWnd: no skill cell layout or no \"skillpos\"");
    }

    ride_ui::setText(m_titleLb, UIUtils::lanStr("RIDE_LANGUAGE_AWAKEWND_TITLE_STR"));
    widget::setText(middle ? widget::labelAt(middle, "awakebtn/btnLb") : nullptr,
                    UIUtils::lanStr("RIDE_LANGUAGE_SKILL_AWAKE_STR"));
    if (m_empty) {
        widget::setText(widget::labelAt(m_empty.get(), "emptytipLb"),
                        UIUtils::lanStr("RIDE_LANGUAGE_GO_TOBAR_DRAW_HERO_TIP_STR"));
        widget::setText(widget::labelAt(m_empty.get(), "goBtn/butttonLb"),
                        UIUtils::lanStr("RIDE_LANGUAGE_GO_TOBAR_BTN_STR"));
        widget::onClick(m_empty->findChild("goBtn"), this, [](RideAwakeWnd& w) { w.onGoBar(); });
    }
    widget::onRelease(root->findChild("btnclose"), this, [](RideAwakeWnd& w) { w.onClose(); });
    if (bottom) {
        widget::onClick(bottom->findChild("leftbtn"), this, [](RideAwakeWnd& w) { w.onPage(-1); });
        widget::onClick(bottom->findChild("rightbtn"), this, [](RideAwakeWnd& w) { w.onPage(1); });
    }
    if (middle) {
        widget::onClick(middle->findChild("awakebtn"), this, [](RideAwakeWnd& w) { w.onAwake(); });
    }
    is_init = true;
}

void RideAwakeWnd::fill() {
    const World::BaseData& ride = *m_data->p_horseData;
    const auto* row = protoRowOrLog(ride);
    // A missing row counts as star 0, which reaches the slot backgrounds and the choice of tip
    // text below.
    const int32_t star = row ? row->star : 0;
    for (const auto& cell : m_costCells) {
        if (cell) {
            cell->setCostBgByStar(star);
        }
    }
    if (m_rideskillcell) {
        // The slot is AWAKE for both awakening types, so the normal and the super window show the
        // same skill of the prototype.
        const int32_t slot = static_cast<int32_t>(RideDefine::RIDE_SKILL_INDEX_TYPE::AWAKE);
        m_rideskillcell->setRideSkillData(RideUtil::getRideSkillId(ride.getValueInt32(A::ATTR_PROTOID), slot), 0);
    }

    RideBags candidates = Global::use<RideManager>().getCanAwakeRideDatas(ride);
    // Candidates that compare equal keep the manager's order, so the strip does not shuffle them
    // between two fills.
    std::stable_sort(
        candidates.begin(), candidates.end(),
        [](const World::BaseDataPtr& a, const World::BaseDataPtr& b) { return RideManager::CompareFunc(a, b) < 0; });
    GridDataList items;
    for (const World::BaseDataPtr& d : candidates) {
        items.emplace_back(d);
    }
    if (m_rolegrild) {
        m_rolegrild->SetData(std::move(items));
    }
    // The test uses candidates because items has been moved into the grid by now and no longer
    // tells whether there were any.
    ride_ui::show(m_empty, candidates.empty());
    updateCostCells();

    if (m_awaketype == static_cast<int32_t>(AwakeType::NORMAL)) {
        ride_ui::setText(m_tipsLb, UIUtils::lanStr("RIDE_LANGUAGE_AWAKEWND_EFFECT_STR"));
    } else {
        // The first number in the text is 5 for a six-star prototype and 4 for any other,
        // including one whose row is missing.
        ride_ui::setText(m_tipsLb, UIUtils::lanStr("RIDE_LANGUAGE_AWAKEWND_EFFECT_PARAME_STR",
                                                   {std::to_string(star == 6 ? 5 : 4), std::to_string(5)}));
    }
}

bool RideAwakeWnd::onCheckIsSelected(const World::BaseData& data) const {
    const int64_t id = awakeTargetId(data);
    // The map is keyed by slot, so the mount has to be searched for among the values.
    return std::any_of(m_chooseDatas.begin(), m_chooseDatas.end(),
                       [id](const auto& slot) { return slot.second && awakeTargetId(*slot.second) == id; });
}

void RideAwakeWnd::onChooseRide(const World::BaseDataPtr& data) {
    if (!data || !is_havedata) {
        return;
    }
    const int64_t id = awakeTargetId(*data);
    auto chosen = std::find_if(m_chooseDatas.begin(), m_chooseDatas.end(),
                               [id](const auto& slot) { return slot.second && awakeTargetId(*slot.second) == id; });
    if (chosen != m_chooseDatas.end()) {
        // A second tap takes the mount back. The other slots keep their numbers: with 0, 1 and 2
        // filled, removing the mount in 1 leaves a gap there that the next choice fills.
        m_chooseDatas.erase(chosen);
    } else {
        // The lowest empty slot; with every slot filled the tap adds nothing.
        for (int32_t k = 0; k < m_maxnum; ++k) {
            if (!m_chooseDatas.contains(k)) {
                m_chooseDatas[k] = data;
                break;
            }
        }
    }
    if (m_rolegrild) {
        // Only the tapped mount changed its state, so one cell is updated. dynamic_cast passes
        // null through, so a mount without a cell on the strip is skipped, and its checkmark is
        // worked out when a cell is next drawn for it.
        if (auto* cell = dynamic_cast<RideAwakeCell*>(m_rolegrild->GetCellById(GridDataId(id)))) {
            cell->updateIsSelected();
        }
    }
    updateCostCells();
}

void RideAwakeWnd::updateCostCells() {
    for (int32_t k = 0; k < static_cast<int32_t>(m_costCells.size()); ++k) {
        RideAwakeCostCell* cell = m_costCells[static_cast<size_t>(k)].get();
        if (!cell) {
            continue;
        }
        // Every slot is redrawn from the map, because a tap may have emptied a slot as well as
        // filled one.
        auto it = m_chooseDatas.find(k);
        if (it != m_chooseDatas.end() && it->second) {
            cell->setCostData(*it->second);
        } else {
            cell->setNullCostData();
        }
    }
}

std::map<int32_t, int64_t> RideAwakeWnd::chosenIds() const {
    std::map<int32_t, int64_t> out;
    for (const auto& [slot, data] : m_chooseDatas) {
        // Slots without a record are left out, so the result can hold gaps in its slot numbers but
        // no made-up ids.
        if (data) {
            out[slot] = awakeTargetId(*data);
        }
    }
    return out;
}

void RideAwakeWnd::onAwake() {
    // onChooseRide stores no null record and uses slot numbers below m_maxnum only, so the size of
    // the map equals the number of filled slots.
    if (!is_havedata || static_cast<int32_t>(m_chooseDatas.size()) != m_maxnum) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("RIDE_LANGUAGE_AWSKE_COST_UNENOUGH_STR"));
        return;
    }
    int64_t stones = 0;
    std::vector<int64_t> ids;
    // std::map runs in rising slot order, so the ids are sent in the order of the slots and not in
    // the order of the taps.
    for (const auto& [slot, data] : m_chooseDatas) {
        if (data) {
            // A mount worth less than its sell price returns nothing rather than cancel another's stones.
            stones += std::max(0, RideUtil::getRideAsCostTurnBackStone(*data));
            ids.push_back(awakeTargetId(*data));
        }
    }
    // With nothing returned there is nothing to confirm, and the request leaves at once.
    if (stones < 1) {
        send(ids);
        return;
    }
    // The confirmation sends the mounts chosen at the click.
    engine::Ref<RideAwakeWnd> self(this);
    Global::use<DialogManager>().showDialog(
        UIUtils::lanStr("RIDE_AWAKE_COST_BACKSTONE_STR", {std::to_string(stones)}),
        [self, ids](MessageResult) {
            // A window closed meanwhile sends nothing.
            if (self) {
                self->send(ids);
            }
        },
        nullptr);
}

void RideAwakeWnd::send(const std::vector<int64_t>& ids) {
    if (!m_data) {
        return;
    }
    // The type decides only which message carries the list. The count was checked in onAwake and
    // is not tested again here, so a new caller has to do that itself.
    if (m_awaketype == static_cast<int32_t>(AwakeType::NORMAL)) {
        Global::use<RideManager>().send_horse_weak_c2s(m_data->p_horseid, ids);
    } else {
        Global::use<RideManager>().send_horse_super_weak_c2s(m_data->p_horseid, ids);
    }
}

void RideAwakeWnd::onPage(int32_t step) {
    if (m_rolegrild) {
        // The step is counted from the page the grid is on at the click, so both arrows share this
        // method with -1 and 1.
        m_rolegrild->TweentoPage(m_rolegrild->CrtPage() + step, 0.15f, false, 0.1f, 2.0f);
    }
}

void RideAwakeWnd::onClose() {
    closeWindow(WndNameDefine::RIDE_AWAKE_WND_NAME);
}

void RideAwakeWnd::onGoBar() {
    rideGoToTavern();
}

} // namespace kt
