/*
 * Fills and redraws one mount's cell and passes its taps on. SetData stores the record, runs init
 * on the first fill only, and then refresh redraws every part, so a cell that receives another
 * mount keeps no marks of the old one. The update methods can also run alone, each redrawing its
 * part from the stored record. Selection belongs to the parent window: a tap goes to its
 * onCellClick, and refresh reads the chosen record back from it. The ride button sends a request
 * and leaves the record as it is.
 */
#include "features/mounts/RideCell.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/EffectDefine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/mounts/RideManager.h"
#include "features/mounts/RideUtil.h"
#include "features/mounts/RideWnd.h"
#include "tables/RowLookup.h"
#include "tables/servant_hero.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetEvents.h"

namespace kt {

using A = AttrKeyDefine;
using engine::ui::UISprite;

namespace {

// Null when the hero table has no row for the prototype; the callers then leave out what depends
// on the row.
const Proto::servant_hero_protoItem* protoRow(const World::BaseData& d) {
    return Proto::findRow<Proto::servant_hero_proto>(d.getValueInt32(A::ATTR_PROTOID), Proto::mayLack);
}

} // namespace

// Runs once, from the first SetData. The parent must be set by then, because the row that receives
// drags is read here and bound into both tap handlers.
void RideCell::init() {
    engine::GameObject* root = gameObject();
    m_portrait.find(root);
    m_iconeffectSp = UIUtils::componentAt<UISprite>(root, "bgSp/iconeffectsp");
    m_tipSp = UIUtils::componentAt<UISprite>(root, "bgSp/tipsp");
    m_goBtn = UIUtils::componentAt<engine::ui::UIButton>(root, "bottom/goBtn");
    m_btnSp = UIUtils::componentAt<UISprite>(root, "bottom/goBtn/btnsp");

    if (m_iconeffectSp) {
        engine::GameObject* glow = m_iconeffectSp->gameObject();
        m_effectAni = glow->GetOrAddComponent<QVSpriteAnimation>();
        m_effectAni->setFramesFix(false);
        // The glow starts hidden; updateRideOnTag shows it once the record says that the mount is
        // ridden.
        glow->SetActive(false);
    }
    m_starsps.build(root, "bottom/starnode/star1");
    // A drag that starts on the cell, its ride button included, scrolls the row.
    QVGridList* row = p_parent ? p_parent->m_grid.get() : nullptr;
    if (m_portrait.frame) {
        widget::onRowClick(
            m_portrait.frame->gameObject(), this, [](RideCell& s) { s.OnChooseCell(true); }, row);
    }
    if (m_goBtn) {
        widget::onRowClick(
            m_goBtn->gameObject(), this, [](RideCell& s) { s.onClickRide(); }, row);
    }
    is_init = true;
}

// The type is checked before anything is stored, so a refused record leaves both the data and the
// picture as they were.
void RideCell::SetData(const GridData& data) {
    auto bag = data.as<World::BaseData>();
    if (!bag) {
        LoggerHelper::Error("RideCell: given something other than a mount record; the cell keeps what it showed");
        return;
    }
    p_heroData = std::move(bag);
    is_havedata = true;
    if (!is_init) {
        init();
    }
    refresh();
}

GridDataId RideCell::GetDataId() {
    return p_heroData ? GridDataId(p_heroData->getValueInt64(A::ATTR_ID)) : GridDataId();
}

int64_t RideCell::rideId() const {
    return p_heroData ? p_heroData->getValueInt64(A::ATTR_ID) : 0;
}

// Needs a stored record. Without a table row the error is logged, the portrait is left alone and
// the star count becomes 0, while level, advance and ride marks are still drawn from the record.
void RideCell::refresh() {
    updateLevel();
    const auto* row = protoRow(*p_heroData);
    if (!row) {
        LoggerHelper::ErrorF("RideCell: mount {} has prototype {} without a hero table row", rideId(),
                             p_heroData->getValueInt32(A::ATTR_PROTOID));
    }
    if (row) {
        showHeroPortrait(m_portrait.frame.get(), m_portrait.icon.get(), *row);
    }
    updateRideUpgrade();
    updateRideOnTag();
    updateStarSprites();
    updateStarRow();
    // Compared by id, not by pointer, so a different record object of the same mount still shows
    // as selected.
    const World::BaseDataPtr selected = p_parent ? p_parent->p_selectRoleData : nullptr;
    setSelected(selected && selected->getValueInt64(A::ATTR_ID) == rideId());
    setTipVisible(false);
}

void RideCell::updateLevel() {
    if (!p_heroData) {
        return;
    }
    showRoleLevel(m_portrait.level.get(), m_portrait.levelPlate.get(), p_heroData->getValueInt32(A::ATTR_LEVEL));
}

void RideCell::updateRideUpgrade() {
    if (p_heroData) {
        showAdvance(m_portrait.advance.get(), p_heroData->getValueInt32(A::ATTR_UPGRADE_LEVEL));
    }
}

// Any ride value other than 1 counts as not ridden. Button, arrow sprite, tag and glow change
// together, so they can't disagree.
void RideCell::updateRideOnTag() {
    if (!p_heroData) {
        return;
    }
    const bool ridden = p_heroData->getValueInt32(A::ATTR_RIDE) == 1;
    if (m_goBtn) {
        m_goBtn->setNormalSprite(std::string(ridden ? HEROINBATTLENORMAL : HERONOTINBATTLENORMAL));
        m_goBtn->pressedSprite = std::string(ridden ? HEROINBATTLEPRESS : HERONOTINBATTLEPRESS);
    }
    if (m_btnSp) {
        m_btnSp->transform()->setLocalEulerAngles({0, 0, ridden ? 180.0f : 0.0f});
    }
    if (m_portrait.tag) {
        m_portrait.tag->gameObject()->SetActive(ridden);
    }
    if (m_iconeffectSp) {
        m_iconeffectSp->gameObject()->SetActive(ridden);
    }
    if (!m_effectAni) {
        return;
    }
    if (ridden) {
        UIUtils::setUIEffectShow(m_effectAni.get(), static_cast<int32_t>(EffectDefine::EffectUIEffectType::ICON),
                                 false);
        // Started from the first frame, since Pause may have stopped the glow in the middle of its
        // run.
        m_effectAni->ResetToBeginning();
        m_effectAni->Play();
    } else {
        m_effectAni->Pause();
    }
}

void RideCell::updateStarSprites() {
    if (!p_heroData) {
        return;
    }
    m_starsps.setSprite(std::string(RideUtil::getStarSpriteName(*p_heroData)));
}

void RideCell::updateStarRow() {
    const auto* row = protoRow(*p_heroData);
    const int32_t star = row ? row->star : 0;
    m_starsps.place(star, START_WIDTH);
}

void RideCell::setSelected(bool selected) {
    if (m_portrait.select) {
        m_portrait.select->gameObject()->SetActive(selected);
    }
}

void RideCell::setTipVisible(bool visible) {
    if (m_tipSp) {
        m_tipSp->gameObject()->SetActive(visible);
    }
}

void RideCell::OnChooseCell(bool isclick) {
    if (p_parent) {
        p_parent->onCellClick(this, isclick);
    }
}

// Reads the ride mark at the moment of the tap: 1 sends a dismount, anything else a ride request,
// both with this mount's id.
void RideCell::onClickRide() {
    if (!p_heroData) {
        return;
    }
    if (p_heroData->getValueInt32(A::ATTR_RIDE) == 1) {
        Global::use<RideManager>().send_horse_dismount_c2s(rideId());
    } else {
        Global::use<RideManager>().send_horse_ride_c2s(rideId());
    }
}

} // namespace kt
