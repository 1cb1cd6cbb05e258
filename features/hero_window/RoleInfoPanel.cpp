/*
 * Draws the selected record once two things have happened, in either order: the widgets have been
 * found on waking and a record has been handed over. Whichever comes second starts the full
 * redraw. That branches on the hero type to read either the lord's tables or the table of heroes
 * and mounts, then sets stars, badge, fight value and star sprite from the same record. For a
 * roster that is not the player's own, the lord's name and title come from the parent window
 * instead of the local managers.
 */
#include "features/hero_window/RoleInfoPanel.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/RoleDefine.h"
#include "defs/RoleUtil.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/hero_window/RoleWnd.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemPanelParts.h"
#include "features/items/ItemPopupSupport.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "protocol/treasure_fragment.h"
#include "tables/RowLookup.h"
#include "tables/lord_level.h"
#include "tables/pack_price_title.h"
#include "tables/resource_model.h"
#include "tables/servant_hero.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "world/model/UIModelShow.h"

namespace kt {

using A = AttrKeyDefine;
using engine::GameObject;
using engine::ui::UILabel;
using engine::ui::UISprite;

namespace {

// Between the name and the tag after it.
constexpr float TITLE_GAP = 4.0f;

} // namespace

void RoleInfoPanel::_Awake() {
    KetravoBehaviour::_Awake();
    build();
}

void RoleInfoPanel::build() {
    GameObject* root = gameObject();
    GameObject* model = root->findChild("rolemodel");
    m_nameLb = UIUtils::componentAt<UILabel>(root, "title/nameLb");
    GameObject* tagnode = root->findChild("title/tagnode");
    m_tagnode = tagnode ? tagnode->findComponent<engine::ui::UIWidget>() : nullptr;
    m_tagbgSp = UIUtils::componentAt<UISprite>(tagnode, "bgsp");
    m_addlevelLb = UIUtils::componentAt<UILabel>(tagnode, "addlevelLb");
    m_titleSp = UIUtils::componentAt<UISprite>(tagnode, "titleSp");
    m_typeSp = UIUtils::componentAt<UISprite>(root, "roletypenode/typeSp");
    m_typeLb = UIUtils::componentAt<UILabel>(root, "roletypenode/typeLb");
    m_fightSp = UIUtils::componentAt<UISprite>(root, "fightnode/fightsp");
    m_fightLb = UIUtils::componentAt<UILabel>(root, "fightnode/fightLb");
    m_equipBtn = root->findChild("equipBtn");
    m_equipBtnLb = UIUtils::componentAt<UILabel>(m_equipBtn.get(), "btnLb");
    if (m_equipBtn) {
        widget::onClick(m_equipBtn.get(), this, [](RoleInfoPanel& s) { s.onEquipAll(); });
    }
    m_starsps.build(root, "starnode/star1");
    widget::show(m_titleSp, false);
    if (model) {
        auto* view = model->GetOrAddComponent<RotateModel>();
        view->p_needaction = false;
        m_rotateModel = view;
    }
    widget::setText(m_equipBtnLb.get(), lan("ROLE_LANGUAGE_EQUIPALL_STR"));
    // Set only after the lookups above, because a redraw needs the widgets. A record stored before
    // waking has not been drawn yet, so it is drawn here.
    is_init = true;
    if (is_havedata) {
        updateRoleInfo();
    }
}

// A panel without a window counts as the player's own. A false result therefore proves that
// p_parent is set, and the callers dereference it on that ground.
bool RoleInfoPanel::isSelf() const {
    return !p_parent || p_parent->getIsShowSelf();
}

// A null record is stored and stops later redraws, but the widgets keep what they last showed.
void RoleInfoPanel::setRoleId(const World::BaseDataPtr& record) {
    m_roleData = record;
    is_havedata = record != nullptr;
    if (is_init && is_havedata) {
        updateRoleInfo();
    }
}

// Needs a non-null m_roleData, which it dereferences at once; both callers test is_havedata first.
void RoleInfoPanel::updateRoleInfo() {
    const World::BaseData& d = *m_roleData;
    const int32_t proto = d.getValueInt32(A::ATTR_PROTOID);
    int32_t stars = 0;
    if (d.getValueInt32(A::ATTR_HERO_TYPE) == CreatureDefine::HEROTYPE_LORD) {
        const auto* lord = Proto::findRow<Proto::lord_hero_proto>(int64_t{proto});
        // Without a lord row the model view is left as it was, and stars and quality stay 0.
        if (m_rotateModel && lord) {
            m_rotateModel->setData(lord->res_id, nullptr, 0, m_roleData, 1);
        }
        int32_t quality = 0;
        if (lord) {
            if (const auto* title = Proto::findRow<Proto::title_contrast_proto>(int64_t{lord->titleId})) {
                stars = title->starlevel;
                quality = title->quality;
            }
        }
        const std::string name =
            isSelf() ? Global::use<MainLordManager>().getAttrValue(A::ATTR_NAME).toString() : p_parent->getLordName();
        widget::setPlayerText(m_nameLb.get(), name);
        widget::show(m_tagbgSp, true);
        widget::show(m_addlevelLb, false);
        RoleUtil::setRoleNameByQuality(m_nameLb.get(), quality);
        itempanel::fillAttackType(m_typeLb.get(), m_typeSp.get(),
                                  static_cast<int32_t>(RoleDefine::RoleAttackType::MAGIC_ATACK));
    } else {
        const auto* row = Proto::findRow<Proto::servant_hero_proto>(int64_t{proto});
        const int32_t advance = d.getValueInt32(A::ATTR_UPGRADE_LEVEL);
        if (m_rotateModel) {
            m_rotateModel->setData(RoleUtil::getHeroOrRideModelId(proto, advance), nullptr, 0, nullptr, 1);
        }
        // A missing row blanks the name, so the previous record's name does not stay beside the
        // new model.
        widget::setText(m_nameLb.get(), row ? std::string(row->name) : std::string());
        RoleUtil::setRoleNameByQuality(m_nameLb.get(), row ? row->quality : 0);
        itempanel::fillAttackType(m_typeLb.get(), m_typeSp.get(), row);
        // Label and plate go together: advance 3 shows "+3" on the plate, advance 0 hides both.
        // The title line later reads the plate's state to decide whether a tag takes up room.
        widget::show(m_addlevelLb, advance != 0);
        widget::show(m_tagbgSp, advance != 0);
        if (advance != 0) {
            widget::setText(m_addlevelLb.get(), "+" + std::to_string(advance));
        }
        stars = row ? row->star : 0;
    }
    setStarPos(stars);
    // Must follow the branch above: it ends in layTitleLine, which measures the name just set and
    // checks which tag parts are showing.
    updateFieldBtnStr();
    updateFightValue();
    updateIsRide();
}

void RoleInfoPanel::setStarPos(int32_t n) {
    m_starsps.place(n, START_WIDTH);
}

// Sets the sprite in both cases, because the same six stars serve record after record and would
// otherwise keep a mount's sprite when a hero follows.
void RoleInfoPanel::updateIsRide() {
    const bool ride = m_roleData && m_roleData->getValueInt32(A::ATTR_HERO_TYPE) == CreatureDefine::HEROTYPE_RIDE;
    m_starsps.setSprite(ride ? roleStarSpriteName(*m_roleData) : std::string("xingxing"));
}

void RoleInfoPanel::updateFieldBtnStr() {
    if (!m_roleData || m_roleData->getValueInt32(A::ATTR_HERO_TYPE) != CreatureDefine::HEROTYPE_LORD) {
        widget::show(m_titleSp, false);
        // The line is laid out for heroes and mounts too, since their name and advance plate have
        // just changed.
        layTitleLine();
        return;
    }
    widget::show(m_titleSp, true);
    const int32_t title =
        isSelf() ? Global::use<MainCharManager>().getAttrValueInt32(A::ATTR_SELF_TITLE) : p_parent->getOtherTitle();
    if (m_titleSp) {
        m_titleSp->setSpriteName("1zjm_huizhang" + std::to_string(title));
    }
    layTitleLine();
}

void RoleInfoPanel::layTitleLine() {
    if (!m_nameLb) {
        return;
    }
    // The name and the tag after it stand centred as one line, the tag right after the name's
    // drawn end; the name keeps to its own box (the line keeps between the equipment columns).
    m_nameLb->processText();
    // Tests the part's own active flag, so the answer does not depend on whether a parent node is
    // hidden.
    const auto shown = [](const auto& part) { return part && part->gameObject()->activeSelf(); };
    const bool tag = m_tagnode && (shown(m_tagbgSp) || shown(m_titleSp));
    // A name 100 wide with a tag 40 wide makes a line of 100 + 4 + 40 = 144, so the name starts at
    // -72 and the tag, 4 past the name's end, runs from 32 to 72. With no tag showing, the line is
    // 100 and starts at -50.
    const float line = static_cast<float>(m_nameLb->printedWidth()) +
                       (tag ? TITLE_GAP + static_cast<float>(m_tagnode->width()) : 0.0f);
    UIUtils::placeLeftEdgeAt(m_nameLb.get(), -0.5f * line);
    if (m_tagnode) {
        UIUtils::placeAfter(m_nameLb.get(), m_tagnode.get(), TITLE_GAP);
    }
}

void RoleInfoPanel::updateFightValue() {
    if (!m_fightLb || !m_roleData) {
        return;
    }
    m_fightLb->setText(std::to_string(m_roleData->getValueInt64(A::ATTR_FIGHTFORCE)));
    // The text must be processed before printedWidth is read, so that the width belongs to the new
    // number.
    m_fightLb->processText();
    const int32_t spriteW = m_fightSp ? m_fightSp->width() : 0;
    // Centres sprite and number in the 170 wide row: a sprite of 30 and a number of 60 leave 80,
    // so x is 40 and the number goes to 60. Contents wider than the row give a negative x and
    // spill over both sides.
    const int32_t x = (FIGHT_ROW_WIDTH - spriteW - m_fightLb->printedWidth()) / 2;
    if (m_fightSp) {
        const engine::Vector3 p = m_fightSp->transform()->localPosition();
        m_fightSp->transform()->setLocalPosition(engine::Vector3(static_cast<float>(x), p.y, 0.0f));
    }
    const engine::Vector3 p = m_fightLb->transform()->localPosition();
    m_fightLb->transform()->setLocalPosition(engine::Vector3(static_cast<float>(x + 20), p.y, 0.0f));
}

void RoleInfoPanel::onFightValueChange() {
    if (is_init && is_havedata) {
        updateFightValue();
    }
}

// Plays the action named in the model's table row. A resource id of 0, a missing row or an empty
// action name each mean nothing is played.
void RoleInfoPanel::playWin() {
    if (!m_rotateModel || m_rotateModel->getResId() == 0) {
        return;
    }
    const int32_t resId = m_rotateModel->getResId();
    const auto* cfg = Proto::findRow<Proto::model_config>(int64_t{resId}, "no equip action");
    if (!cfg) {
        return;
    }
    const std::string action(cfg->equip_action);
    if (!action.empty()) {
        m_rotateModel->playAction(action, true);
    }
}

void RoleInfoPanel::HideMySelfUI() {
    if (m_equipBtn) {
        m_equipBtn->SetActive(false);
    }
}

// The kind last given to setEquipType picks the request: treasures have their own message, and
// every other kind goes through the ItemManager. Nothing is redrawn here.
void RoleInfoPanel::onEquipAll() {
    if (!m_roleData) {
        return;
    }
    const int64_t heroid = m_roleData->getValueInt64(A::ATTR_ID);
    if (m_equiptype == RoleDefine::RoleEquipType::TREASURE) {
        sendRequest(qz_net::treasure_one_key_wear_c2s(heroid), true,
                    "RoleInfoPanel: no network manager; the treasures are not worn");
        return;
    }
    Global::use<ItemManager>().send_one_key_wear_c2s(heroid);
}

} // namespace kt
