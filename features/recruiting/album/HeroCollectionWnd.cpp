/*
 * Supplies what the hero album adds to the shared album: collection state from NewBarManager,
 * label colours, and what a tap opens. AlbumWindow::SetGos builds the frame and grid before it
 * calls fill, which shows the header, first tab and progress. Destroying the window reports the
 * new heroes as seen.
 */
#include "features/recruiting/album/HeroCollectionWnd.h"

#include "core/lang/GameLanguageManager.h"
#include "defs/CreatureDefine.h"
#include "engine/ui/UILabel.h"
#include "features/items/ItemPopupSupport.h"
#include "features/recruiting/HeroCollectionParts.h"
#include "features/recruiting/NewBarManager.h"
#include "features/recruiting/NewBarServices.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

namespace {} // namespace

// ---------------------------------------------------------------- the cell

int32_t NewBarCollectCell::albumType() const {
    return CreatureDefine::HEROTYPE_HERO;
}

bool NewBarCollectCell::isNewProto(int32_t proto) const {
    return Global::use<NewBarManager>().GetIsNewHeroProto(proto);
}

bool NewBarCollectCell::isCollected(int32_t proto) const {
    return Global::use<NewBarManager>().GetIsHadCollected(proto);
}

// The hero album's entries put the amount first in Arabic.
std::string NewBarCollectCell::bonusText(int32_t type, int32_t value) const {
    return hero_collection::bonusText(type, value, GameLanguageManager::Instance().isArabic());
}

// Keeps the label's original colours, which showCollected overwrites for a grey entry and needs
// again when the same cell later shows a collected one.
void NewBarCollectCell::onFound() {
    if (m_attrLb) {
        m_attrColor = m_attrLb->color();
        m_attrEffectColor = m_attrLb->effectColor();
    }
}

void NewBarCollectCell::showCollected(engine::ui::UILabel& label, bool collected) {
    label.setColor(collected ? m_attrColor : engine::Color(GREY, GREY, GREY, 1.0f));
    label.setEffectColor(collected ? m_attrEffectColor : engine::Color(0, 0, 0, 1));
}

void NewBarCollectCell::openEntry() {
    // Mounts are sorted out first because they have their own information window; with false as
    // the fallback, the entry is treated as a hero.
    if (NewBarHooks::callOr("mounts", &NewBarServices::getIsRideByProtoId, false, m_protoId)) {
        NewBarHooks::callOr("mounts", &NewBarServices::openRideInfoOfProto, false, m_protoId);
        return;
    }
    // The id is the one argument this window requires; the flag and advance keep their defaults,
    // false and 0.
    Global::use<PopWindowManager>().open(WndNameDefine::NEWBAR_INFO_WND_NAME, {m_protoId});
}

// ---------------------------------------------------------------- the window

std::vector<int32_t> NewBarCollectWnd::protosOfTab(int32_t starFilter) {
    return hero_collection::albumProtos(CreatureDefine::HEROTYPE_HERO, starFilter);
}

std::string NewBarCollectWnd::closeName() const {
    return std::string(WndNameDefine::NEWBAR_SHOW_WND_NAME);
}

void NewBarCollectWnd::fill() {
    const NewBarManager& bar = Global::use<NewBarManager>();
    engine::GameObject* root = gameObject();
    m_frame.fillHeader(
        root, [&bar](int32_t star) { return bar.GetIsHaveNewProtoByStar(star); }, bar.GetAllAddAttrs());
    // Each fill goes back to the first tab, whichever was chosen before.
    onSelectTab(0);
    m_frame.fillProgress(root, bar.GetCollectNum(), bar.GetCollectTotalNum());
}

void NewBarCollectWnd::onSelectTab(int32_t index) {
    m_frame.showTab(index, m_grid.get(), CreatureDefine::HEROTYPE_HERO);
}

void NewBarCollectWnd::_OnDestroy() {
    // A window that was never filled sends nothing, as the player saw no album. The manager is
    // tested before use because it may already be gone, and the base clean-up runs in either case.
    if (m_ishaveGo && Global::get<NewBarManager>() && Global::use<NewBarManager>().GetIsHaveNewHero()) {
        Global::use<NewBarManager>().send_recruit_check_collect_c2s();
    }
    NewBarWindow::_OnDestroy();
}

} // namespace kt
