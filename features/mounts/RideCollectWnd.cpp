#include "features/mounts/RideCollectWnd.h"

#include "core/log/LoggerHelper.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/items/ItemPopupSupport.h"
#include "features/mounts/RideManager.h"
#include "features/mounts/RideUtil.h"
#include "features/recruiting/HeroCollectionParts.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "tables/servant_hero.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>

namespace kt {

using engine::ui::UILabel;
using engine::ui::UISprite;

namespace {

constexpr int32_t RIDE_TYPE = 3;

} // namespace

// ---------------------------------------------------------------- the cell

GridDataId RideCollectCell::GetDataId() {
    return is_havedata ? GridDataId(int64_t{m_protoId}) : GridDataId();
}

void RideCollectCell::init() {
    if (is_init) {
        return;
    }
    engine::Ref<RideCollectCell> self(this);
    hero_collection::AlbumEntryWidgets w = hero_collection::findAlbumEntry(
        gameObject(), p_parent ? p_parent->heroCellTemplate() : nullptr, p_parent ? p_parent->m_grid.get() : nullptr,
        [self] {
            if (self) {
                self->onTap();
            }
        },
        "RideCollectCell");
    m_attrLb = w.attrLb;
    m_newSp = w.newSp;
    m_formvipSp = w.vipSp;
    m_bgSp = w.bg;
    m_newSpPos = w.newRest;
    m_herocell = w.hero;
    is_init = true;
}

void RideCollectCell::SetData(const GridData& data) {
    const std::optional<int64_t> proto = data.asNumber();
    if (!proto || *proto < INT32_MIN || *proto > INT32_MAX) {
        LoggerHelper::Error("RideCollectCell: an entry is a prototype id; nothing changed");
        return;
    }
    init();
    m_protoId = static_cast<int32_t>(*proto);
    is_havedata = true;
    const auto* row = Proto::servant_hero_proto::Instance().Find(int64_t{m_protoId});
    if (!row) {
        LoggerHelper::ErrorF("RideCollectCell: servant_hero_proto has no row {}", m_protoId);
    }
    if (m_attrLb) {
        m_attrLb->setText(row ? UIUtils::lanStr("Attr_Effect_" + std::to_string(row->attr_type)) + "+" +
                                    std::to_string(row->attr_value)
                              : std::string());
    }
    if (m_herocell) {
        hero_collection::showAlbumEntry(*m_herocell, m_protoId, row, RIDE_TYPE);
    }
    const RideManager& rides = rideManager();
    hero_collection::showNewMarker(m_newSp.get(), m_newSpPos, rides.GetIsNewRideProto(m_protoId));
    const bool collected = rides.GetIsHadCollected(m_protoId);
    if (m_attrLb) {
        m_attrLb->setColor(collected ? COLLECTED : engine::Color(GREY, GREY, GREY, 1.0f));
    }
    if (m_herocell) {
        if (collected) {
            m_herocell->SetNormal();
        } else {
            m_herocell->SetGray();
        }
    }
    hero_collection::showSourceMarker(m_formvipSp.get(), row ? row->fromtype : 0);
}

void RideCollectCell::onTap() {
    if (!is_havedata) {
        return;
    }
    if (RideVoPtr vo = RideUtil::getProtoRideVo(m_protoId, 0, 0, 0, 0)) {
        popWindowManager().open(RideWndNames::INFO, {vo});
    }
}

// ---------------------------------------------------------------- the window

std::vector<int32_t> RideCollectWnd::protosOfTab(int32_t starFilter) {
    return hero_collection::albumProtos(RIDE_TYPE, starFilter);
}

void RideCollectWnd::setData(const Args& list) {
    RideWindow::setData(list);
    SetGos(m_templates.size() > 0 ? m_templates[0].get() : nullptr,
           m_templates.size() > 1 ? m_templates[1].get() : nullptr);
}

void RideCollectWnd::SetGos(engine::GameObject* herocell, engine::GameObject* buygo) {
    p_baseHeroGo = herocell;
    m_buygo = buygo;
    setUp();
    m_ishaveGo = true;
    fill();
}

void RideCollectWnd::setUp() {
    if (m_isinit) {
        return;
    }
    engine::GameObject* root = gameObject();
    m_frame.setUp(root, m_buygo.get(), "RIDE_LANGUAGE_COLLECT_BTN_STR", [this](int32_t index) { onSelectTab(index); });
    m_expBar = m_frame.expBar;
    m_expLb = m_frame.expLb;
    m_grid = hero_collection::albumGrid<RideCollectCell>(this, root, true);
    item_popup::onRelease<RideCollectWnd>(root->findChild("top/btnClose"), this,
                                          [](RideCollectWnd&) { item_popup::closeWithSound(RideWndNames::COLLECT); });
    m_isinit = true;
}

void RideCollectWnd::fill() {
    const RideManager& rides = rideManager();
    engine::GameObject* root = gameObject();
    m_frame.fillHeader(
        root, [&rides](int32_t star) { return rides.GetIsHaveNewProtoByStar(star); }, rides.GetAllAddAttrs());
    setChooseTab(0);
    m_frame.fillProgress(root, rides.GetCollectNum(), rides.GetCollectTotalNum());
}

void RideCollectWnd::setChooseTab(int32_t index) {
    m_frame.showTab(index, m_grid.get(), RIDE_TYPE);
}

void RideCollectWnd::onSelectTab(int32_t index) {
    if (index != m_frame.currentTab()) {
        setChooseTab(index);
    }
}

void RideCollectWnd::_OnDestroy() {
    if (m_ishaveGo && RideManager::hasInstance() && rideManager().GetIsHaveNewRide()) {
        rideManager().send_horse_check_collect_c2s();
    }
    RideWindow::_OnDestroy();
}

} // namespace kt
