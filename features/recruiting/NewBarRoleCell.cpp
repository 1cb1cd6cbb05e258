/*
 * Draws one hero, lord or mount record into a small portrait cell and decides what a tap on it
 * does. The cell's widgets are looked up once, on first use, and a new record then repaints
 * everything from the record, the prototype tables and, for the lord, the main character. The
 * record's hero type steers nearly every choice: which table is read, where the name comes from,
 * when the state marker shows and which window a tap opens. Greying, selection, count and label
 * placement are separate calls that the owner makes on top.
 */
#include "features/recruiting/NewBarRoleCell.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/NewBarDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/ItemServices.h"
#include "features/player/MainCharManager.h"
#include "tables/RowLookup.h"
#include "tables/lord_level.h"
#include "tables/pack_price_title.h"
#include "tables/servant_hero.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>

namespace kt {

using A = AttrKeyDefine;
using engine::ui::UILabel;
using engine::ui::UISprite;

// The type is tested before the two flags are read, so a hero with either flag set still gets the
// normal star. The case of both flags must come before the last line, whose "either" test would
// match it too.
std::string_view starSpriteNameOf(const World::BaseData& data) {
    if (data.getValueInt32(A::ATTR_HERO_TYPE) != CreatureDefine::HEROTYPE_RIDE) {
        return NewBarDefine::XINGXING_NORMAL;
    }
    const bool weak = data.getValueInt32(A::ATTR_WEAK) == 1;
    const bool superWeak = data.getValueInt32(A::ATTR_SUPER_WEAK) == 1;
    if (weak && superWeak) {
        return NewBarDefine::XINGXING_ZI;
    }
    return weak || superWeak ? NewBarDefine::XINGXING_RED : NewBarDefine::XINGXING_NORMAL;
}

namespace {

// The grey of a greyed name: 175 of 255.
constexpr float GREY = 0.6862745f;

// Null when the hero table has no row for the record's prototype; callers then fall back to an
// empty name and quality 0.
const Proto::servant_hero_protoItem* cellHeroRow(const World::BaseData& d) {
    const int32_t proto = d.getValueInt32(A::ATTR_PROTOID);
    const auto* row = Proto::findRow<Proto::servant_hero_proto>(int64_t{proto});
    return row;
}

// The lord's prototype id is looked up in a table of its own, so the same number must not be
// passed to cellHeroRow for his stars.
const Proto::lord_hero_protoItem* lordRow(const World::BaseData& d) {
    const int32_t proto = d.getValueInt32(A::ATTR_PROTOID);
    const auto* row = Proto::findRow<Proto::lord_hero_proto>(int64_t{proto});
    return row;
}

} // namespace

int32_t NewBarRoleCell::kind() const {
    return m_heroData ? m_heroData->getValueInt32(A::ATTR_HERO_TYPE) : 0;
}

// The id is that of the record, not of the prototype, so two heroes of one prototype stay distinct
// in a grid. Without a record it is the empty id.
GridDataId NewBarRoleCell::GetDataId() {
    return m_heroData ? GridDataId(m_heroData->getValueInt64(A::ATTR_ID)) : GridDataId();
}

// Runs on the first SetData or on the first call of most setters, whichever comes first. The owner
// must therefore set p_canClick and p_isshowStar before any of them; a later change has no effect,
// because is_init makes every further call return at once.
void NewBarRoleCell::init() {
    if (is_init) {
        return;
    }
    engine::GameObject* root = gameObject();
    m_portrait.find(root);
    m_countLb = UIUtils::componentAt<UILabel>(root, "bgSp/countLb");
    m_nameLb = UIUtils::componentAt<UILabel>(root, "rolenameLb");
    m_bottom = root->findChild("bottom");
    m_bottomSp = UIUtils::componentAt<UISprite>(root, "bottom");
    m_starnode = root->findChild("bottom/starnode");
    m_ridetagSp = UIUtils::componentAt<UISprite>(root, "ridetagSp");
    engine::GameObject* bg = m_portrait.frame ? m_portrait.frame->gameObject() : nullptr;
    if (bg) {
        if (auto* collider = bg->GetComponent<engine::ui::BoxCollider>()) {
            collider->setEnabled(p_canClick);
        }
        // A drag that starts on the cell scrolls the list around it.
        widget::dragsList(bg);
    }
    // Hiding this node hides the whole star row, as the stars are its children. refresh still
    // places them and sets their sprite, unseen.
    if (m_starnode) {
        m_starnode->SetActive(p_isshowStar);
    }
    m_stars.build(root, "bottom/starnode/star1");
    if (bg) {
        widget::onClick(bg, this, [](NewBarRoleCell& s) { s.onTap(); });
    }
    is_init = true;
}

void NewBarRoleCell::SetData(const GridData& data) {
    auto record = data.as<World::BaseData>();
    if (!record) {
        LoggerHelper::Error("NewBarRoleCell: the cell shows a hero or mount record only; nothing changed");
        return;
    }
    SetData(record);
}

// The order matters: init binds the widgets that refresh writes to, and refresh reads the record
// just stored. A null record is refused before anything is touched, so the cell keeps showing the
// previous one.
void NewBarRoleCell::SetData(const World::BaseDataPtr& data) {
    if (!data) {
        LoggerHelper::Error("NewBarRoleCell: no record given; nothing changed");
        return;
    }
    init();
    m_heroData = data;
    is_havedata = true;
    refresh();
}

// The effect is cleared after the quality colour is applied, so that whatever effect the helper
// gives the label does not survive when p_isnameegde is off.
void NewBarRoleCell::colourName(int32_t quality) {
    if (!m_nameLb) {
        return;
    }
    RoleUtil::setRoleNameByQuality(m_nameLb.get(), quality);
    if (!p_isnameegde) {
        m_nameLb->setEffectStyle(UILabel::Effect::None);
    }
}

// Dereferences the record unchecked; its one caller, SetData, has already refused null.
void NewBarRoleCell::refresh() {
    const World::BaseData& d = *m_heroData;
    const int32_t type = kind();
    // Level plate.
    if (p_isshowLevel) {
        // The plate is shown before updateLevel, which hands the same plate to showRoleLevel; the
        // other way round, this line would override what that helper does with it.
        widget::show(m_portrait.levelPlate, true);
        updateLevel();
    } else {
        widget::show(m_portrait.levelPlate, false);
    }
    // State marker.
    bool tag = false;
    // The lord is always marked and a mount only while its ride attribute is 1. For a hero the
    // line-up is asked by record id, with false as the fallback answer.
    if (p_isshowTag) {
        if (type == CreatureDefine::HEROTYPE_LORD) {
            tag = true;
        } else if (type == CreatureDefine::HEROTYPE_RIDE) {
            tag = d.getValueInt32(A::ATTR_RIDE) == 1;
        } else {
            tag = ItemHooks::callOr("line-up", &ItemServices::isInBattleRole, false, d.getValueInt64(A::ATTR_ID));
        }
    }
    widget::show(m_portrait.tag, tag);
    // Portrait, frame, name and the star count.
    int32_t stars = 0;
    // The lord's stars come in two steps: his row gives a titleId, and that title's row gives
    // starlevel. If either row is missing, the count stays 0.
    if (type == CreatureDefine::HEROTYPE_LORD) {
        widget::show(m_portrait.advance, false);
        const auto* lord = lordRow(d);
        showLordPortrait(m_portrait.frame.get(), m_portrait.icon.get(), lord);
        if (lord) {
            if (const auto* title = Proto::findRow<Proto::title_contrast_proto>(int64_t{lord->titleId})) {
                stars = title->starlevel;
            }
        }
        if (p_isshowName && m_nameLb) {
            // The lord's name and its colour come from the main character, not from the record
            // shown, so they follow the player's current name and title.
            const auto& self = Global::use<MainCharManager>();
            const World::BaseDataPtr& player = self.getMainCharData();
            m_nameLb->setPlayerText(player ? player->getValueString(A::ATTR_NAME).value_or("") : std::string());
            RoleUtil::setRoleNameByTitle(m_nameLb.get(), self.getAttrValueInt32(A::ATTR_SELF_TITLE));
            if (!p_isnameegde) {
                m_nameLb->setEffectStyle(UILabel::Effect::None);
            }
        }
        widget::show(m_ridetagSp, false);
    } else {
        const auto* row = cellHeroRow(d);
        if (row) {
            // The portrait helper also returns the star count, which is placed further down once
            // both branches have settled it.
            stars = showHeroPortrait(m_portrait.frame.get(), m_portrait.icon.get(), *row);
        }
        // The tavern shows no advance below 1.
        showAdvance(m_portrait.advance.get(), std::max(d.getValueInt32(A::ATTR_UPGRADE_LEVEL), 0));
        if (p_isshowName && m_nameLb) {
            m_nameLb->setText(row ? std::string(row->name) : std::string());
            colourName(row ? row->quality : 0);
        }
        widget::show(m_ridetagSp, type == CreatureDefine::HEROTYPE_RIDE);
    }
    widget::show(m_nameLb, p_isshowName);
    m_stars.place(stars, START_WIDTH);
    updateIsAWeak();
}

// Reads the level afresh from the shared record, so an owner can call it after a level change
// without repainting the cell.
void NewBarRoleCell::updateLevel() {
    if (!m_heroData) {
        return;
    }
    showRoleLevel(m_portrait.level.get(), m_portrait.levelPlate.get(), m_heroData->getValueInt32(A::ATTR_LEVEL));
}

// Also callable alone, when only the awakening flags of the record have changed: it swaps the star
// sprite and leaves the number of stars as placed.
void NewBarRoleCell::updateIsAWeak() {
    if (!m_heroData) {
        return;
    }
    m_stars.setSprite(std::string(starSpriteNameOf(*m_heroData)));
}

// Greys the name, frame, icon, bottom and stars; the level plate, markers and selection frame keep
// their colours. The name is greyed only if names are shown.
void NewBarRoleCell::SetGray() {
    init();
    if (p_isshowName && m_nameLb) {
        m_nameLb->setColor(engine::Color(GREY, GREY, GREY, 1.0f));
        m_nameLb->setEffectStyle(UILabel::Effect::None);
    }
    for (UISprite* sp : {m_portrait.frame.get(), m_portrait.icon.get(), m_bottomSp.get()}) {
        UIUtils::setSpGray(sp);
    }
    for (const auto& star : m_stars) {
        UIUtils::setSpGray(star.get());
    }
}

// The name's colour is not remembered by SetGray but worked out again from the hero table, so it
// needs a record; the sprites are restored even without one.
void NewBarRoleCell::SetNormal() {
    init();
    if (p_isshowName && m_nameLb && m_heroData) {
        const auto* row = cellHeroRow(*m_heroData);
        colourName(row ? row->quality : 0);
    }
    for (UISprite* sp : {m_portrait.frame.get(), m_portrait.icon.get(), m_bottomSp.get()}) {
        UIUtils::setSpNormal(sp);
    }
    for (const auto& star : m_stars) {
        UIUtils::setSpNormal(star.get());
    }
}

void NewBarRoleCell::setSelect(bool select) {
    init();
    widget::show(m_portrait.select, select);
}

// Unlike its neighbours it does not call init, which is what binds the count label. A count of 0
// hides the label; any other value, 1 included, shows it.
void NewBarRoleCell::setCount(int32_t count) {
    widget::setText(m_countLb, std::to_string(count));
    widget::show(m_countLb, count != 0);
}

void NewBarRoleCell::SetNamePos(int32_t posx, int32_t posy) {
    init();
    if (m_nameLb) {
        m_nameLb->transform()->setLocalPosition(
            engine::Vector3(static_cast<float>(posx), static_cast<float>(posy), 0.0f));
    }
}

void NewBarRoleCell::SetNameFont(int32_t fontSize) {
    init();
    if (m_nameLb) {
        m_nameLb->setFontSize(fontSize);
    }
}

// Gives the label a fixed box of width by height and shrinks longer names to fit it.
void NewBarRoleCell::setNameoverflowShrinkContentMethod(int32_t width, int32_t height) {
    init();
    if (m_nameLb) {
        m_nameLb->setOverflowMethod(UILabel::Overflow::ShrinkContent);
        m_nameLb->setWidth(width);
        m_nameLb->setHeight(height);
    }
}

// The star node is a child of this node, so the stars move along with it.
void NewBarRoleCell::SetBottomPos(int32_t posx, int32_t posy) {
    init();
    if (m_bottom) {
        m_bottom->transform()->setLocalPosition(
            engine::Vector3(static_cast<float>(posx), static_cast<float>(posy), 0.0f));
    }
}

// An owner's callback replaces the default windows entirely and receives the shared record itself.
// The defaults work from the prototype id alone, so the record's own level and state are not
// passed on.
void NewBarRoleCell::onTap() {
    if (!m_heroData) {
        return;
    }
    if (onClick) {
        onClick(m_heroData);
        return;
    }
    const int32_t proto = m_heroData->getValueInt32(A::ATTR_PROTOID);
    switch (kind()) {
    case CreatureDefine::HEROTYPE_RIDE: {
        std::any ride = ItemHooks::callOr("mounts", &ItemServices::protoRide, std::any(), proto, 0);
        // The mounts feature supplies the window's argument; when the answer is empty, as with the
        // fallback, no window opens.
        if (ride.has_value()) {
            Global::use<PopWindowManager>().open(WndNameDefine::RIDE_INFO_WND_NAME, {ride});
        }
        return;
    }
    case CreatureDefine::HEROTYPE_LORD:
        // The hero information window knows hero prototypes only; the lord's has none.
        LoggerHelper::Warning("hero cell: the lord's portrait opens nothing by default", false);
        return;
    default:
        Global::use<PopWindowManager>().open(WndNameDefine::NEWBAR_INFO_WND_NAME, {proto});
    }
}

} // namespace kt
