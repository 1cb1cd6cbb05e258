/*
 * Builds a vertical list with one cell per day of the gift table and draws each cell from the
 * manager's current state. The window first stores the item template and sets up the grid, whose
 * creation callback gives each cell its reward slots; the day then arrives through SetData. A cell
 * draws its rewards when it gets its day, while the claim button, received mark and condition can
 * be redrawn alone when the server's state changes. Neither window nor cell keeps a copy of that
 * state.
 */
#include "features/offers/NewGiftWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/EffectDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "features/guide/GuideManager.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"
#include "features/offers/NewGiftManager.h"
#include "tables/RowLookup.h"
#include "tables/first_charge.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"

namespace kt {

using engine::GameObject;

// Cell.

void NewGiftCell::init() {
    // Both setCellsObject and SetData call this, whichever comes first; the guard keeps the tap
    // handler from being bound twice.
    if (is_init) {
        return;
    }
    is_init = true;
    GameObject* go = gameObject();
    widget::onRowClick(widget::childAt(go, "getBtn"), this, [](NewGiftCell& s) { s.onGetReward(); });
    if (GameObject* fx = widget::childAt(go, "getBtn/effectSp")) {
        fx->GetOrAddComponent<QVSpriteAnimation>();
        // Stays hidden until updateRight finds the day claimable.
        fx->SetActive(false);
    }
    widget::setText(widget::labelAt(go, "getBtn/label"), UIUtils::lanStr("Common_Receive_Str"));
    widget::setText(widget::labelAt(go, "hadget/label"), UIUtils::lanStr("NEWGIFT_LANGUAGE_HAD_GET_STR"));
}

void NewGiftCell::setCellsObject(GameObject* itemTemplate) {
    init();
    // Slots are made once per cell, so a second call adds none. Without the anchor there are no
    // slots, and drawWhenReady then shows zero rewards.
    if (!templateHasCome()) {
        GameObject* anchor = widget::childAt(gameObject(), "rewardPos");
        for (int32_t i = 0; anchor && i < SLOTS; ++i) {
            // A missing template still yields a slot object, which keeps the number of slots at
            // SLOTS.
            GameObject* slot =
                itemTemplate ? engine::Instantiate(itemTemplate, anchor) : GameObject::Create("item", anchor);
            slot->SetActive(true);
            // Slots stand 106 apart, so the five sit at x 0, 106, 212, 318 and 424.
            slot->transform()->setLocalPosition({static_cast<float>(106 * i), 0.0f, 0.0f});
            slot->transform()->setLocalScale({0.93f, 0.93f, 0.93f});
            auto* item = slot->GetOrAddComponent<BaseItem>();
            item->is_needShowName = false;
            m_itemcells.emplace_back(item);
        }
    }
    templateCame();
}

void NewGiftCell::SetData(const GridData& data) {
    const auto day = data.asNumber();
    if (!day) {
        LoggerHelper::Error("NewGiftCell: a row that is not a day is not shown");
        return;
    }
    // Set before dataCame, as the draw reads m_day for the title, the table row and the state. A
    // refused row above leaves the earlier day in place.
    m_day = static_cast<int32_t>(*day);
    init();
    dataCame();
}

void NewGiftCell::drawWhenReady() {
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"),
                    UIUtils::lanStr("NEWGIFT_LANGUAGE_CELL_TITLE_STR", {std::to_string(m_day)}));
    // A day without its row keeps its slots as they are.
    if (const auto* row = Proto::findRow<Proto::fresh_gift_proto>(m_day, Proto::mayLack)) {
        if (row->rewardsCount.size() < row->rewardsId.size() || row->rewardsId.size() > m_itemcells.size()) {
            LoggerHelper::ErrorF("fresh_gift_proto: day {} lists {} rewards with {} counts; {} are shown", m_day,
                                 row->rewardsId.size(), row->rewardsCount.size(), m_itemcells.size());
        }
        // The smallest of the three bounds keeps every index below valid: 4 ids with 3 counts show
        // 3 rewards, and 7 ids with 7 counts show 5, one per slot.
        const size_t shown = std::min({row->rewardsId.size(), row->rewardsCount.size(), m_itemcells.size()});
        for (size_t i = 0; i < m_itemcells.size(); ++i) {
            BaseItem* item = m_itemcells[i].get();
            if (!item) {
                continue;
            }
            // Slots past the day's rewards are hidden, so a cell given a day with fewer rewards
            // does not keep showing the earlier ones.
            widget::show(item->gameObject(), i < shown);
            if (i >= shown) {
                continue;
            }
            auto vo = std::make_shared<ItemVo>();
            if (vo->initDataByProtoId(row->rewardsId[i], row->rewardsCount[i], 0)) {
                item->SetData(vo);
            }
            item->setCountFontSize(22);
            item->setCountPos(36, -27);
        }
    }
    updateRight();
}

// Exactly one of the three states holds, with received taking precedence. For day 3, two login
// days show the condition, three show the button, and once day 3 is in the received list only the
// mark remains. Safe to repeat, as it sets every part's visibility each time.
void NewGiftCell::updateRight() {
    GameObject* go = gameObject();
    const NewGiftManager& mgr = Global::use<NewGiftManager>();
    const bool received = mgr.getIsHadGetReward(m_day);
    const bool receivable = !received && mgr.getIsCanGetReward(m_day);
    widget::show(widget::childAt(go, "getBtn"), receivable);
    widget::show(widget::childAt(go, "hadget"), received);
    auto* cond = widget::labelAt(go, "conditionLb");
    widget::show(cond ? cond->gameObject() : nullptr, !received && !receivable);
    if (!received && !receivable) {
        widget::setText(cond, UIUtils::lanStr("NEWGIFT_LANGUAGE_CONDITION_STR", {std::to_string(m_day)}));
    }
    GameObject* fx = widget::childAt(go, "getBtn/effectSp");
    widget::show(fx, receivable);
    if (auto* anim = fx ? fx->GetComponent<QVSpriteAnimation>() : nullptr) {
        if (receivable) {
            UIUtils::setUIEffectShow(anim, static_cast<int32_t>(EffectDefine::EffectUIEffectType::BTN), false);
            anim->Play();
        } else {
            // The hidden effect is paused, and the branch above sets it up and plays it again when
            // the day becomes claimable.
            anim->Pause();
        }
    }
}

// Changes nothing on screen; the button stays until the server's answer reaches onGetGiftSuccess.
void NewGiftCell::onGetReward() {
    Global::use<NewGiftManager>().send_fresh_gift_reward_c2s(m_day);
}

// Window.

void NewGiftWnd::setData(GameObject* itemTemplate) {
    // Kept before init is run, because the cell callback set up there takes the template from this
    // field.
    m_itemgo = itemTemplate;
    dataCame([this] { init(); });
}

void NewGiftWnd::init() {
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("NEWGIFT_LANGUAGE_WND_TITLE_STR"));
    widget::setText(widget::labelAt(go, "tipOneLb"), UIUtils::lanStr("NEWACTIVITY_LANGUAGE_TIP_ONE_STR"));
    widget::setText(widget::labelAt(go, "tipTwoLb"), UIUtils::lanStr("NEWACTIVITY_LANGUAGE_TIP_TWO_STR"));
    closeOnRelease(widget::childAt(go, "closeBtn"), NewGiftManager::WND, CloseSound::Back, [] {
        // Closing the window also moves a running guide on, if the guide manager exists.
        if (Global::get<GuideManager>()) {
            Global::use<GuideManager>().execuitNextGuide();
        }
    });
    GameObject* content = widget::childAt(go, "contentview/content");
    GameObject* cell = widget::childAt(go, "NewGiftWndCell");
    if (content && cell) {
        auto* grid = addGrid(content, cell,
                             GridSetup{.direction = QVGridList::ScrollDirection::VERTICAL,
                                       .colNum = 1,
                                       .rowNum = 1,
                                       .riskDis = -10,
                                       .changePageDis = 150,
                                       .totaladd = false,
                                       .dampen = GridSetup::Dampen{15.0f, 70.0f, 50.0f}}
                                 .at(DAY_LIST));
        engine::Ref<NewGiftWnd> self(this);
        // Connected before grid->init so that cells made from then on get their slots. The
        // callback can outlast this call, so it checks self before reading the template, and it
        // skips objects that already carry a NewGiftCell.
        grid->OnCreateCell.add([self](GameObject* c) {
            if (c && self && !c->GetComponent<NewGiftCell>()) {
                c->AddComponent<NewGiftCell>()->setCellsObject(self->m_itemgo.get());
            }
        });
        grid->init();
        // Stays null when the layout lacks the list or the template, which is why the methods
        // below test it first.
        m_grid = grid;
    } else {
        LoggerHelper::Error("NewGiftWnd: the layout has no list or no day template");
    }
}

void NewGiftWnd::initWnd() {
    if (!m_grid) {
        return;
    }
    GridDataList days;
    for (int32_t day : NewGiftManager::tableDays()) {
        // The same int64 form that GetDataId returns, so cellOf can find a cell by its day.
        days.emplace_back(int64_t{day});
    }
    m_grid->SetData(std::move(days), getFirstcangetData(), true, true);
}

// Counts places, not day numbers: for table days 1, 2, 3, 4 with 1 and 2 received it gives 3, even
// if day 3 cannot be claimed yet. Before the window's data has come it gives 1 for any table with
// days, and an empty table gives 0.
int32_t NewGiftWnd::getFirstcangetData() const {
    int32_t pos = 0;
    for (int32_t day : NewGiftManager::tableDays()) {
        ++pos;
        // The manager's data as it is now: it may have been replaced since the window opened.
        if (!dataHasCome() || !Global::use<NewGiftManager>().getIsHadGetReward(day)) {
            return pos;
        }
    }
    return 0;
}

// Null when there is no grid, or when the grid returns no NewGiftCell for that day; callers must
// allow for both.
NewGiftCell* NewGiftWnd::cellOf(int32_t day) const {
    return m_grid ? dynamic_cast<NewGiftCell*>(m_grid->GetCellById(GridDataId(int64_t{day}))) : nullptr;
}

void NewGiftWnd::onDayChange() {
    if (!m_grid) {
        return;
    }
    // All cells are redrawn, since a jump in the login count can open several days at once.
    for (QVBaseCell* c : m_grid->GetAllCells()) {
        if (auto* cell = dynamic_cast<NewGiftCell*>(c)) {
            cell->onStateUpdate();
        }
    }
}

void NewGiftWnd::onGetGiftSuccess(int32_t day) {
    // Only the received day's state changes. Without a cell for it nothing is lost, as a cell
    // reads the manager's state when it is drawn.
    if (NewGiftCell* cell = cellOf(day)) {
        cell->onStateUpdate();
    }
}

GameObject* NewGiftWnd::getGuideWidget(int32_t day) const {
    NewGiftCell* cell = cellOf(day);
    // Returns the button whether or not it is currently shown, so a caller cannot take the result
    // as proof that the day is claimable.
    return cell ? widget::childAt(cell->gameObject(), "getBtn") : nullptr;
}

} // namespace kt
