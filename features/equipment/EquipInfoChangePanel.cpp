/*
 * Shows what a line-up position can wear in one place of its kit, with a strip of matching items
 * from the item table below it. setData and initCellGo supply the choice and the cell template,
 * and drawWhenReady then works out the role, the candidates and the preview. An equip button leads
 * to the panel's onWearEquip, at once for an unworn item and after a dialog for a worn one, and
 * the item's type picks the request. A press on a preview icon looks for the same table id in
 * m_candidates, so that list must stay in step with the grid's rows. Position 5 is the lord in all
 * of this.
 */
#include "features/equipment/EquipInfoChangePanel.h"

#include "defs/RoleDefine.h"
#include "features/equipment/EquipCommon.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/ItemServices.h"
#include "features/player/MainLordManager.h"

#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "tables/RowLookup.h"
#include "tables/item.h"
#include "tables/servant_hero.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/PlayerText.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>

namespace kt {

using namespace item_popup;
using K = ItemAttrKey;
using A = AttrKeyDefine;
using RoleEquipType = RoleDefine::RoleEquipType;

namespace {

constexpr int32_t TYPE_TREASURE = static_cast<int32_t>(ItemType::TREASURE);
constexpr int32_t TYPE_SOUL = static_cast<int32_t>(ItemType::SOUL);
// Rows of this quality are left out of the preview for souls and ordinary equipment; treasures are
// not tested against it.
constexpr int32_t QUALITY_HIDDEN = 7;

// Gives 0 while there is no lord data.
int64_t lordId() {
    const auto& lord = Global::use<MainLordManager>().getMainLordData();
    return lord ? lord->getValueInt64(A::ATTR_ID) : 0;
}

// The name of the role standing on a position (the lord on 5).
std::string roleNameAt(int32_t fieldId) {
    World::BaseDataPtr role;
    if (fieldId == 5) {
        role = Global::use<MainLordManager>().getMainLordData();
    } else {
        const int64_t id = ItemHooks::callOr("line-up", &ItemServices::getFieldHeroIdByIndex, int64_t{0}, fieldId);
        role = Global::use<HeroInfoManager>().getHeroDataById(id);
    }
    // A missing role and a missing name both end as an empty string, so the dialog text can still
    // be put together.
    return role ? role->getValueString(A::ATTR_NAME).value_or("") : std::string();
}

// Wraps the name in label colour markup: colour C and name Sword give [C]Sword[-]. The closing tag
// returns the text after it to its former colour.
std::string qualityFramed(int32_t quality, const std::string& name) {
    return "[" + std::string(ColorDefine::getQualityColor(quality)) + "]" + name + "[-]";
}

} // namespace

// ---------------------------------------------------------------- cell

void EquipSelectCell::init() {
    engine::GameObject* root = gameObject();
    // These nodes are found before the base init, because bindButton and updateUI work on them.
    m_cellBg = root->findChild("cellBg");
    m_ownerstr = root->findChild("ownerstrLb");
    m_owner = root->findChild("ownerLb");
    m_ownerLb = equip::labelOf(m_owner.get());
    EquipCandidateCell::init();
}

void EquipSelectCell::bindButton() {
    widget::setText(widget::labelAt(gameObject(), "equipBtn/btnLb"), lan("ITEM_LANGUAGE_ITEM_SELECT_EQUIP_STR"));
    engine::ui::UILabel* caption = equip::labelOf(m_ownerstr.get());
    widget::setText(caption, lan("ITEM_LANGUAGE_ITEM_SELECT_EQUIPBY_STR"));
    // The wearer's name starts just past its caption and its box still ends where the layout ends
    // it: a name at its longest shrinks to what the caption leaves.
    if (caption && m_ownerLb) {
        // The right edge is taken before placeAfter moves the label. With the label at x 100 and
        // 120 wide the edge is 220; if the caption pushes it to 130, the width becomes 90. The
        // floor of 1 keeps the width positive when the caption reaches past the edge.
        const float end = m_owner->transform()->localPosition().x + static_cast<float>(m_ownerLb->width());
        widget::placeAfter(caption, m_ownerLb.get(), 6.0f);
        m_ownerLb->setWidth(std::max(1, static_cast<int>(end - m_owner->transform()->localPosition().x)));
    }
    widget::onRowClick(m_equipBtn.get(), this, [](EquipSelectCell& c) { c.onEquip(); });
}

// Puts the blink back to its start: plain sprite, 100 ms steps, count 0. PlayChooseAction relies
// on this state, as it sets neither the step time nor the count itself.
void EquipSelectCell::stopAction() {
    equip::setSprite(m_cellBg.get(), "jiugongge_chuchu");
    m_duration = 100;
    is_playaction = false;
    m_playindex = 0;
}

void EquipSelectCell::updateUI() {
    // A cell may be given another item in the middle of a blink, which must not carry over to the
    // new one.
    stopAction();
    const ItemVo& it = *m_data;
    const int32_t type = it.int32Or(K::ITEM_ATTR_TYPE, -1);
    // Treasures and their fragments leave the attribute anchor as it is.
    drawCommon(it.int32Or(K::ITEM_ATTR_ENHANCE),
               type != TYPE_TREASURE && type != static_cast<int32_t>(ItemType::TREASUREFRAGMENT));
    const int32_t slot = it.int32Or(K::ITEM_ATTR_SLOT);
    const bool worn = ItemUtil::getIsEquipedBySlot(slot);
    widget::show(m_ownerstr.get(), worn);
    widget::show(m_owner.get(), worn);
    if (worn && m_ownerLb) {
        // The slot of a worn item tells who wears it, so both name and quality are looked up from
        // the slot.
        m_ownerLb->setPlayerText(ItemUtil::getEquipRoleName(slot));
        RoleUtil::setRoleNameByQuality(m_ownerLb.get(), ItemUtil::getEquipRoleQuality(slot));
    }
}

void EquipSelectCell::onEquip() {
    if (!m_data) {
        return;
    }
    const int32_t slot = m_data->int32Or(K::ITEM_ATTR_SLOT);
    // Whether the item is worn is asked again at the press, not remembered from the last draw.
    if (!ItemUtil::getIsEquipedBySlot(slot)) {
        if (p_parent) {
            p_parent->onWearEquip(m_data);
        }
        return;
    }
    // Taking an item off another hero asks first. The lord's name is the player's own.
    const int32_t fieldId = p_parent ? p_parent->p_selectFieldId : 0;
    DialogArgs args;
    // The three arguments go in the order present wearer, item, new wearer; the language text
    // depends on that order.
    args.info = lan("ROLE_LANGUAGE_WEAR_EQUIP",
                    {PlayerText::literal(ItemUtil::getEquipRoleName(slot)),
                     qualityFramed(m_data->int32Or(K::ITEM_ATTR_QUALITY), m_data->stringOr(K::ITEM_ATTR_NAME)),
                     PlayerText::literal(roleNameAt(fieldId))});
    args.btnLeftstr = lan("Common_notice_text_0001");
    args.btnRightstr = lan("Common_notice_text_0002");
    args.IsBanding = true;
    engine::Ref<EquipSelectCell> self(this);
    // The dialog's answer comes later, when the cell may show something else or be gone. The
    // captured item keeps the answer tied to what the player was asked about, and self is tested
    // before use.
    ItemVoPtr item = m_data;
    args.btnLeftFunc = [self, item](MessageResult) {
        Global::use<PopWindowManager>().hide(WndNameDefine::COMMON_DIALOG, {});
        if (self && self->p_parent) {
            self->p_parent->onWearEquip(item);
        }
    };
    args.btnRightFunc = [](MessageResult) { Global::use<PopWindowManager>().hide(WndNameDefine::COMMON_DIALOG, {}); };
    Global::use<DialogManager>().ShowTopDialog(args);
}

// Starts the blink that Update carries on. A call during a running blink does not restart the
// count.
void EquipSelectCell::PlayChooseAction() {
    equip::setSprite(m_cellBg.get(), "jiugongge_chuchu");
    is_playaction = true;
}

void EquipSelectCell::Update() {
    if (!is_playaction) {
        return;
    }
    const int64_t now = TimeUtils::GetTimeStampMS64(true);
    if (now - m_lasttime < m_duration) {
        return;
    }
    // Counts 0 to 6 each set a sprite, the odd ones the second sprite, so 1, 3 and 5 give three
    // flashes.
    equip::setSprite(m_cellBg.get(), m_playindex % 2 == 1 ? "jiugongge_chuchu1" : "jiugongge_chuchu");
    m_lasttime = now;
    ++m_playindex;
    // The count reaches 6 right after the third flash is set, so that flash stays for 300 ms
    // instead of 100. The next step sets the plain sprite, brings the count to 7 and ends the
    // blink.
    if (m_playindex == 6) {
        m_duration = 300;
    }
    if (m_playindex >= 7) {
        stopAction();
    }
}

// ---------------------------------------------------------------- panel

EquipKitRole EquipInfoChangePanel::kitRole(int32_t fieldId) {
    // Gives the role id and attack type that candidates and preview filter by. A position without
    // a hero id, or whose hero data is not found, falls through to the lord's id with type 2.
    if (fieldId != 5) {
        const int64_t heroId = ItemHooks::callOr("line-up", &ItemServices::getFieldHeroIdByIndex, int64_t{0}, fieldId);
        if (const auto hero = heroId != 0 ? Global::use<HeroInfoManager>().getHeroDataById(heroId) : nullptr) {
            const int32_t proto = hero->getValueInt32(A::ATTR_PROTOID);
            const auto* row = Proto::findRow<Proto::servant_hero_proto>(proto, "the wearer counts as attack type 0");
            return {heroId, row ? row->attack_type : 0};
        }
    }
    return {lordId(), 2};
}

ItemList EquipInfoChangePanel::candidates(int32_t fieldId, int32_t place, RoleEquipType kind) {
    const EquipKitRole role = kitRole(fieldId);
    // Places count from 1: if the kit starts at slot 21, place 3 is slot 23.
    const int32_t slot = ItemUtil::getStartSlotByField(fieldId, kind) + place - 1;
    ItemList list = ItemUtil::getAllCanEquipItemWithEquiped(role.roleId, slot);
    // Nothing the same role already wears, in this slot or another, is offered again.
    std::erase_if(list, [&](const ItemVoPtr& it) {
        const int32_t s = it->int32Or(K::ITEM_ATTR_SLOT);
        return ItemUtil::getIsEquipedBySlot(s) && ItemUtil::getEquipRoleIdBySlot(s, true) == role.roleId;
    });
    // A negative result from compareSelectEquip puts the first item ahead; equal items keep the
    // order they were collected in.
    std::stable_sort(list.begin(), list.end(),
                     [](const ItemVoPtr& a, const ItemVoPtr& b) { return ItemUtil::compareSelectEquip(*a, *b) < 0; });
    return list;
}

ItemList EquipInfoChangePanel::preview(int32_t place, RoleEquipType kind, int32_t roleType) {
    ItemList out;
    Proto::item_proto::Instance().ListItem([&](const Proto::item_protoItem& r) {
        bool fits = false;
        // Treasures fit whatever the place, souls must match the place, and ordinary equipment
        // must match both the place and the attack type. roleType therefore matters only in the
        // default case.
        switch (kind) {
        case RoleEquipType::TREASURE:
            fits = r.type == TYPE_TREASURE;
            break;
        case RoleEquipType::SOUL:
            fits = r.type == TYPE_SOUL && r.equipslot == place && r.quality != QUALITY_HIDDEN;
            break;
        default:
            fits = r.type == static_cast<int32_t>(ItemType::EQUIP) && r.equipslot == place && r.herotype == roleType &&
                   r.quality != QUALITY_HIDDEN;
            break;
        }
        if (!fits) {
            return;
        }
        // A row whose id does not parse, or for which no item can be made, is passed over, so the
        // sort below meets no null pointers.
        if (auto id = Proto::decimalId(r.id)) {
            if (auto item = tableItem(*id, 0, 0)) {
                out.push_back(std::move(item));
            }
        }
    });
    // Treasures are ranked by star level, the other kinds by quality, lowest first and then by
    // table id. Qualities 3, 1, 3 with ids 20, 30, 10 come out as ids 30, 10, 20.
    const int32_t key = kind == RoleEquipType::TREASURE ? K::ITEM_ATTR_STARLEVEL : K::ITEM_ATTR_QUALITY;
    std::stable_sort(out.begin(), out.end(), [key](const ItemVoPtr& a, const ItemVoPtr& b) {
        const int32_t ka = a->int32Or(key), kb = b->int32Or(key);
        if (ka != kb) {
            return ka < kb;
        }
        return a->int32Or(K::ITEM_ATTR_PROTO) < b->int32Or(K::ITEM_ATTR_PROTO);
    });
    return out;
}

void EquipInfoChangePanel::init() {
    engine::GameObject* root = gameObject();
    m_tipLb = widget::labelAt(root, "tiptipLb");
    m_contentview = root->findChild("contentview");
    m_emptyLb = widget::labelAt(root, "tipLb");
    m_previewLb = widget::labelAt(root, "toppanel/bottom/bottomtitle/previewLb");
    engine::GameObject* cellTmpl = root->findChild("EquipSelectCell");
    widget::show(cellTmpl, false);
    engine::Ref<EquipInfoChangePanel> self(this);
    engine::Ref<engine::GameObject> itemcell = m_itemcellgo;
    m_equipgrid = equip::makeCandidateGrid(root->findChild("contentview/content"), cellTmpl,
                                           [self, itemcell](engine::GameObject* go) {
                                               // The template may already carry the component, so
                                               // one is added only when none is found; a second
                                               // would draw and act on the same nodes.
                                               auto* cell = go->GetComponent<EquipSelectCell>();
                                               if (!cell) {
                                                   cell = go->AddComponent<EquipSelectCell>();
                                               }
                                               cell->p_parent = self;
                                               cell->setItemCellGo(itemcell.get());
                                           });
    // Without the strip node or the item cell m_pregrid stays null, which is why its later uses
    // test it.
    if (engine::GameObject* strip = root->findChild("toppanel/bottom/preview/content"); strip && m_itemcellgo) {
        auto* grid = strip->AddComponent<QVGridList>();
        // The item cell is laid about its middle: each icon stands centred in its place of the
        // strip's view, which hangs from its top-left corner.
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::HORIZONTAL,
                          .cellW = 100,
                          .cellH = 140,
                          .colNum = 7,
                          .rowNum = 1,
                          .startX = PREVIEW_START_X,
                          .startY = PREVIEW_START_Y,
                          .changePageDis = 150,
                          .cellPrefabObj = m_itemcellgo});
        // The handler is added before the grid's init, so that cells created during init are set
        // up too.
        grid->OnCreateCell.add([self](engine::GameObject* go) {
            auto* cell = go->GetComponent<BaseItem>();
            if (!cell) {
                cell = go->AddComponent<BaseItem>();
            }
            // These icons stand for table rows, not for stacks the player holds, so a count would
            // mean nothing.
            cell->is_needShowCount = false;
            widget::onClick(cell, self.get(), &EquipInfoChangePanel::onClickPreCell);
        });
        grid->init();
        grid->setDampenMove(15, 70, 50);
        m_pregrid = grid;
    }
    widget::onClick(root->findChild("toppanel/bottom/leftbtn"), this, [](EquipInfoChangePanel& p) { p.pageBy(-1); });
    widget::onClick(root->findChild("toppanel/bottom/rightbtn"), this, [](EquipInfoChangePanel& p) { p.pageBy(1); });
}

void EquipInfoChangePanel::initCellGo(engine::GameObject* itemcellgo) {
    // Stored first, because init copies the template into both grids. A null template before the
    // first init leaves the panel waiting, and init is not run again once a template has come.
    m_itemcellgo = itemcellgo;
    if (!templateHasCome()) {
        if (!itemcellgo) {
            return;
        }
        init();
    }
    templateCame();
}

void EquipInfoChangePanel::setData(int32_t slot, int32_t fieldId, RoleEquipType euqiptype) {
    // This is the place within the kit, counted from 1, not an item slot; candidates turns it into
    // one. All three values are set before dataCame because the draw reads them.
    p_selectSlot = slot;
    p_selectFieldId = fieldId;
    p_equiptype = euqiptype;
    dataCame();
}

void EquipInfoChangePanel::drawWhenReady() {
    // One panel serves all kinds, so both branches set the tip's visibility and the preview title;
    // otherwise a switch of kind would leave the former texts standing.
    const bool treasure = p_equiptype == RoleEquipType::TREASURE;
    if (treasure) {
        widget::show(m_tipLb ? m_tipLb->gameObject() : nullptr, true);
        widget::setText(m_tipLb.get(), lan("TREASURE_CHANGE_TIP_STR"));
        widget::setText(m_previewLb.get(), lan("TREASURE_PREVIEW_TITLE_STR"));
    } else {
        widget::show(m_tipLb ? m_tipLb->gameObject() : nullptr, false);
        widget::setText(m_previewLb.get(),
                        lan(p_equiptype == RoleEquipType::SOUL ? "SOUL_PREVIEW_TITLE_STR"
                                                               : "ITEM_LANGUAGE_ITEM_SELECT_PREVIEW_TITLE_STR"));
    }
    if (m_equipgrid) {
        // For treasures, whose tip is showing, the view is 40 shorter (360 against 400) and its
        // node sits 40 lower (200 against 240). The two changes belong together.
        m_equipgrid->UpdateComponentSize(840, treasure ? 360 : 400);
    }
    if (m_contentview) {
        m_contentview->transform()->setLocalPosition({-350, treasure ? 200.0f : 240.0f, 0});
    }

    const EquipKitRole role = kitRole(p_selectFieldId);
    // Kept in a member because onClickPreCell uses an item's index in this list as its row in the
    // grid. Changing or sorting one without the other would scroll to the wrong item.
    m_candidates = candidates(p_selectFieldId, p_selectSlot, p_equiptype);
    if (m_equipgrid) {
        m_equipgrid->SetData(toGridData(m_candidates));
    }
    engine::GameObject* emptyGo = m_emptyLb ? m_emptyLb->gameObject() : nullptr;
    widget::show(emptyGo, m_candidates.empty());
    if (m_candidates.empty()) {
        switch (p_equiptype) {
        case RoleEquipType::TREASURE:
            widget::setText(m_emptyLb.get(), lan("TREASURE_CHANGE_EMPTY_TIP_STR"));
            break;
        case RoleEquipType::SOUL:
            widget::setText(m_emptyLb.get(), lan("SOUL_CHANGE_EMPTY_TIP_STR"));
            break;
        default:
            // For ordinary equipment the text names the role's attack type, so an empty list tells
            // the player which sort of item is lacking.
            widget::setText(m_emptyLb.get(), lan("ROLE_LANGUAGE_HAVE_NOT_EQUIP",
                                                 {lan(RoleDefine::ATTACK_TYPE_TEXTS.key(role.roleType))}));
            break;
        }
    }
    if (m_pregrid) {
        // The preview is drawn from the table whether or not there are candidates, so an empty
        // list still shows what could be worn.
        m_pregrid->SetData(toGridData(preview(p_selectSlot, p_equiptype, role.roleType)));
    }
}

// Moves the strip by delta pages from the current one; the two arrow buttons pass -1 and 1.
void EquipInfoChangePanel::pageBy(int32_t delta) {
    if (m_pregrid) {
        m_pregrid->TweentoPage(m_pregrid->CrtPage() + delta, 0.15f, false, 0.1f, 2);
    }
}

// Returns the equip button of a row, not the whole cell. The index counts from 1 while the grid
// counts from 0, so index 1 is cell 0. The result is null for an index below 1 or when the grid
// gives no cell.
engine::GameObject* EquipInfoChangePanel::getHeroWidgetByIndex(int32_t index) const {
    if (!m_equipgrid || index < 1) {
        return nullptr;
    }
    auto* cell = dynamic_cast<EquipSelectCell*>(m_equipgrid->GetCellByIndex(index - 1));
    return cell ? cell->m_equipBtn.get() : nullptr;
}

void EquipInfoChangePanel::onClickPreCell(const ItemVoPtr& item) {
    if (!item) {
        return;
    }
    const int32_t proto = item->int32Or(K::ITEM_ATTR_PROTO);
    // A preview item is made from the table, so it is matched to held items by table id. With
    // several copies the first one wins, which is the best placed in the sorted list.
    const auto it = std::find_if(m_candidates.begin(), m_candidates.end(),
                                 [proto](const ItemVoPtr& c) { return c->int32Or(K::ITEM_ATTR_PROTO) == proto; });
    if (it == m_candidates.end()) {
        // Nothing wearable has this table id, so a window for the item opens instead of a scroll.
        Global::use<PopWindowManager>().open(WndNameDefine::UN_EQUIP_WND_NAME, {proto});
        return;
    }
    const int position = static_cast<int>(it - m_candidates.begin()) + 1;
    if (!m_equipgrid) {
        return;
    }
    // The grid is scrolled before the cell is asked for, since a row out of view may have no cell
    // to blink. The first candidate has position 1 and row 0.
    m_equipgrid->DirectToIndex(position - 1);
    if (auto* cell = dynamic_cast<EquipSelectCell*>(m_equipgrid->GetCellByIndex(position - 1))) {
        cell->PlayChooseAction();
    }
}

void EquipInfoChangePanel::onWearEquip(const ItemVoPtr& itemdata) {
    if (!itemdata) {
        return;
    }
    // This is where the item lies now; each request below adds where it should go.
    const int32_t slot = itemdata->int32Or(K::ITEM_ATTR_SLOT);
    // The item's own type decides, not p_equiptype. A missing type reads as -1 and takes the
    // ordinary equipment path.
    switch (itemdata->int32Or(K::ITEM_ATTR_TYPE, -1)) {
    case TYPE_TREASURE:
        // Treasures need an exact target slot: a start slot of 31 and place 2 give 32.
        EquipHooks::call("treasures", &EquipServices::send_treasure_equip_c2s, slot,
                         ItemUtil::getTreasureStartSlotByField(p_selectFieldId) + p_selectSlot - 1);
        break;
    case TYPE_SOUL:
        // A soul is sent with the line-up position alone; the chosen place is not part of the
        // request.
        EquipHooks::call("dungeon", &EquipServices::send_soul_wear_c2s, slot, p_selectFieldId);
        break;
    default:
        // A position outside 1..5 cannot be worn on; the 8-bit field refuses it rather than wrapping.
        if (p_selectFieldId < 1 || p_selectFieldId > 5) {
            LoggerHelper::ErrorF("EquipInfoChangePanel: no line-up position {}", p_selectFieldId);
            return;
        }
        Global::use<ItemManager>().send_item_equip_c2s(slot, static_cast<uint8_t>(p_selectFieldId));
        break;
    }
}

} // namespace kt
