/*
 * Draws the resource building window, the warehouse window and the row cells they list. A window's
 * SetData keeps the building record and layouts and passes buildFrame to dataCame; buildFrame
 * binds the shared frame, connects the building events, sets up the row grid and calls
 * onFrameBuilt. UpdateInfo then fills the grid, and each cell binds its widgets on its first
 * SetData and rewrites them on later ones. Resource rows come ready-made from the manager's data,
 * while a warehouse row gets a resource type and looks up the rest itself.
 */
#include "features/city/resources/BuildingResWnds.h"

#include "core/EventCenterManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/city/BuildingUtil.h"
#include "features/city/CityEvents.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/ItemUtil.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using E = EventCenterDefine::EventCenterType;

namespace {

// Particle effect laid on the collect button while the building is at its output limit.
constexpr const char* GAIN_EFFECT = "UI_jz_shouhuo";

} // namespace

// ---------------------------------------------------------------- rows

void BuildingResInfoCell::SetData(const GridData& data) {
    m_data = data.as<BuildingResInfoCellVo>();
    is_havedata = true;
    engine::GameObject* root = gameObject();
    // Widgets are looked up once per cell, since the same cell can be given new data many times.
    // The paths must match the child names in the row template.
    if (!is_init) {
        m_hintLb = widget::labelAt(root, "hintLb");
        m_bar = UIUtils::componentAt<engine::ui::UIProgressBar>(root, "bar");
        m_barLb = widget::labelAt(root, "bar/barLb");
        m_amountNode = root->findChild("amount");
        m_resSp = UIUtils::componentAt<engine::ui::UISprite>(root, "amount/resSp");
        m_amountLb = widget::labelAt(root, "amount/amountLb");
        is_init = true;
    }
    // Binding comes before this check, so a cell first given no row data is still ready for the
    // next call.
    if (!m_data) {
        return;
    }
    widget::setText(m_hintLb.get(), m_data->p_hintStr);
    // A row shows either the bar or the amount. Both are set on each call because the cell may
    // have shown the other kind before.
    widget::show(m_bar ? m_bar->gameObject() : nullptr, m_data->p_showBar);
    widget::show(m_amountNode.get(), !m_data->p_showBar);
    if (m_data->p_showBar) {
        if (m_bar) {
            m_bar->setValue(m_data->p_barValue);
        }
        widget::setText(m_barLb.get(), m_data->p_barStr);
        // The amount node is hidden for a bar row, so its icon and number need no values.
        return;
    }
    if (m_resSp) {
        m_resSp->setSpriteName(m_data->p_resSpName);
    }
    widget::setText(m_amountLb.get(), std::to_string(m_data->p_amount));
}

void BuildingWarehouseCell::SetData(const GridData& data) {
    // The grid item is the resource type itself; an item that is not a number becomes type 0.
    m_restype = static_cast<int32_t>(data.asNumber().value_or(0));
    is_havedata = true;
    engine::GameObject* root = gameObject();
    if (!is_init) {
        m_totaltitleLb = widget::labelAt(root, "titleLb");
        m_resSp = UIUtils::componentAt<engine::ui::UISprite>(root, "amount/resSp");
        m_amountLb = widget::labelAt(root, "amount/amountLb");
        // The row shares its template with the resource rows: a storage row is a title and an
        // amount, with neither their hint nor their output bar.
        widget::show(root->findChild("hintLb"), false);
        widget::show(root->findChild("bar"), false);
        widget::show(root->findChild("amount"), true);
        is_init = true;
    }
    widget::setText(m_totaltitleLb.get(), lan("BUILDING_WAREHOUSE_TOTAL_STR", {ItemUtil::getItemName(m_restype)}));
    if (m_resSp) {
        m_resSp->setSpriteName(ResourceTypeDefine::getRespath(m_restype));
    }
    // The capacity is read at drawing time rather than carried in the item, so a redraw is enough
    // to show a changed one.
    widget::setText(m_amountLb.get(), std::to_string(BuildingResData::storageCapacity(m_restype)));
}

// ---------------------------------------------------------------- the shared frame

void BuildingResFrameWnd::buildFrame(const char* wndName, std::function<void(engine::GameObject*)> addCell) {
    engine::GameObject* root = gameObject();
    bindBuildingFrame(ResourceTypeDefine::GOLD, 0, static_cast<int32_t>(BuildingDefine::BuildingLevelUpNodeEnum::RES));
    std::string name(wndName);
    closeOnRelease(m_closeBtn.get(), name, CloseSound::Back);
    engine::Ref<BuildingResFrameWnd> self(this);
    // The first event argument is a building location: a finish at location 7 leaves a window for
    // location 3 alone. The reference is tested first because the event may come when the window
    // is gone.
    auto refreshOn = [self](const Args& a) {
        if (self && self->m_data && argAt<int32_t>(a, 0, 0) == self->m_data->p_locationId) {
            self->UpdateInfo();
        }
    };
    // Connecting only while the list is empty keeps a second buildFrame on the same window from
    // making one event redraw it twice.
    if (m_events.empty()) {
        m_events += Global::use<EventCenterManager>().connect(E::LEVEL_UP_BUILDING_FINISH, refreshOn);
        m_events += Global::use<EventCenterManager>().connect(E::CREATE_BUILDING_FINISH, refreshOn);
    }
    m_desLb = widget::labelAt(root, "desLb");
    m_leveleffecttitleLb = widget::labelAt(root, "leveleffecttitleLb");
    const int32_t type = m_data ? m_data->p_buildtype : 0;
    widget::setText(m_titleLb.get(), BuildingUtil::getBuildingName(type));
    widget::setText(m_desLb.get(), lan(BuildingUtil::getBuildingFuncDes(type)));
    widget::setText(m_leveleffecttitleLb.get(), lan("BUILDING_FUNC_HINT_NAME"));
    engine::GameObject* cellTmpl = root->findChild("rescell");
    // The template is part of the window's own layout and would otherwise show as an extra row.
    widget::show(cellTmpl, false);
    // One column of rows hanging from their middles under the view's top edge; the list shows all
    // its rows and is not dragged.
    if (engine::GameObject* content = root->findChild("contentview/content"); content && cellTmpl) {
        auto* grid = content->AddComponent<QVGridList>();
        // The start is half a cell each way: 420 / 2 = 210 across and 60 / 2 = 30 down, which puts
        // the first row's top edge at the top of the view.
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 420,
                          .cellH = 60,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 210,
                          .startY = -30,
                          .totaladd = true,
                          .canDrag = false,
                          .cellPrefabObj = engine::Ref<engine::GameObject>(cellTmpl)});
        // Added before init so that cells created from then on receive their row component.
        grid->OnCreateCell.add(std::move(addCell));
        grid->init();
        m_grid = grid;
    } else {
        // The window still opens with its texts in this case, which is why both UpdateInfo methods
        // test m_grid.
        LoggerHelper::Error("building resource window: no \"contentview/content\" or no \"rescell\"; no rows");
    }
    // Called with or without a grid, so an override must not rely on m_grid.
    onFrameBuilt();
}

void BuildingResFrameWnd::_OnDestroy() {
    // Disconnecting before the base teardown keeps a finish event from redrawing a window that is
    // being destroyed.
    m_events.clear();
    BuildingFrameWnd::_OnDestroy();
}

// ---------------------------------------------------------------- the resource window

void BuildingResWnd::SetData(BuildingResData* data, const BaseBuildingVoPtr& vo, engine::GameObject* levelUpNode,
                             engine::GameObject* leftNode, engine::GameObject* infoNode) {
    if (!vo) {
        LoggerHelper::Error("BuildingResWnd: opened without a building record");
        return;
    }
    // UpdateInfo draws nothing while m_resData is null, so it is set before dataCame can lead to a
    // draw.
    m_resData = data;
    keepBuildingLayouts(vo, levelUpNode, leftNode, infoNode);
    dataCame([this] {
        // buildFrame takes a C string and data() carries no length, so the name constant must
        // cover a whole null-terminated literal.
        buildFrame(BuildingResManager::RES_WND.data(), [](engine::GameObject* go) {
            // The check keeps a single row component on an object even if the callback runs for it
            // again.
            if (!go->GetComponent<BuildingResInfoCell>()) {
                go->AddComponent<BuildingResInfoCell>();
            }
        });
    });
}

void BuildingResWnd::onFrameBuilt() {
    engine::GameObject* root = gameObject();
    m_gainBtn = root->findChild("gainBtn");
    m_gainbtnLb = widget::labelAt(root, "gainBtn/btnLb");
    widget::setText(m_gainbtnLb.get(), lan("ROBMINE_LANGUAGE_HARVEST_BTN_STR"));
    // The click just sends the request; the rows change when the server's update message calls
    // UpdateInfo. The button's position is read at the click, so the icons start from where it is
    // then.
    widget::onClick(m_gainBtn.get(), this, [](BuildingResWnd& w) {
        if (w.m_data && w.m_gainBtn) {
            Global::use<BuildingResManager>().gainRes(w.m_data->p_locationId, w.m_gainBtn->transform()->position());
        }
    });
}

void BuildingResWnd::UpdateInfo() {
    if (!readyToDraw() || !m_resData || !m_data) {
        return;
    }
    // Looked up afresh on each draw, because an init message destroys the old records and a kept
    // pointer would dangle.
    const auto* record = m_resData->getDataBylocaitonid(m_data->p_locationId);
    std::vector<BuildingResInfoCellVoPtr> rows;
    if (record) {
        rows = m_resData->getResInfoVo(*record);
    }
    // Rows are empty when the location has no record or the building manager knows no building
    // there. Clearing the grid keeps old rows from staying on screen.
    if (rows.empty()) {
        widget::show(m_gainBtn.get(), false);
        if (m_grid) {
            m_grid->SetData(GridDataList{}, 0, true, true);
        }
        return;
    }
    const BaseBuildingVo& b = *m_data;
    UIParticleEffectManager& fx = Global::use<UIParticleEffectManager>();
    if (m_resData->checkReachBuildingMaxLimit(b.p_locationId, b.p_buildtype, b.p_buildlevel)) {
        // A key of 0 means the glow has not been created yet. Later draws reuse the key, so
        // repeated updates at the limit do not stack effects on the button.
        if (m_gaineffect == 0) {
            m_gaineffect =
                fx.addUIParticleFX(std::string(BuildingResManager::RES_WND), "", GAIN_EFFECT, m_gainBtn.get(), 0, 7.0f,
                                   0.0f, 0.0f, true, nullptr, nullptr, 1, 1.0f, false, false);
        } else if (fx.isHide(m_gaineffect)) {
            fx.showByKey(m_gaineffect);
        }
    } else if (m_gaineffect != 0) {
        // Hidden rather than removed, so the key stays usable the next time the limit is reached.
        fx.hideByKey(m_gaineffect);
    }
    // The button shows whenever there are rows, even at an output of 0; just the glow depends on
    // the limit.
    widget::show(m_gainBtn.get(), true);
    if (m_grid) {
        m_grid->SetData(toGridData(rows), 0, true, true);
    }
}

void BuildingResWnd::_OnDestroy() {
    // The effect manager is tested here because the window may be destroyed when it no longer
    // exists. Removal goes by window name, so it must match the name the effect was added under.
    if (auto fx = Global::get<UIParticleEffectManager>()) {
        fx->removeAllByWndName(std::string(BuildingResManager::RES_WND), "");
    }
    BuildingResFrameWnd::_OnDestroy();
}

// ---------------------------------------------------------------- the warehouse window

void BuildingWarehouseWnd::SetData(const BaseBuildingVoPtr& vo, engine::GameObject* levelUpNode,
                                   engine::GameObject* leftNode, engine::GameObject* infoNode) {
    if (!vo) {
        LoggerHelper::Error("BuildingWarehouseWnd: opened without a building record");
        return;
    }
    keepBuildingLayouts(vo, levelUpNode, leftNode, infoNode);
    dataCame([this] {
        buildFrame(BuildingResManager::WAREHOUSE_WND.data(), [](engine::GameObject* go) {
            if (!go->GetComponent<BuildingWarehouseCell>()) {
                go->AddComponent<BuildingWarehouseCell>();
            }
        });
    });
}

void BuildingWarehouseWnd::UpdateInfo() {
    if (!readyToDraw() || !m_grid) {
        return;
    }
    // The items are bare resource types, so this window needs no output records; its building
    // record serves the frame and the event filter.
    m_grid->SetData(toGridData(UIUtils::getSlGRes()), 0, true, true);
}

} // namespace kt
