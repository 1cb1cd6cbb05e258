/*
 * Draws the two halves of an item window: the item's identity and gem-stone holes on the left, and
 * on the right either a scrolling info page or one working page picked by item type and flags.
 * Data and cell templates come in through separate setters, and refresh() builds the widget tree
 * once and then redraws both halves from the stored fields. The info page is a stack of sections,
 * where each fill step builds its lines and reports a height and a running y places the next
 * section. Results of gem-stone and enchant requests are passed on to the page concerned, after
 * which the affected parts are drawn again. Nearly every decision rests on m_protoId and
 * p_selectData, and the latter is null for previews and for a stone shown in its hole.
 */
#include "features/equipment/EquipInfoPanel.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/EquipDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "defs/RoleDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "features/equipment/EnchantStonePanel.h"
#include "features/equipment/EquipCommon.h"
#include "features/equipment/EquipGemStoneCell.h"
#include "features/equipment/NewItemTipsGemStonePanel.h"
#include "features/equipment/NewItemTipsGemStoneStrengthPanel.h"
#include "features/equipment/NewItemTipsSoulPanel.h"
#include "features/equipment/NewItemTipsTreasurePanel.h"
#include "features/hero_window/RoleManager.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemPanelParts.h"
#include "features/items/ItemTables.h"
#include "features/items/ItemTipWidgets.h"
#include "features/player/MainCharManager.h"
#include "tables/RowLookup.h"
#include "tables/soul.h"
#include "ui/effects/UIEffect.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/HtmlUtils.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using namespace itempanel;
using equip::copyAt;
using K = ItemAttrKey;
using T = ItemDefine::ItemType;
using E = EquipDefine;

namespace {

// Returns -1 when the item table has no row for the id. The type getters below then answer false,
// and page choice falls through to the enchant and inlay flags and finally to strengthening.
int32_t protoType(int32_t protoId) {
    const auto* row = Proto::findRow<Proto::item_proto>(int64_t{protoId});
    return row ? row->type : -1;
}

bool isType(int32_t type, std::initializer_list<T> types) {
    for (T t : types) {
        if (type == static_cast<int32_t>(t)) {
            return true;
        }
    }
    return false;
}

} // namespace

// Treasure fragments count as treasures, so they too hide the role type and slot labels and get
// the level section. Souls and gem stones are tested by their single type.
bool EquipInfoPanel::getIsTreasue() const {
    return isType(protoType(m_protoId), {T::TREASURE, T::TREASUREFRAGMENT});
}

bool EquipInfoPanel::getIsSoul() const {
    return protoType(m_protoId) == static_cast<int32_t>(T::SOUL);
}

bool EquipInfoPanel::getIsGemStone() const {
    return protoType(m_protoId) == static_cast<int32_t>(T::GEMSTONE);
}

// Tests the id itself and not its compose target, so an equipment fragment gets no hole row
// although the equipment it makes would.
bool EquipInfoPanel::getIsShowInlay() const {
    return protoType(m_protoId) == static_cast<int32_t>(T::EQUIP);
}

// Attributes, suit, level lines, role type and stars are read through this id, while the name, the
// icon and the source window stay with m_protoId. A fragment thus keeps its own name but describes
// what it composes into.
int32_t EquipInfoPanel::getFinalTarget(int32_t protoId) const {
    // A fragment whose compose row names no target (nor a gold target) shows itself.
    const int32_t target = ItemUtil::getTargetId(protoId);
    return target != 0 ? target : protoId;
}

// Both templates are stored before templateCame() reports them, because init() copies them into
// the item cell and the hole grid and runs just once. They have to be set before the first
// refresh().
void EquipInfoPanel::setItemCellGo(engine::GameObject* itemcellgo, engine::GameObject* gemstonecellgo) {
    m_itemcellgo = itemcellgo;
    m_gemstonecellgo = gemstonecellgo;
    templateCame();
}

// Stores everything a redraw needs and reports it last, so that a draw which follows dataCame()
// sees one consistent set of fields. The flags derived here stay as they are until the next call,
// even if m_protoId changes later.
void EquipInfoPanel::setData(int32_t protoId, const ItemVoPtr& item, bool showinfo, int32_t sourcetype, bool isEnchant,
                             bool isgemstone, const std::shared_ptr<GemStoneVo>& gemstonedata) {
    m_protoId = protoId;
    m_isEnchant = isEnchant;
    m_isequipGemStone = isgemstone;
    p_selectData = item;
    // A missing item normally means a table preview. The exception is a stone opened from its
    // hole: it has no item either, but it must not count as a preview, or the next flag would
    // force the info page and hide its level-up page.
    ispreview = !item && sourcetype != E::MYEQUIP_TIPS_TYPE_FROM_GEMSTONE_INEQUIP;
    m_isfragment = isType(protoType(protoId), {T::EQUIPFRAGMENT, T::TREASUREFRAGMENT, T::ENCHANT_STONE_FRAGMENT});
    m_from_type = sourcetype;
    m_gemstonedata = gemstonedata;
    // The condition covers both tests: (fragment or preview) gives true, anything else takes the
    // caller's wish. A fragment held in the bag with showinfo false therefore still opens on the
    // info page.
    isshowinfo = m_isfragment || ispreview ? true : showinfo;
    dataCame();
}

// The widget lookup waits for the first draw. The left side goes first because it replaces
// m_protoId with the item's own id, and the right side's type tests read that id.
void EquipInfoPanel::refresh() {
    if (!m_isinit) {
        init();
    }
    initLeftInfo();
    initRightInfo();
}

// Looks up the widgets, creates the sub-panels and wires the buttons. A child that isn't found
// leaves a null reference, which is why later code tests nodes or goes through the widget helpers.
// Running it twice would add a second item cell and a second grid handler, hence the m_isinit
// guard in refresh().
void EquipInfoPanel::init() {
    engine::GameObject* root = gameObject();
    engine::GameObject* left = root->findChild("Left");
    m_roletypenode = left ? left->findChild("roletypenode") : nullptr;
    m_roletypeSp = widget::spriteAt(m_roletypenode.get(), "roletypesp");
    m_roletypeLb = widget::labelAt(m_roletypenode.get(), "roletypeLb");
    m_equipposLb = widget::labelAt(left, "equipposLb");
    m_suitform = left ? left->findChild("suitform") : nullptr;
    m_suitBtn = m_suitform ? m_suitform->findChild("suitBtn") : nullptr;
    m_suittagsp = m_suitform ? m_suitform->findChild("suittasp") : nullptr;
    m_nameLb = widget::labelAt(left, "nameLb");
    m_starnode = left ? left->findChild("starnode") : nullptr;
    m_itempos = left ? left->findChild("itempos") : nullptr;
    m_itemeffectpos = m_itempos ? m_itempos->findChild("itemeffectpos") : nullptr;
    m_hunnode = left ? left->findChild("hunnode/huninfo") : nullptr;
    m_hunTitleLb = widget::labelAt(m_hunnode.get(), "titleLb");

    m_infonode = root->findChild("Right/info");
    m_infocontent = m_infonode ? m_infonode->findChild("contentview/content/infonode") : nullptr;
    if (m_infocontent) {
        m_attrbg = m_infocontent->findChild("attrbg");
        m_enchantbg = m_infocontent->findChild("enchantbg");
        m_suitbg = m_infocontent->findChild("suitbg");
        m_gemstonebg = m_infocontent->findChild("gemstone");
        m_fuwenbg = m_infocontent->findChild("fuwenbg");
        m_levelbg = m_infocontent->findChild("levelbg");
        m_otherbg = m_infocontent->findChild("otherbg");
    }
    m_removeBtn = m_infonode ? m_infonode->findChild("removeBtn") : nullptr;
    m_fromBtn = m_infonode ? m_infonode->findChild("fromBtn") : nullptr;
    m_strengthnode = root->findChild("Right/strength");
    m_enchantnode = root->findChild("Right/enchatStone");
    m_gemstonenode = root->findChild("Right/gemstone");
    m_gemstonelevelupnode = root->findChild("Right/gemstonelevelup");
    m_treasurenode = root->findChild("Right/gemstrength");
    m_soulnode = root->findChild("Right/soulstrength");

    if (m_starnode) {
        auto* star = m_starnode->GetOrAddComponent<BaseStar>();
        star->p_positiontype = BaseStar::p_positioncenter;
        star->p_startPosX = 0;
        star->p_sartWidth = 27;
        m_star = star;
    }
    // The big icon is a copy of the shared cell template with count, name and click action turned
    // off, since the panel has its own name label. Without a template there is no icon, and the
    // m_itemcell tests further down cover that.
    if (m_itemcellgo && m_itempos) {
        engine::GameObject* cell = copyAt(m_itemcellgo.get(), m_itempos.get(), 0, 0);
        auto* item = cell->AddComponent<BaseItem>();
        item->is_needShowCount = false;
        item->is_needShowName = false;
        item->is_needAction = false;
        m_itemcell = item;
    }
    // The holes lie in one horizontal row that can't be dragged. Cells are made from the gem-stone
    // template handed to setItemCellGo().
    if (engine::GameObject* content = m_hunnode ? m_hunnode->findChild("contentview/content") : nullptr) {
        auto* g = content->GetOrAddComponent<QVGridList>();
        setUpGrid(*g, {.direction = QVGridList::ScrollDirection::HORIZONTAL,
                       .cellW = 82,
                       .cellH = 100,
                       .colNum = 1,
                       .rowNum = 1,
                       .startX = 42,
                       .startY = -46,
                       .changePageDis = 100,
                       .totaladd = true,
                       .canDrag = false,
                       .cellPrefabObj = m_gemstonecellgo});
        engine::Ref<EquipInfoPanel> self(this);
        // Connected before g->init() so that every cell the grid creates from then on is prepared.
        // The handler looks for an existing hole component first, so a cell that already has one
        // doesn't get a second.
        m_subs += g->OnCreateCell.connect(*this, [self](engine::GameObject* cell) {
            if (self && cell) {
                auto* hole = cell->GetComponent<EquipGemStoneCell>();
                if (!hole) {
                    hole = cell->AddComponent<EquipGemStoneCell>();
                }
                // Another player's holes are shown without their actions.
                hole->SetItemcellGo(self->m_itemcellgo.get(), false,
                                    self->m_from_type != E::MYEQUIP_TIPS_TYPE_FROM_OTHERROLE);
            }
        });
        g->init();
        m_hungrid = g;
    }
    // This grid gets no cell prefab: its content is the fixed stack of sections. Their total
    // height changes with the item, so initInfo() sets the content size after each layout.
    if (engine::GameObject* content = m_infonode ? m_infonode->findChild("contentview/content") : nullptr) {
        auto* g = content->GetOrAddComponent<QVGridList>();
        setUpGrid(*g, {.direction = QVGridList::ScrollDirection::VERTICAL,
                       .colNum = 1,
                       .rowNum = 1,
                       .startX = 572,
                       .startY = -214,
                       .changePageDis = 100,
                       .irregularity = true});
        g->init();
        m_infogrid = g;
    }
    m_strength.build(root, m_strengthnode.get());
    if (m_gemstonelevelupnode) {
        auto* p = m_gemstonelevelupnode->GetOrAddComponent<NewItemTipsGemStoneStrengthPanel>();
        p->setItemCellGo(m_itemcellgo.get());
        m_gemstonelevelupPanel = p;
    }
    if (m_enchantnode) {
        m_enchantPanel = m_enchantnode->GetOrAddComponent<EnchantStonePanel>();
        m_enchantPanel->setItemCellGo(m_itemcellgo.get());
    }
    // Unlike its neighbours this panel gets no templates here; initRightInfo() hands them over
    // with setCellGo() just before the data.
    if (m_gemstonenode) {
        m_gemstonePanel = m_gemstonenode->GetOrAddComponent<NewItemTipsGemStonePanel>();
    }
    if (m_treasurenode) {
        m_treasurePanel = m_treasurenode->GetOrAddComponent<NewItemTipsTreasurePanel>();
        m_treasurePanel->setItemCellGo(m_itemcellgo.get());
    }
    if (m_soulnode) {
        m_soulPanel = m_soulnode->GetOrAddComponent<NewItemTipsSoulPanel>();
    }

    // Titles that never change are set once here. The section for the soul's experience is left
    // out because fillTextSection() writes its title on each draw.
    auto title = [](engine::GameObject* bg, const char* key) {
        widget::setText(widget::labelAt(bg, "titleLb"), UIUtils::lanStr(key));
    };
    title(m_attrbg.get(), "ITEM_LANGUAGE_EQUIP_CURRENT_ATTR_STR");
    title(m_enchantbg.get(), "ENCHANT_STONE_ATTR_TITLE");
    title(m_gemstonebg.get(), "EQUIP_GEMSTONE_ATTR_TITLE_STR");
    title(m_suitbg.get(), "ITEM_LANGUAGE_EQUIP_SUIT_ATTR_STR");
    title(m_fuwenbg.get(), "ITEM_LANGUAGE_EQUIP_FUWEN_STR");
    title(m_levelbg.get(), "TREASURE_INFO_UNLOCK_TITLE_STR_STR");
    widget::setText(widget::labelAt(m_removeBtn.get(), "btnLb"), UIUtils::lanStr("ITEM_LANGUAGE_EQUIP_UNEQUIP_STR"));
    widget::setText(widget::labelAt(m_fromBtn.get(), "btnLb"), UIUtils::lanStr("EQUIP_LANGUAGE_FRAGMENTFROM_STR"));
    widget::setText(widget::labelAt(m_suitBtn.get(), "btnLb"), UIUtils::lanStr("ITEM_LANGUAGE_EQUIP_SUIT_STR"));
    widget::setText(m_hunTitleLb.get(), UIUtils::lanStr("BAOSHI_TITLE_STR"));

    widget::onClick(m_removeBtn.get(), this, &EquipInfoPanel::onClickRemove);
    widget::onClick(m_fromBtn.get(), this, &EquipInfoPanel::onClickFrom);
    widget::onClick(m_suitBtn.get(), this, &EquipInfoPanel::onClickSuit);
    // Set last, once the widgets exist: resetDepth() does nothing until then and refresh() stops
    // calling init().
    m_isinit = true;
}

// Keeps the clipped areas in order above the window: with depth 10 the hole row gets 10, the
// right-hand scroll views 11 and the top panel 12. Before init() the call is dropped, not
// remembered, so the caller has to repeat it after the first draw.
void EquipInfoPanel::resetDepth(int32_t depth) {
    if (!m_isinit) {
        return;
    }
    engine::GameObject* root = gameObject();
    widget::setPanelDepth(root, "Left/hunnode/huninfo/contentview", depth);
    widget::setPanelDepth(root, "Right/info/contentview", depth + 1);
    widget::setPanelDepth(root, "Right/soulstrength/cosform/contentview", depth + 1);
    widget::setPanelDepth(root, "Right/gemstone/contentview", depth + 1);
    widget::setPanelDepth(root, "toppanel", depth + 2);
}

// ---- left side

void EquipInfoPanel::initLeftInfo() {
    // The item's own record wins over the id given to setData(). After a stone has been upgraded
    // in the bag, the redraw picks up the new id this way.
    if (p_selectData) {
        m_protoId = p_selectData->int32Or(K::ITEM_ATTR_PROTO);
        if (m_itemcell) {
            m_itemcell->SetData(p_selectData);
        }
    } else if (m_itemcell) {
        // Without an item the icon is fed a record built from the table alone. The same is done
        // for the level-up page in initRightInfo().
        auto vo = std::make_shared<ItemVo>();
        if (vo->initDataByProtoId(m_protoId, 0, 0)) {
            m_itemcell->SetData(vo);
        }
    }
    // The suit button and tag follow the compose target, so a fragment of a suit piece offers the
    // suit window as well. The name and its quality colour below come from the fragment's own row.
    const int32_t target = getFinalTarget(m_protoId);
    const bool suit = ItemUtil::getIsSuit(target);
    widget::show(m_suitBtn.get(), suit);
    widget::show(m_suittagsp.get(), suit);
    if (const auto* row = Proto::findRow<Proto::item_proto>(int64_t{m_protoId})) {
        widget::setText(m_nameLb.get(), row->name);
        ItemUtil::setEquipQualityCorol(m_nameLb.get(), row->quality);
    }
    initEquipAttr();
    initHunInfo();
}

// Role type and wearing slot mean nothing for treasures, souls and gem stones, so their labels are
// hidden. Visibility is settled before the row test, so an id without a row still gets the right
// labels hidden.
void EquipInfoPanel::initEquipAttr() {
    const auto* row = Proto::findRow<Proto::item_proto>(int64_t{getFinalTarget(m_protoId)});
    const bool hide = getIsTreasue() || getIsSoul() || getIsGemStone();
    widget::show(m_roletypenode.get(), !hide);
    widget::show(m_equipposLb.get(), !hide);
    if (!row) {
        return;
    }
    if (!hide) {
        fillAttackType(m_roletypeLb.get(), m_roletypeSp.get(), row->herotype);
        widget::setText(m_equipposLb.get(), UIUtils::lanStr(RoleDefine::EQUIPSLOT_TEXTS.key(row->equipslot)));
    }
    if (m_star) {
        m_star->setStarNum(row->starlevel);
    }
}

void EquipInfoPanel::initHunInfo() {
    const bool holes = getIsShowInlay();
    widget::show(m_hunnode.get(), holes);
    if (!holes || !p_selectData || !m_hungrid) {
        return;
    }
    // The grid takes shared pointers, so each hole is copied into an object of its own. The list
    // is rebuilt from the item on every call, which is how a punched, filled or emptied hole shows
    // up.
    GridDataList list;
    for (const GemStoneVo& hole : ItemUtil::getEquipGemStone(p_selectData)) {
        list.emplace_back(std::make_shared<GemStoneVo>(hole));
    }
    m_hungrid->SetData(std::move(list));
}

// ---- right side

void EquipInfoPanel::initRightInfo() {
    widget::show(m_infonode.get(), isshowinfo);
    if (isshowinfo) {
        initInfo();
    }
    // Previews and fragments get no working page, since there is no real piece to work on. Setting
    // up the strengthening part is the last resort, and it is also reached with the info page on,
    // because every earlier branch asks for !isshowinfo.
    if (p_selectData && !ispreview && !m_isfragment) {
        if (getIsTreasue() && !isshowinfo) {
            if (m_treasurePanel) {
                m_treasurePanel->setData(p_selectData);
            }
        } else if (getIsSoul() && !isshowinfo) {
            if (m_soulPanel) {
                m_soulPanel->setData(p_selectData);
            }
        } else if (getIsGemStone() && !isshowinfo) {
            if (m_gemstonelevelupPanel) {
                m_gemstonelevelupPanel->setData(p_selectData, m_gemstonedata);
            }
        } else if (m_isEnchant && !isshowinfo) {
            if (m_enchantPanel) {
                m_enchantPanel->setData(p_selectData);
            }
        } else if (m_isequipGemStone && !isshowinfo) {
            if (m_gemstonePanel) {
                // The templates must come before the data, as this panel wasn't given them in
                // init().
                m_gemstonePanel->setCellGo(m_gemstonecellgo.get(), m_itemcellgo.get());
                m_gemstonePanel->setData(p_selectData);
            }
        } else {
            m_strength.initStrengthUI();
        }
    } else if (!p_selectData && m_from_type == E::MYEQUIP_TIPS_TYPE_FROM_GEMSTONE_INEQUIP && getIsGemStone() &&
               !isshowinfo && m_gemstonelevelupPanel) {
        // A stone set in a hole has no bag record of its own: the level-up panel gets a table-only one.
        auto vo = std::make_shared<ItemVo>();
        // The level-up page gets the record only if the table knows the id. m_gemstonedata goes
        // along to tell which hole of which equipment holds the stone.
        if (vo->initDataByProtoId(m_protoId, 0, 0)) {
            m_gemstonelevelupPanel->setData(vo, m_gemstonedata);
        }
    }
    showRightNode();
}

// At most one working page is shown. Item type beats the flags: a gem stone opened with
// m_isEnchant set still gets the level-up page. With the info page on, the final test hides all
// six.
void EquipInfoPanel::showRightNode() {
    engine::GameObject* chosen = nullptr;
    if (getIsTreasue()) {
        chosen = m_treasurenode.get();
    } else if (getIsSoul()) {
        chosen = m_soulnode.get();
    } else if (getIsGemStone()) {
        chosen = m_gemstonelevelupnode.get();
    } else if (m_isEnchant) {
        chosen = m_enchantnode.get();
    } else if (m_isequipGemStone) {
        chosen = m_gemstonenode.get();
    } else {
        chosen = m_strengthnode.get();
    }
    for (engine::GameObject* node : {m_strengthnode.get(), m_enchantnode.get(), m_gemstonenode.get(),
                                     m_gemstonelevelupnode.get(), m_treasurenode.get(), m_soulnode.get()}) {
        widget::show(node, node == chosen && !isshowinfo);
    }
}

// Puts a section at the running y and moves that y on by the height used. For gem stones the body
// is at least 60: one effect line of 36 counts as 60, two lines as 72. Other sections add BGHEIGHT
// and are held to MINBGHEIGHT. A missing section leaves m_posY alone, so it makes no gap.
void EquipInfoPanel::placeSection(engine::GameObject* bg, int32_t contentHeight, bool gemStone) {
    if (!bg) {
        return;
    }
    const engine::Vector3 p = bg->transform()->localPosition();
    bg->transform()->setLocalPosition({p.x, static_cast<float>(m_posY), p.z});
    const int32_t body = gemStone ? std::max(contentHeight, 60) : std::max(contentHeight + BGHEIGHT, MINBGHEIGHT);
    m_posY += TITLEHEIGHT - body;
}

// Lays out the sections from top to bottom in call order. Each fill runs before its section is
// placed, because its height decides where the next one starts. Sections that don't apply hide
// themselves and are skipped without taking up space.
void EquipInfoPanel::initInfo() {
    // The attribute section is both the anchor and the first one placed, and it goes back to the y
    // just read. Repeated draws therefore start from the same place and don't creep downwards.
    const float top = yOf(m_attrbg.get());
    m_posY = static_cast<int32_t>(top);
    placeSection(m_attrbg.get(), fillAttrSection(), false);
    // The gem-stone fill reports 0 for nothing to show, hence > 0. The other optional fills report
    // -1 when hidden, so for them a height of 0 still places the section.
    if (const int32_t h = fillGemStoneSection(); h > 0) {
        placeSection(m_gemstonebg.get(), h, true);
    }
    if (const int32_t h = fillEnchantSection(); h >= 0) {
        placeSection(m_enchantbg.get(), h, false);
    }
    if (const int32_t h = fillLevelSection(); h >= 0) {
        placeSection(m_levelbg.get(), h, false);
    }
    if (const int32_t h = fillSuitSection(); h >= 0) {
        placeSection(m_suitbg.get(), h, false);
    }
    const bool soul = getIsSoul();
    widget::show(m_otherbg.get(), soul);
    if (soul) {
        // A held soul's experience is worked out from its record, a preview's from the base row of
        // the soul table. With no row the text shows 0.
        int32_t exp = 0;
        if (p_selectData) {
            exp = ItemUtil::getSoulAddExp(*p_selectData);
        } else if (const auto* row = Proto::findRow<Proto::soul_base_proto>(m_protoId, "the soul adds 0 experience")) {
            exp = row->base_exp;
        }
        placeSection(m_otherbg.get(),
                     fillTextSection(m_otherbg.get(), "SOUL_INFO_ADD_EXP_TITLE_STR",
                                     UIUtils::lanStr("SOUL_INFO_ADD_EXP_DES_STR", {std::to_string(exp)})),
                     false);
    }
    const bool runes = !(getIsTreasue() || soul || getIsGemStone());
    widget::show(m_fuwenbg.get(), runes);
    if (runes) {
        placeSection(m_fuwenbg.get(),
                     fillTextSection(m_fuwenbg.get(), "ITEM_LANGUAGE_EQUIP_FUWEN_STR",
                                     UIUtils::lanStr("EMBATTLE_LANGUAGE_ISUNOPEN")),
                     false);
    }
    // The scroll height is the distance the running y has travelled plus a margin of 30: from -20
    // down to -420 gives 400 + 30 = 430.
    setContentSize(m_infogrid.get(), 352, static_cast<int32_t>(std::abs(static_cast<float>(m_posY) - top)) + 30);
    initInfoBtn();
}

int32_t EquipInfoPanel::fillAttrSection() {
    engine::GameObject* bg = m_attrbg.get();
    if (!bg) {
        return 0;
    }
    widget::show(bg, true);
    engine::GameObject* node = bg->findChild("attrnode");
    engine::GameObject* tmpl = bg->findChild("attrLb");
    widget::show(tmpl, false);
    clearChildren(node);
    // Table values are used whenever there is no real record. The null test is needed beside
    // ispreview, because a stone shown in its hole has no item yet isn't a preview, and it must
    // come before the call on p_selectData.
    const bool base = ispreview || m_isfragment || !p_selectData || p_selectData->getIsProtoData();
    const AttrList attrs =
        base ? ItemUtil::getBaseAttrKV(getFinalTarget(m_protoId)) : ItemUtil::getFinalAttrKV(*p_selectData);
    // Lines are 30 apart, so three attributes stand at 0, -30 and -60 and the height returned is
    // 90. The counter moves on even if a line couldn't be copied, which keeps height and positions
    // in step with the list.
    int32_t i = 0;
    for (const auto& [type, value] : attrs) {
        if (engine::GameObject* line = copyAt(tmpl, node, 0, -30.0f * static_cast<float>(i))) {
            if (auto* lb = line->GetComponent<engine::ui::UILabel>()) {
                lb->setText(HtmlUtils::getWidgetColorText(ItemUtil::getAttrEffectStr(type, value),
                                                          ColorDefine::NORMALDESCOLOR));
            }
        }
        ++i;
    }
    return 30 * i;
}

int32_t EquipInfoPanel::fillGemStoneSection() {
    engine::GameObject* bg = m_gemstonebg.get();
    // Effect cells are tracked in m_effectcells and destroyed before anything else, so the old
    // ones also go when the new item has no effects and the function returns early.
    for (auto& c : m_effectcells) {
        if (c) {
            engine::Object::DestroyImmediate(c.get());
        }
    }
    m_effectcells.clear();
    // showsRealItem() has to imply a non-null p_selectData, because the second test dereferences
    // it. Table-only records have no stones set and show no effects.
    const bool real = showsRealItem() && !p_selectData->getIsProtoData();
    const auto effects = real ? ItemUtil::getEquipGemStoneEffect(*p_selectData)
                              : std::vector<std::pair<int32_t, std::pair<int32_t, int32_t>>>{};
    widget::show(bg, !effects.empty());
    if (effects.empty() || !bg) {
        return 0;
    }
    engine::GameObject* tmpl = bg->findChild("effectcell");
    engine::GameObject* node = bg->findChild("gemstoneposnode");
    widget::show(tmpl, false);
    int32_t i = 0;
    for (const auto& [type, v] : effects) {
        if (engine::GameObject* cell = copyAt(tmpl, node, 0, -36.0f * static_cast<float>(i))) {
            cell->GetOrAddComponent<EquipGemStoneEffectCell>()->SetData(type, v.first, v.second);
            m_effectcells.emplace_back(cell);
        }
        ++i;
    }
    return 36 * i;
}

// All enchant effects share one label, so the height can't be counted in lines. It is measured
// from the label after the text is set. A missing or empty text hides the section and returns -1.
int32_t EquipInfoPanel::fillEnchantSection() {
    engine::GameObject* bg = m_enchantbg.get();
    const std::optional<std::string> text = ItemUtil::getEnchantStoneEffectStr(p_selectData.get());
    const bool shown = text && !text->empty() && bg;
    widget::show(bg, shown);
    if (!shown) {
        return -1;
    }
    engine::GameObject* node = bg->findChild("enchantnode");
    engine::GameObject* tmpl = bg->findChild("enchantAttrLb");
    widget::show(tmpl, false);
    clearChildren(node);
    engine::GameObject* line = copyAt(tmpl, node, 0, 0);
    auto* lb = line ? line->GetComponent<engine::ui::UILabel>() : nullptr;
    widget::setText(lb, HtmlUtils::getWidgetColorText(*text, ColorDefine::HIGHGREEN_HTML));
    return heightOf(lb);
}

// Lists what each treasure level unlocks, one block per level. A block starts below all attribute
// lines before it: if the first level has two attributes and the next has one, the blocks stand at
// 0 and -60 and the height is 90.
int32_t EquipInfoPanel::fillLevelSection() {
    engine::GameObject* bg = m_levelbg.get();
    const bool shown = getIsTreasue() && bg;
    widget::show(bg, shown);
    if (!shown) {
        return -1;
    }
    engine::GameObject* node = bg->findChild("levelnode");
    engine::GameObject* tmpl = bg->findChild("levelcellnode");
    widget::show(tmpl, false);
    clearChildren(node);
    // A preview counts as level 0, so every level above 0 is drawn in the colour for not yet
    // reached.
    const int32_t current = showsRealItem() ? p_selectData->int32Or(K::ITEM_ATTR_ENHANCE) : 0;
    int32_t lines = 0;
    for (const auto& [level, attrs] : ItemUtil::getTreasureAllLevelUnLockAttrs(getFinalTarget(m_protoId))) {
        engine::GameObject* row = copyAt(tmpl, node, 0, -30.0f * static_cast<float>(lines));
        std::string effects;
        for (const auto& [type, value] : attrs) {
            effects += (effects.empty() ? "" : "\n") + ItemUtil::getAttrEffectStr(type, value);
        }
        lines += static_cast<int32_t>(attrs.size());
        const engine::Color colour =
            current < level ? ColorDefine::NORMALDESCOLORVEC : ColorDefine::FinishConditionColor;
        for (auto [path, text] : {std::pair<const char*, std::string>{
                                      "levelLb", UIUtils::lanStr("Common_LevelSymbol_Str", {std::to_string(level)})},
                                  std::pair<const char*, std::string>{"effectLb", effects}}) {
            if (auto* lb = widget::labelAt(row, path)) {
                lb->setText(text);
                lb->setColor(colour);
            }
        }
    }
    return 30 * lines;
}

int32_t EquipInfoPanel::fillSuitSection() {
    engine::GameObject* bg = m_suitbg.get();
    const bool shown = ItemUtil::getIsSuit(m_protoId) && bg;
    widget::show(bg, shown);
    if (!shown) {
        return -1;
    }
    // Counts the suit pieces on the wearer so that buildSuitLines() knows how many are worn. It
    // stays 0 for previews and for the player's own pieces that aren't worn. Another player's item
    // skips the worn test and is counted on that player's side through own = false.
    int32_t worn = 0;
    if (showsRealItem()) {
        const int32_t slot = p_selectData->int32Or(K::ITEM_ATTR_SLOT);
        const bool own = m_from_type != E::MYEQUIP_TIPS_TYPE_FROM_OTHERROLE;
        if (ItemUtil::getIsEquipedBySlot(slot) || !own) {
            worn = ItemUtil::getRoleSuitNumByProtoId(ItemUtil::getEquipRoleIdBySlot(slot, own),
                                                     p_selectData->int32Or(K::ITEM_ATTR_PROTO), own);
        }
    }
    engine::GameObject* tmpl = bg->findChild("suitlbnode");
    widget::show(tmpl, false);
    return buildSuitLines(bg->findChild("suitposnode"), tmpl, getFinalTarget(m_protoId), worn);
}

int32_t EquipInfoPanel::fillTextSection(engine::GameObject* bg, const std::string& title, const std::string& text) {
    widget::setText(widget::labelAt(bg, "titleLb"), UIUtils::lanStr(title));
    auto* lb = widget::labelAt(bg, "desLb");
    widget::setText(lb, text);
    return heightOf(lb);
}

// Chooses the buttons by where the window was opened. A stone in its hole can only be removed. A
// worn item can be removed and, unless it is a treasure, soul or gem stone, also offers its
// sources. From anywhere else there is just the source button.
void EquipInfoPanel::initInfoBtn() {
    const bool other = getIsTreasue() || getIsSoul() || getIsGemStone();
    bool remove = false;
    bool from = true;
    if (m_from_type == E::MYEQUIP_TIPS_TYPE_FROM_GEMSTONE_INEQUIP) {
        remove = true;
        from = false;
    } else if (m_from_type == E::MYEQUIP_TIPS_TYPE_FROM_ROLE) {
        remove = true;
        from = !other;
        // With both buttons visible they share one line: remove moves to x 370 at the source
        // button's height, and the source button to x 140. When remove stands alone its position
        // isn't touched.
        if (from) {
            setX(m_removeBtn.get(), 370.0f);
            setY(m_removeBtn.get(), yOf(m_fromBtn.get()));
            setX(m_fromBtn.get(), 140.0f);
        }
    } else {
        remove = false;
    }
    widget::show(m_removeBtn.get(), remove);
    widget::show(m_fromBtn.get(), from);
}

// ---- buttons

void EquipInfoPanel::onClickRemove() {
    if (getIsGemStone()) {
        // Only a stone shown in its hole can be taken out.
        if (m_gemstonedata && m_gemstonedata->p_owenitemdata &&
            m_from_type == E::MYEQUIP_TIPS_TYPE_FROM_GEMSTONE_INEQUIP) {
            EquipHooks::call("gem stones", &EquipServices::sendGemStoneRemove,
                             m_gemstonedata->p_owenitemdata->int32Or(K::ITEM_ATTR_SLOT), m_gemstonedata->p_index);
        }
        return;
    }
    if (!p_selectData) {
        return;
    }
    const int32_t slot = p_selectData->int32Or(K::ITEM_ATTR_SLOT);
    const int32_t field = RoleManager::getFieldNumByslot(slot);
    if (getIsTreasue()) {
        EquipHooks::call("treasures", &EquipServices::send_treasure_equip_c2s, slot, slot);
    } else if (getIsSoul()) {
        EquipHooks::call("souls", &EquipServices::send_soul_wear_c2s, slot, field);
    } else {
        // The line-up position is narrowed to eight bits for this request, so it has to lie within
        // 0 to 255.
        Global::use<ItemManager>().send_item_equip_c2s(slot, static_cast<uint8_t>(field));
    }
}

void EquipInfoPanel::onClickFrom() {
    Global::use<PopWindowManager>().open(WndNameDefine::TASK_OBATIN_WND_NAME, {m_protoId, true, false});
}

// Passes the compose target, so a fragment opens the suit of its finished piece. Slot 0 is sent
// when no item is held.
void EquipInfoPanel::onClickSuit() {
    const int32_t target = getFinalTarget(m_protoId);
    if (ItemUtil::getIsSuit(target)) {
        Global::use<PopWindowManager>().open(
            WndNameDefine::ITEM_SUIT_WND,
            {target, p_selectData ? p_selectData->int32Or(K::ITEM_ATTR_SLOT) : int32_t{0}});
    }
}

// ---- results of the gem-stone and enchant requests

void EquipInfoPanel::playItemEffect(bool second) {
    engine::GameObject* at = second ? m_itemeffectpos.get() : m_itempos.get();
    if (auto* fx = at ? at->GetComponent<UIEffect>() : nullptr) {
        fx->play();
    }
}

void EquipInfoPanel::onUpdateEnchantInfo(int32_t stoneProto, int32_t slot, bool isAdd) {
    if (!p_selectData) {
        return;
    }
    if (m_enchantPanel) {
        m_enchantPanel->onUpdateEnchantInfo(stoneProto, slot, isAdd);
    }
    if (m_itemcell) {
        m_itemcell->SetData(p_selectData);
    }
}

// The effect starts at once, while the new hole and the tip wait until it has run for
// m_uieffectduratime. Panel and item are tested again at that point, since the window may have
// closed or been given other data in the meantime.
void EquipInfoPanel::onPunchSuccess(int32_t slot, int32_t hole) {
    playItemEffect(false);
    engine::Ref<EquipInfoPanel> self(this);
    DelayCall(m_uieffectduratime, [self, slot, hole] {
        if (!self || !self->p_selectData) {
            return;
        }
        if (self->m_gemstonePanel) {
            self->m_gemstonePanel->onPunchSuccess(slot, hole);
        }
        self->initHunInfo();
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("GEMSTONE_PUNCH_SUCCESS_TIP"));
    });
}

// Same delay as for success, but the tip appears even when the item is gone; just the passing on
// to the gem-stone page needs one.
void EquipInfoPanel::onPunchFail() {
    playItemEffect(false);
    engine::Ref<EquipInfoPanel> self(this);
    DelayCall(m_uieffectduratime, [self] {
        if (!self) {
            return;
        }
        if (self->p_selectData && self->m_gemstonePanel) {
            self->m_gemstonePanel->onPunchFail();
        }
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("GEM_STONE_PUNCH_FAIL_TIP"));
    });
}

void EquipInfoPanel::onGemStoneInlaySuccess(int32_t slot, int32_t hole) {
    if (!p_selectData) {
        return;
    }
    if (m_gemstonePanel) {
        m_gemstonePanel->onGemStoneInlaySuccess(slot, hole);
    }
    // The cell is looked up by hole number and told before initHunInfo() hands the grid new data.
    // The cast yields null for a missing cell or one of another kind, and then only the redraw
    // happens.
    if (auto* cell =
            m_hungrid ? dynamic_cast<EquipGemStoneCell*>(m_hungrid->GetCellById(GridDataId(int64_t{hole}))) : nullptr) {
        cell->onGemStoneInlaySuccess();
    }
    initHunInfo();
}

void EquipInfoPanel::onGemStoneRemoveSuccess(int32_t slot, int32_t hole) {
    if (!p_selectData) {
        return;
    }
    if (m_gemstonePanel) {
        m_gemstonePanel->onGemStoneRemoveSuccess(slot, hole);
    }
    initHunInfo();
}

void EquipInfoPanel::onItemBuySuccess(int32_t count) {
    if (p_selectData && m_gemstonePanel) {
        m_gemstonePanel->onItemBuySuccess(count);
    }
}

// Runs when the level-up page reports its fly animation done. Both halves are redrawn first so
// that the closing effect plays over the upgraded stone.
void EquipInfoPanel::onComposeFlyEnd() {
    initLeftInfo();
    initRightInfo();
    playItemEffect(true);
}

// Results are matched by the item's unique id and not by its table id, so another stone of the
// same kind doesn't trigger the animation. The redraw is left to the callback, which checks that
// the panel still exists.
void EquipInfoPanel::onGemStoneComposeInBagSuccess(int64_t itemid) {
    if (!p_selectData || p_selectData->int64Or(K::ITEM_ATTR_ID) != itemid || !m_gemstonelevelupPanel) {
        return;
    }
    engine::Ref<EquipInfoPanel> self(this);
    m_gemstonelevelupPanel->onGemStoneComposeInBagSuccess(m_itempos.get(), [self] {
        if (self) {
            self->onComposeFlyEnd();
        }
    });
}

// Handles a stone upgraded inside equipment, depending on which page is open. The level-up page
// reacts only if the slot belongs to the shown item or to the equipment owning the shown stone.
// The inlay page just refreshes itself and the hole row. With neither open, nothing is done.
void EquipInfoPanel::onGemStoneComposeInEquipSuccess(int32_t slot, int32_t hole) {
    if (m_gemstonelevelupnode && m_gemstonelevelupnode->activeSelf()) {
        bool mine = p_selectData && p_selectData->int32Or(K::ITEM_ATTR_SLOT) == slot;
        if (!mine && m_gemstonedata && m_gemstonedata->p_owenitemdata &&
            m_gemstonedata->p_owenitemdata->int32Or(K::ITEM_ATTR_SLOT) == slot) {
            mine = true;
            // The stone in the hole now has another table id, so it is read again from the owning
            // equipment. With no p_selectData to supply the id, the redraw at the end of the
            // animation relies on this value.
            m_protoId =
                ItemUtil::getEquipGemStoneProtoIdByIndex(*m_gemstonedata->p_owenitemdata, m_gemstonedata->p_index);
        }
        if (mine && m_gemstonelevelupPanel) {
            engine::Ref<EquipInfoPanel> self(this);
            m_gemstonelevelupPanel->onGemStoneComposeInEquipSuccess(slot, hole, m_itempos.get(), [self] {
                if (self) {
                    self->onComposeFlyEnd();
                }
            });
        }
        return;
    }
    if (m_gemstonenode && m_gemstonenode->activeSelf()) {
        if (m_gemstonePanel) {
            m_gemstonePanel->onItemUpdate();
        }
        initHunInfo();
    }
}

// This result carries a table id and a count but no slot, so it is matched by kind: either the
// shown item or the stone now in the shown hole must have that id.
void EquipInfoPanel::onGemStoneAutoComposeSuccess(int32_t protoId, int32_t count) {
    const bool shown = p_selectData && p_selectData->int32Or(K::ITEM_ATTR_PROTO) == protoId;
    const bool inHole =
        m_gemstonedata && m_gemstonedata->p_owenitemdata &&
        ItemUtil::getEquipGemStoneProtoIdByIndex(*m_gemstonedata->p_owenitemdata, m_gemstonedata->p_index) == protoId;
    if ((shown || inHole) && m_gemstonelevelupPanel) {
        m_gemstonelevelupPanel->onGemStoneAutoComposeSuccess(protoId, count);
    }
}

// m_strength is a member held by value, so its per-frame work is driven from here.
void EquipInfoPanel::Update() {
    m_strength.update();
}

// The strengthening part is stopped along with the panel, after the base class has done its own
// teardown.
void EquipInfoPanel::_OnDestroy() {
    KetravoBehaviour::_OnDestroy();
    m_strength.stop();
}

} // namespace kt
