/*
 * Supplies the mount side of a shared album: which creature type it lists, what counts as new or
 * collected, and what a tap opens. The answers come from RideManager, while the header, tabs and
 * progress are drawn through m_frame. Filling the window selects the first tab, and destroying it
 * may report the new mounts as seen.
 */
#include "features/mounts/RideCollectWnd.h"

#include "defs/CreatureDefine.h"
#include "engine/ui/UILabel.h"
#include "features/mounts/RideManager.h"
#include "features/mounts/RideUtil.h"
#include "features/recruiting/HeroCollectionParts.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

// ---------------------------------------------------------------- the cell

int32_t RideCollectCell::albumType() const {
    return CreatureDefine::HEROTYPE_RIDE;
}

bool RideCollectCell::isNewProto(int32_t proto) const {
    return Global::use<RideManager>().GetIsNewRideProto(proto);
}

bool RideCollectCell::isCollected(int32_t proto) const {
    return Global::use<RideManager>().GetIsHadCollected(proto);
}

void RideCollectCell::showCollected(engine::ui::UILabel& label, bool collected) {
    label.setColor(collected ? COLLECTED : engine::Color(GREY, GREY, GREY, 1.0f));
}

// The album knows only a prototype, so a mount object is made from it for the information window.
// If none can be made, the tap opens nothing.
void RideCollectCell::openEntry() {
    if (RideVoPtr vo = RideUtil::getProtoRideVo(m_protoId, 0, 0, 0, 0)) {
        Global::use<PopWindowManager>().open(WndNameDefine::RIDE_INFO_WND_NAME, {vo});
    }
}

// ---------------------------------------------------------------- the window

std::vector<int32_t> RideCollectWnd::protosOfTab(int32_t starFilter) {
    return hero_collection::albumProtos(CreatureDefine::HEROTYPE_RIDE, starFilter);
}

std::string RideCollectWnd::closeName() const {
    return std::string(WndNameDefine::RIDE_COLLECT_WND_NAME);
}

void RideCollectWnd::fill() {
    const RideManager& rides = Global::use<RideManager>();
    engine::GameObject* root = gameObject();
    m_frame.fillHeader(
        root, [&rides](int32_t star) { return rides.GetIsHaveNewProtoByStar(star); }, rides.GetAllAddAttrs());
    // Called directly because onSelectTab ignores the tab that is already current, which could
    // leave the grid unfilled.
    setChooseTab(0);
    m_frame.fillProgress(root, rides.GetCollectNum(), rides.GetCollectTotalNum());
}

void RideCollectWnd::setChooseTab(int32_t index) {
    m_frame.showTab(index, m_grid.get(), CreatureDefine::HEROTYPE_RIDE);
}

void RideCollectWnd::onSelectTab(int32_t index) {
    if (index != m_frame.currentTab()) {
        setChooseTab(index);
    }
}

// The manager's existence is tested before it is used, as use needs one to work on. The request
// goes out only if the window had its object and new mounts remain, and before the base class
// tears the window down.
void RideCollectWnd::_OnDestroy() {
    if (m_ishaveGo && Global::get<RideManager>() && Global::use<RideManager>().GetIsHaveNewRide()) {
        Global::use<RideManager>().send_horse_check_collect_c2s();
    }
    RideWindow::_OnDestroy();
}

} // namespace kt
