#include "features/mounts/RideOtherAdvancePanel.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "engine/ui/UILabel.h"
#include "features/mounts/RideUtil.h"
#include "tables/mount.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"

#include <fmt/format.h>

namespace kt {

using A = AttrKeyDefine;
using engine::ui::UILabel;

void RideOtherAdvanceCell::init() {
    if (is_init) {
        return;
    }
    engine::GameObject* root = gameObject();
    m_levelLb = UIUtils::componentAt<UILabel>(root, "advancelevelLb");
    m_effectLb = UIUtils::componentAt<UILabel>(root, "advanceeffectLb");
    // Found but left as the template has it.
    m_skillForm = root->findChild("skillform");
    is_init = true;
}

void RideOtherAdvanceCell::SetData(const GridData& data) {
    auto d = data.as<RideAdcanceData>();
    if (!d || !d->p_herodata) {
        LoggerHelper::Error("RideOtherAdvanceCell: a row takes a mount and one of its advance steps; nothing changed");
        return;
    }
    init();
    m_data = std::move(d);
    is_havedata = true;
    const World::BaseData& ride = *m_data->p_herodata;
    const int32_t step = m_data->p_gradeLevel;
    const auto* row =
        Proto::horse_upgrade_proto::Instance().Find(fmt::format("{}_{}", ride.getValueInt32(A::ATTR_PROTOID), step));
    if (!row) {
        LoggerHelper::ErrorF("horse_upgrade_proto: no row {}_{}", ride.getValueInt32(A::ATTR_PROTOID), step);
        return;
    }
    const engine::Color color = ride.getValueInt32(A::ATTR_UPGRADE_LEVEL) < step ? ColorDefine::NORMALDESCOLORVEC
                                                                                 : ColorDefine::FinishConditionColor;
    if (m_levelLb) {
        m_levelLb->setText(UIUtils::lanStr("HERO_UPGRADE_LANGUAGE_ADVANCE_LEVEL_STR", {std::to_string(step)}));
        m_levelLb->setColor(color);
    }
    if (m_effectLb) {
        engine::Transform* t = m_effectLb->transform();
        t->setLocalPosition({72, t->localPosition().y, 0});
        m_effectLb->setWidth(280);
        m_effectLb->setText(UIUtils::lanStr(row->des));
        m_effectLb->setColor(color);
        m_effectLb->processText();
        m_height = m_effectLb->height() + 27;
    }
}

void RideOtherAdvancePanel::init() {
    if (is_init) {
        return;
    }
    engine::GameObject* root = gameObject();
    if (auto* title = UIUtils::componentAt<UILabel>(root, "titlebgsp/introceLb")) {
        title->setText(UIUtils::lanStr("RIDE_ADVANCE_OTHER_TITLE_STR"));
    }
    engine::GameObject* content = root->findChild("contentview/content");
    engine::GameObject* tmpl = root->findChild("AdvanceCell");
    if (content && tmpl) {
        auto* grid = content->AddComponent<QVGridList>();
        grid->direction = QVGridList::ScrollDirection::VERTICAL;
        grid->irregularity = true;
        grid->totaladd = true;
        grid->m_startX = 90;
        grid->m_startY = -19;
        grid->changePageDis = 50;
        grid->m_riskdis = -10;
        grid->cellPrefabObj = tmpl;
        grid->OnCreateCell.add([](engine::GameObject* go) {
            if (go && !go->GetComponent<RideOtherAdvanceCell>()) {
                go->AddComponent<RideOtherAdvanceCell>();
            }
        });
        grid->init();
        grid->UpdateComponentSize(460, 370);
        m_grid = grid;
    } else {
        LoggerHelper::Error("RideOtherAdvancePanel: no step list or step template");
    }
    is_init = true;
}

void RideOtherAdvancePanel::setData(const World::BaseDataPtr& herodata) {
    if (!herodata) {
        LoggerHelper::Error("RideOtherAdvancePanel: no mount record to show; nothing changed");
        return;
    }
    RoleBasePanel::setData(herodata);
    init();
    is_havedata = true;
    GridDataList items;
    const int32_t steps = RideUtil::getMaxUpGrade(*herodata);
    for (int32_t step = 1; step <= steps; ++step) {
        items.emplace_back(std::make_shared<RideAdcanceData>(herodata, step));
    }
    if (m_grid) {
        m_grid->SetData(std::move(items));
    }
}

} // namespace kt
