/*
 * Lets the player pick one hero or mount from the 7-day charge box and claim it. SetRoleGo stores
 * the hero cell template and the activity type before the set-up runs; init builds the list and
 * gives each new cell its template and a callback, and drawWhenReady fills the list and chooses
 * between the claim button and a status text. A tick travels from the cell's toggle to
 * onChooseCell, which keeps at most one choice in m_selectprotoid, and onSure sends that id. An id
 * of 0 stands for no choice.
 */
#include "features/activity_panels/AccChargeChooseWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ActivityDefine.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIToggle.h"
#include "features/activity/ActivityManager.h"
#include "features/activity_panels/PanelSupport.h"
#include "features/mounts/RideUtil.h"
#include "features/recruiting/HeroCollectionParts.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/accumulated_reward.h"
#include "tables/servant_hero.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <string>
#include <utility>

namespace kt {

namespace {

using activity_panels::ACC_CHARGE_HORSE;
// The box to choose from is the one of seven charged days.
constexpr int32_t CHOICE_BOX_DAYS = static_cast<int32_t>(ActivityDefine::ActivityAccChargeType::SEVEN);

// Holds the one open window; the registration keeps its address, so it must not be a local that
// goes away.
engine::Ref<AccChargeChooseWnd>& chooseSlot() {
    static engine::Ref<AccChargeChooseWnd> wnd;
    return wnd;
}

// The proto ids the type's 7-day box offers; none (logged) without its row.
GridDataList offered(int32_t type) {
    // Points into the table row without a copy and stays null when the row is missing. Unlike the
    // 3-day box, the entries here are plain ids with no count.
    const Proto::TableList<int32_t>* list = nullptr;
    if (type == ACC_CHARGE_HORSE) {
        if (const auto* row = Proto::fixed_rows::HORSE_RECHARGE_FIRST_TIER.findF(
                "AccChargeChooseWnd: activity {} offers nothing to choose", type)) {
            list = &row->seven_rewards;
        }
    } else if (const auto* row = Proto::fixed_rows::RECHARGE_FIRST_TIER.findF(
                   "AccChargeChooseWnd: activity {} offers nothing to choose", type)) {
        list = &row->seven_rewards;
    }
    GridDataList out;
    if (!list) {
        return out;
    }
    // Each id becomes one list entry, which the cell reads back as a number in SetData.
    for (int32_t id : *list) {
        out.emplace_back(id);
    }
    return out;
}

} // namespace

// --- The cell.

void AccChargeChooseCell::setCellReady(engine::GameObject* heroGo, std::function<void(int32_t, bool)> choosecall) {
    // Has to come before the first SetData: that call runs init, which uses the template once and
    // does not look at it again.
    m_baseHeroGo = heroGo;
    m_choosecall = std::move(choosecall);
}

// Runs once for each cell, although SetData may come many times as the cell is given other offers.
// A second run would add another toggle handler, so that one tap reported twice, and would place
// another hero cell.
void AccChargeChooseCell::init() {
    if (is_init) {
        return;
    }
    is_init = true;
    engine::GameObject* go = gameObject();
    engine::GameObject* toggleGo = widget::childAt(go, "toggle");
    m_toggle = UIUtils::componentAt<engine::ui::UIToggle>(go, "toggle");
    if (m_toggle) {
        m_toggle->instantTween = true;
        engine::Ref<AccChargeChooseCell> self(this);
        m_toggle->onChange.add([self] {
            // The id is read at the time of the change, so a cell that now shows another offer
            // reports the new one. Before the first SetData there is no id to report, and the
            // change is dropped.
            if (self && self->m_choosecall && self->is_havedata) {
                self->m_choosecall(self->m_heroprotoId, self->m_toggle->value());
            }
        });
    }
    // The tick box takes its own tap; a drag on it scrolls the offers.
    widget::dragsList(toggleGo);
    engine::Ref<AccChargeChooseCell> self(this);
    // May give no hero cell, which is why m_rolecell is tested wherever it is used. The tick box
    // works without it.
    m_rolecell = hero_collection::placeHeroCell(
        m_baseHeroGo.get(), go, "heropos",
        [self] {
            // The hero cell taps only with its record shown.
            if (self && self->m_rolecell && self->m_rolecell->data()) {
                // The type comes from the record that SetData built, so the tap can tell a mount
                // from a hero without another table lookup.
                self->onHeroTap(self->m_rolecell->data()->getValueInt32(AttrKeyDefine::ATTR_HERO_TYPE));
            }
        },
        "AccChargeChooseCell");
    if (m_rolecell) {
        m_rolecell->p_isshowName = true;
        m_rolecell->p_isnameegde = false;
    }
}

// Turns a proto id into a hero record and shows it. The offer is not an owned hero, so the proto
// id also serves as its id and the level is 1.
void AccChargeChooseCell::SetData(const GridData& data) {
    const auto id = data.asNumber();
    if (!id) {
        LoggerHelper::Error("AccChargeChooseCell: an offer that is not a proto id is not shown");
        return;
    }
    // Set before the hero cell is tested, so that the offer can be ticked and claimed even when
    // its picture could not be placed.
    m_heroprotoId = static_cast<int32_t>(*id);
    init();
    is_havedata = true;
    if (!m_rolecell) {
        return;
    }
    using A = AttrKeyDefine;
    // Without its row the offer still shows, with an empty name and hero type 0.
    const auto* row = Proto::findRow<Proto::servant_hero_proto>(int64_t{m_heroprotoId}, "the offer shows no name");
    auto record = std::make_shared<World::BaseData>();
    record->init(A::ATTR_PROTOID, World::AttrValue(m_heroprotoId));
    record->init(A::ATTR_ID, World::AttrValue(int64_t{m_heroprotoId}));
    record->init(A::ATTR_LEVEL, World::AttrValue(int32_t{1}));
    record->init(A::ATTR_NAME, World::AttrValue(row ? std::string(row->name) : std::string()));
    record->init(A::ATTR_HERO_TYPE, World::AttrValue(row ? row->herotype : int32_t{0}));
    m_rolecell->SetData(record);
    m_rolecell->SetNamePos(0, 70);
    m_rolecell->SetNameFont(19);
    m_rolecell->SetBottomPos(0, -44);
}

// The second argument keeps the toggle silent. Otherwise unticking the old cell would call
// onChooseCell again with false in the middle of a new choice.
void AccChargeChooseCell::UpdateIsChoose(bool ischoose) {
    // The window sets the tick; only the player's own change calls it back.
    if (is_havedata && m_toggle) {
        m_toggle->set(ischoose, false);
    }
}

bool AccChargeChooseCell::isChosen() const {
    return m_toggle && m_toggle->value();
}

// The mount window needs a ride object made from the proto id, while the hero window takes the
// bare id. When no ride can be made, nothing opens.
void AccChargeChooseCell::onHeroTap(int32_t heroType) {
    if (heroType == CreatureDefine::HEROTYPE_RIDE) {
        if (auto ride = RideUtil::getProtoRideVo(m_heroprotoId, 0, 0, 0, 0)) {
            Global::use<PopWindowManager>().open(WndNameDefine::RIDE_INFO_WND_NAME, Args{ride});
        }
        return;
    }
    Global::use<PopWindowManager>().open(WndNameDefine::NEWBAR_INFO_WND_NAME, Args{m_heroprotoId});
}

// --- The window.

void AccChargeChooseWnd::SetRoleGo(engine::GameObject* herogo, int32_t activitytype) {
    // The template and the type are stored before dataCame, as the cells and the drawing read them
    // from the window.
    m_herogo = herogo;
    m_activitytype = activitytype;
    dataCame([this] { init(); });
}

void AccChargeChooseWnd::drawWhenReady() {
    // The list is missing when init found no layout for it; the claim button and the status are
    // still drawn.
    if (m_grid) {
        m_grid->SetData(offered(m_activitytype));
    }
    engine::GameObject* go = gameObject();
    engine::GameObject* sure = widget::childAt(go, "sureBtn");
    auto* status = widget::labelAt(go, "statusLb");
    // Asked before the days, so that a box already claimed says so and is not judged by its days.
    // With the box not taken, 6 days show the condition text and 7 show the button.
    if (activity_panels::accChargeBoxTaken(m_activitytype, CHOICE_BOX_DAYS)) {
        widget::show(sure, false);
        widget::show(status, true);
        widget::setText(status, UIUtils::lanStr("FIELD_BOX_HAD_GET_STR"));
    } else if (activity_panels::accChargeDays(m_activitytype) < CHOICE_BOX_DAYS) {
        widget::show(sure, false);
        widget::show(status, true);
        widget::setText(status, UIUtils::lanStr("ACTIVITY_ACCCHARGE_CONDITION_STR", {std::to_string(CHOICE_BOX_DAYS)}));
    } else {
        widget::show(sure, true);
        widget::show(status, false);
    }
}

// Sets the texts, builds the list and connects the buttons. A layout without the list is logged,
// but the window can still be closed.
void AccChargeChooseWnd::init() {
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("ACTIVITY_ACCCHARGE_TITLE_STR"));
    widget::setText(widget::labelAt(go, "sureBtn/btnLb"), UIUtils::lanStr("Common_Receive_Str"));
    engine::GameObject* content = widget::childAt(go, "listview/content");
    engine::GameObject* tmpl = widget::childAt(go, "AccChargeChooseCell");
    if (content && tmpl) {
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 172,
                          .cellH = 226,
                          .colNum = 5,
                          .rowNum = 1,
                          .startX = 92,
                          .startY = -132,
                          .riskDis = -10,
                          .changePageDis = 150,
                          .totaladd = true,
                          .cellPrefabObj = engine::Ref<engine::GameObject>(tmpl),
                          .dampen = GridSetup::Dampen{.speed = 15, .maxMomentum = 70, .amount = 50}});
        engine::Ref<AccChargeChooseWnd> self(this);
        // Connected before the grid is initialised, so that no cell can be created without its
        // component.
        grid->OnCreateCell.add([self](engine::GameObject* cellGo) {
            // The check for an existing component keeps a cell object that comes by again from
            // getting a second one. The window may also be gone by then, hence the test of self.
            if (!self || !cellGo || cellGo->GetComponent<AccChargeChooseCell>()) {
                return;
            }
            cellGo->AddComponent<AccChargeChooseCell>()->setCellReady(self->m_herogo.get(),
                                                                      [self](int32_t id, bool on) {
                                                                          if (self) {
                                                                              self->onChooseCell(id, on);
                                                                          }
                                                                      });
        });
        grid->init();
        // Stored only after the grid is fully set up; a null m_grid tells the other methods that
        // there is no list.
        m_grid = grid;
    } else {
        LoggerHelper::Error("AccChargeChooseWnd: the layout has no list or no cell template; nothing to choose");
    }
    closeOnRelease(widget::childAt(go, "closeBtn"), NAME, CloseSound::Back);
    // Connected whatever the state of the box, since drawWhenReady decides whether the button can
    // be seen.
    widget::onClick(widget::childAt(go, "sureBtn"), this, [](AccChargeChooseWnd& s) { s.onSure(); });
}

// Keeps one tick at a time. With 11 chosen and 12 ticked, 11 is unticked, 12 is stored and ticked.
// When 11 itself is unticked, 0 is stored, and the lookup of 0 finds no cell to tick.
void AccChargeChooseWnd::onChooseCell(int32_t heroprotoid, bool isselected) {
    if (!m_grid) {
        return;
    }
    // An id without a cell gives null, which the cast passes on, so the very first choice simply
    // skips this step.
    if (auto* old = dynamic_cast<AccChargeChooseCell*>(m_grid->GetCellById(GridDataId(int64_t{m_selectprotoid})))) {
        old->UpdateIsChoose(false);
    }
    m_selectprotoid = isselected ? heroprotoid : 0;
    if (auto* now = dynamic_cast<AccChargeChooseCell*>(m_grid->GetCellById(GridDataId(int64_t{m_selectprotoid})))) {
        now->UpdateIsChoose(true);
    }
}

// Sends the chosen id with the message of the activity's variant. The window is not closed here.
void AccChargeChooseWnd::onSure() {
    if (m_selectprotoid == 0) {
        // The tip is shown only where a tip manager is installed; without one the empty choice is
        // still refused, silently.
        if (Global::get<FlyWordManager>()) {
            Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("ACTIVITY_ACCCHARGE_CHOOSE_EMPTY_TIP_STR"));
        }
        return;
    }
    if (m_activitytype == ACC_CHARGE_HORSE) {
        Global::use<ActivityManager>().send_acc_charge_horse_7_day_rewards_c2s(m_selectprotoid);
    } else {
        Global::use<ActivityManager>().send_acc_charge_7_day_rewards_c2s(m_selectprotoid);
    }
}

void installAccChargeChooseWnd() {
    LayoutWindowCalls<AccChargeChooseWnd> calls;
    calls.opened = [](AccChargeChooseWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args& list) {
        // The hero cell template is expected as the second loaded object. Without it the window
        // opens all the same, and the error is logged here once.
        engine::GameObject* hero = objs.size() > 1 ? objs[1] : nullptr;
        if (!hero) {
            LoggerHelper::Error("AccChargeChooseWnd: the hero cell template did not load; the offers show empty");
        }
        // A missing type argument becomes 0, which leads to the hero variant unless 0 is the
        // mount's type.
        wnd.SetRoleGo(hero, argAt<int32_t>(list, 0, 0));
    };
    registerWindow<AccChargeChooseWnd, AccChargeChooseWnd>(
        Global::use<PopWindowManager>(), AccChargeChooseWnd::NAME, WindowLayer::Wnd, [] { return &chooseSlot(); },
        std::move(calls));
}

} // namespace kt
