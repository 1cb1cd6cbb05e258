/*
 * Supplies the free functions and the widget lookup with which item detail panels fill their
 * labels, stack generated lines and offer a sale. ItemPanelWidgets::findWidgets runs first: it
 * resolves the layout's paths into refs and hides the line templates that buildAttrLines and
 * buildSuitLines later copy. The builders empty their form, fill it again and return a count or a
 * height, from which the content size can be worked out. Text has to be set before anything is
 * placed by a label's height. Nothing here changes the bag; a confirmed sale goes out through
 * ItemManager.
 */
#include "features/items/ItemPanelParts.h"

#include "core/log/LoggerHelper.h"
#include "defs/ColorDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "defs/RoleDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemTipWidgets.h"
#include "tables/item.h"
#include "tables/servant_hero.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {
namespace itempanel {

using K = ItemAttrKey;

int32_t heightOf(engine::ui::UILabel* l) {
    return l ? l->height() : 0;
}

int32_t widthOf(engine::ui::UILabel* l) {
    return l ? l->width() : 0;
}

// Moves one axis only: y is kept, but z is always reset to 0, so a depth given in the layout does
// not survive a call. The position is local to the parent. setY does the same for the other axis.
void setX(engine::GameObject* go, float x) {
    if (go) {
        engine::Vector3 p = go->transform()->localPosition();
        go->transform()->setLocalPosition({x, p.y, 0.0f});
    }
}

void setY(engine::GameObject* go, float y) {
    if (go) {
        engine::Vector3 p = go->transform()->localPosition();
        go->transform()->setLocalPosition({p.x, y, 0.0f});
    }
}

// A missing node reads as 0, which can't be told from a node that really stands at 0.
float yOf(engine::GameObject* go) {
    return go ? go->transform()->localPosition().y : 0.0f;
}

// May be called again on the same content: the grid component already there is reused, then set up
// and initialised anew. Missing content gives null, which setContentSize ignores, so the two can
// be chained without a check.
QVGridList* makeScrollView(engine::GameObject* content, int32_t startX, int32_t startY) {
    if (!content) {
        return nullptr;
    }
    auto* grid = content->GetComponent<QVGridList>();
    if (!grid) {
        grid = content->AddComponent<QVGridList>();
    }
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                      .startX = startX,
                      .startY = startY,
                      .changePageDis = 50,
                      .irregularity = true});
    grid->init();
    return grid;
}

void setContentSize(QVGridList* grid, int32_t width, int32_t height) {
    if (grid) {
        grid->setContainerSize(width, height);
    }
}

// Each widget may be null and is then skipped, so a layout without a frame or an icon can still
// use the rest.
void fillHeader(const ItemVo& item, engine::ui::UISprite* frame, engine::ui::UISprite* icon,
                engine::ui::UILabel* name) {
    const int32_t proto = item.int32Or(K::ITEM_ATTR_PROTO);
    if (frame) {
        ItemUtil::setItemBgSp(frame, proto);
    }
    if (icon) {
        icon->setSpriteName(ItemUtil::getIconPath(proto));
    }
    if (name) {
        name->setText(item.stringOr(K::ITEM_ATTR_NAME));
        ItemUtil::setEquipQualityCorol(name, item.int32Or(K::ITEM_ATTR_QUALITY));
    }
}

// Call it after the name has its final text and position, since both are read here. A name at y
// 100 with height 24 puts the stars at 100 - 24 - 19 = 57. The positions are local, so both nodes
// need the same parent, as "nameLb" and "stars" have in findWidgets. Without a name label the
// stars stay where they are but still get their count.
void placeStarsUnder(BaseStar* stars, engine::ui::UILabel* name, int32_t count) {
    if (!stars) {
        return;
    }
    if (name) {
        setY(stars->gameObject(), yOf(name->gameObject()) - static_cast<float>(name->height()) - 19.0f);
    }
    stars->setStarNum(count);
}

void fillAttackType(engine::ui::UILabel* l, engine::ui::UISprite* sp, std::optional<int32_t> herotype, bool bracketed) {
    // Visibility is set on both widgets before the early return, so a panel that is filled again
    // with no type doesn't keep showing the previous one.
    widget::show(l, herotype.has_value());
    widget::show(sp, herotype.has_value());
    if (!herotype) {
        return;
    }
    if (l) {
        const std::string name = UIUtils::lanStr(RoleDefine::ATTACK_TYPE_TEXTS.key(*herotype));
        l->setText(bracketed ? UIUtils::lanStr("Common_Brackets_Str", {name}) : name);
        ColorDefine::setAttackTypeColor(l, *herotype);
    }
    if (sp) {
        const bool physical = *herotype == static_cast<int32_t>(RoleDefine::RoleAttackType::PHY_ATTACK);
        sp->setSpriteName(
            std::string(physical ? RoleDefine::ROLE_ATTACK_TYPE_PHY_PATH : RoleDefine::ROLE_ATTACK_TYPE_MAGIC_PATH));
    }
}

void fillAttackType(engine::ui::UILabel* l, engine::ui::UISprite* sp, const Proto::item_protoItem* piece,
                    bool bracketed) {
    fillAttackType(l, sp, piece ? std::optional<int32_t>(piece->herotype) : std::nullopt, bracketed);
}

// Reads attack_type from the hero's row where the overload for a piece reads herotype, and never
// asks for brackets. With both pointer overloads present, a literal nullptr as third argument
// would be ambiguous; pass a typed pointer or std::nullopt.
void fillAttackType(engine::ui::UILabel* l, engine::ui::UISprite* sp, const Proto::servant_hero_protoItem* hero) {
    fillAttackType(l, sp, hero ? std::optional<int32_t>(hero->attack_type) : std::nullopt);
}

// A line template must not be a child of the form it fills, or it would be destroyed here before
// it could be copied. The layouts keep them side by side, such as "attrform" and "attrItem".
void clearChildren(engine::GameObject* form) {
    if (!form) {
        return;
    }
    // The loop ends only because an immediate destroy lowers childCount on each pass; a deferred
    // one would leave child 0 in place and spin forever.
    while (form->childCount() > 0) {
        engine::Object::DestroyImmediate(form->child(0));
    }
}

int32_t buildAttrLines(engine::GameObject* form, engine::GameObject* tmpl, const AttrList& attrs,
                       const LineTexts& texts, int32_t step) {
    // Cleared before the template is checked, so a missing template leaves an empty form and not
    // the lines of the item shown before.
    clearChildren(form);
    if (!form || !tmpl) {
        return 0;
    }
    int32_t i = 0;
    for (const auto& [type, value] : attrs) {
        engine::GameObject* line = engine::Instantiate(tmpl, form);
        // findWidgets hides the template, so the copy has to be switched on.
        line->SetActive(true);
        // `texts` is called once per attribute and must hold a function unless `attrs` is empty.
        const auto [name, num] = texts(type, value);
        widget::setText(widget::labelAt(line, "nameLb"), name);
        widget::setText(widget::labelAt(line, "valueLb"), num);
        // The first line sits at y 0; with a step of 30 the next ones are at -30 and -60.
        line->transform()->setLocalPosition({0.0f, static_cast<float>(-step * i), 0.0f});
        line->transform()->setLocalScale({1, 1, 1});
        ++i;
    }
    // AttrArea::height takes such a count: 3 lines in EQUIP_ATTR_AREA need max(3 - 1, 0) * 30 +
    // 116 = 176.
    return i;
}

// An empty `raised` list gives the plain name for every type.
std::string attrName(int32_t type, const std::vector<int32_t>& raised) {
    const std::string name = ItemUtil::getAttrOnlyStr(type);
    if (std::find(raised.begin(), raised.end(), type) != raised.end()) {
        return UIUtils::lanStr("EQUIP_LANGUAGE_NOWATTR_STR", {name});
    }
    return name;
}

std::string addText(int32_t type, int32_t value) {
    return UIUtils::lanStr("COMMON_ADD_STR", {ItemUtil::getAttrEffectShowNumStr(type, value)});
}

// Only sets the style and has no counterpart that takes it off. buildSuitLines gets by with that
// because its lines are fresh copies of the template; a label that is kept and filled again needs
// its normal style restored by the caller.
void setConditionFinish(engine::ui::UILabel* l) {
    if (!l) {
        return;
    }
    l->setColor(ColorDefine::ItemFinishConditionColor);
    l->setEffectStyle(engine::ui::UILabel::Effect::Outline8);
    l->setEffectDistance({1.5f, 1.5f});
    l->setEffectColor(engine::Color(0, 0, 0, 1));
}

// With effect labels 20 and 40 high, the lines stand at y -3 and -28 and the result is 25 + 45 =
// 70. The starting offset of 3 is not part of that sum. A missing form or template returns 0, the
// same as a suit without effects.
int32_t buildSuitLines(engine::GameObject* form, engine::GameObject* tmpl, int32_t targetProto, int32_t worn) {
    clearChildren(form);
    if (!form || !tmpl) {
        return 0;
    }
    int32_t sum = 0;
    float y = -3.0f;
    for (const auto& [pieces, text] : ItemUtil::getSuitEffectStrs(targetProto)) {
        engine::GameObject* line = engine::Instantiate(tmpl, form);
        line->SetActive(true);
        auto* count = widget::labelAt(line, "countLb");
        auto* effect = widget::labelAt(line, "effectLb");
        widget::setText(count, UIUtils::lanStr("ITEM_LANGUAGE_EQUIP_SUIT_NUMSTR", {std::to_string(pieces)}));
        widget::setText(effect, text);
        if (worn >= pieces) {
            setConditionFinish(count);
            setConditionFinish(effect);
        }
        line->transform()->setLocalPosition({0.0f, y, 0.0f});
        line->transform()->setLocalScale({1, 1, 1});
        // Measured only now because the height depends on the text set above. The count label's
        // height isn't considered, so it has to fit beside its effect text.
        const int32_t h = heightOf(effect) + 5;
        y -= static_cast<float>(h);
        sum += h;
    }
    return sum;
}

// `own` goes into both lookups, so the wearer and the pieces counted belong to the same side. The
// early return keeps a slot that is not an equipment slot from being resolved to a wearer.
int32_t wornSuitPieces(const ItemVo& item, bool own) {
    const int32_t slot = item.int32Or(K::ITEM_ATTR_SLOT);
    if (item.getIsProtoData() || !ItemUtil::getIsEquipedBySlot(slot)) {
        return 0;
    }
    return ItemUtil::getRoleSuitNumByProtoId(ItemUtil::getEquipRoleIdBySlot(slot, own),
                                             item.int32Or(K::ITEM_ATTR_PROTO), own);
}

std::string sellItemText(const ItemVo& item) {
    return std::to_string(item.int32Or(K::ITEM_ATTR_COUNT)) + UIUtils::lanStr("EQUIP_LANGUAGE_ONE_EQUIP_STR") +
           UIUtils::lanStr(ItemDefine::QUALITY_TEXTS.key(item.int32Or(K::ITEM_ATTR_QUALITY)));
}

// Resources 1 and 4 with amounts 500 and 20 give "<1>500,<4>20"; an item with no sale resources
// gives an empty string.
std::string sellResList(const ItemVo& item) {
    std::string out;
    for (const auto& [res, amount] : ItemUtil::getSellRes(item)) {
        if (!out.empty()) {
            out += ",";
        }
        out += "<" + std::to_string(res) + ">" + std::to_string(amount);
    }
    return out;
}

// `text` is a language key, not finished text. A null item opens no dialog.
void confirmSellStack(const ItemVoPtr& item, const std::string& text, const std::vector<std::string>& params) {
    if (!item) {
        return;
    }
    // Slot and count are read when the dialog opens and captured by value, so the request carries
    // the numbers the player was asked about and the callback doesn't keep the item alive.
    const int32_t slot = item->int32Or(K::ITEM_ATTR_SLOT);
    const int32_t count = item->int32Or(K::ITEM_ATTR_COUNT);
    Global::use<DialogManager>().showDialog(
        UIUtils::lanStr(text, params),
        [slot, count](MessageResult) { Global::use<ItemManager>().send_sell_item_c2s(slot, count); }, nullptr);
}

// The window gets these arguments by position, with the id widened to 64 bits while `onlyshow`
// stays at 32. A change of order or type here has to be matched where the window reads them.
void openEquipTips(int32_t protoId, const ItemVoPtr& item, bool showinfo, int32_t onlyshow) {
    Global::use<PopWindowManager>().open(WndNameDefine::UN_EQUIP_WND_NAME,
                                         Args{int64_t{protoId}, item, showinfo, onlyshow});
}

} // namespace itempanel

using namespace itempanel;

namespace {
// Every caption of the panel layouts and its text (the same caption reads the same everywhere).
constexpr std::pair<const char*, const char*> CAPTIONS[] = {
    {"scroll/content/attrTitleLb", "Common_Attr_Str"},
    {"scroll/content/desform/titleLb", "Common_Des_Str"},
    {"scroll/content/suitform/titleLb", "ITEM_LANGUAGE_EQUIP_SUIT_STR"},
    {"scroll/content/strengthform/titleLb", "ITEM_LANGUAGE_STRENGTHEN_LEVEL_STR"},
    {"scroll/content/enchantform/titleLb", "ENCHANT_STONE_ATTR_TITLE"},
    {"scroll/content/gemform/titleLb", "ITEM_LANGUAGE_GEM_STONE_STR"},
    {"compose/titleLb", "ITEM_LANGUAGE_COMPOSE_NEED_STR"},
    {"sale/titleLb", "ITEM_LANGUAGE_SELL_PRICE_STR"},
    {"sellBtn/label", "ITEM_LANGUAGE_SELL_STR"},
    {"useBtn/label", "ITEM_LANGUAGE_USE_STR"},
    {"previewBtn/label", "ITEM_LANGUAGE_PRVIEW_STR"},
    {"strengthBtn/label", "EQUIP_LANGUAGE_STRENGTH_STR"},
    {"suitBtn/label", "ITEM_LANGUAGE_EQUIP_SUIT_STR"},
    {"composeBtn/label", "ITEM_LANGUAGE_COMPOSE_STR"},
    {"sourceBtn/label", "ITEM_LANGUAGE_FROM_STR"},
    {"levelUpBtn/label", "COMMON_LEVEL_UP_STR"},
};
} // namespace

// `root` must not be null. A path the layout lacks leaves its ref empty, which the helpers above
// accept as a null widget, so one lookup serves layouts with different parts.
void ItemPanelWidgets::findWidgets(engine::GameObject* root) {
    auto node = [root](std::string_view p) { return engine::Ref<engine::GameObject>(root->findChild(p)); };
    m_frameSp = widget::spriteAt(root, "icon/qualitysp");
    m_iconSp = widget::spriteAt(root, "icon/iconsp");
    m_levelLb = widget::labelAt(root, "icon/levelLb");
    m_nameLb = widget::labelAt(root, "nameLb");
    m_countLb = widget::labelAt(root, "countLb");
    m_attackLb = widget::labelAt(root, "attack/attackLb");
    m_attackSp = widget::spriteAt(root, "attack/attackSp");
    m_slotLb = widget::labelAt(root, "slotLb");
    m_attack = node("attack");
    if (engine::GameObject* stars = root->findChild("stars")) {
        // An existing component is reused, so finding the widgets again doesn't add a second one;
        // the price tips below follow the same pattern.
        m_stars = stars->GetComponent<BaseStar>() ? stars->GetComponent<BaseStar>() : stars->AddComponent<BaseStar>();
        m_stars->p_positiontype = BaseStar::p_positionLeft;
    }
    const std::string c = "scroll/content/";
    m_attrform = node(c + "attrform");
    m_attrItem = node(c + "attrItem");
    m_simpleDesLb = widget::labelAt(root, c + "simpleDesLb");
    m_strengthform = node(c + "strengthform");
    m_strengthLb = widget::labelAt(root, c + "strengthform/levelLb");
    m_gemform = node(c + "gemform");
    m_gemholes = node(c + "gemform/holes");
    m_gemeffects = node(c + "gemform/effects");
    m_gemeffectItem = node(c + "gemform/effectItem");
    m_enchantform = node(c + "enchantform");
    m_enchantLb = widget::labelAt(root, c + "enchantform/textLb");
    m_suitform = node(c + "suitform");
    m_suitlines = node(c + "suitform/lines");
    m_suitItem = node(c + "suitform/suitItem");
    m_desform = node(c + "desform");
    m_desLb = widget::labelAt(root, c + "desform/desLb");
    m_composeCountLb = widget::labelAt(root, "compose/countLb");
    m_progressLb = widget::labelAt(root, "compose/progressLb");
    m_sale = node("sale");
    m_price2 = node("sale/price2");
    m_price1Lb = widget::labelAt(root, "sale/price1/numLb");
    m_price2Lb = widget::labelAt(root, "sale/price2/numLb");
    for (auto [tipRef, path] : {std::pair{&m_price1Tip, "sale/price1/sp"}, std::pair{&m_price2Tip, "sale/price2/sp"}}) {
        if (engine::GameObject* go = root->findChild(path)) {
            *tipRef =
                go->GetComponent<BaseResTips>() ? go->GetComponent<BaseResTips>() : go->AddComponent<BaseResTips>();
        }
    }
    m_sellBtn = node("sellBtn");
    m_useBtn = node("useBtn");
    m_previewBtn = node("previewBtn");
    m_strengthBtn = node("strengthBtn");
    m_suitBtn = node("suitBtn");
    m_equipBtn = node("equipBtn");
    m_composeBtn = node("composeBtn");
    m_sourceBtn = node("sourceBtn");
    m_levelUpBtn = node("levelUpBtn");
    // Has to follow the lookups above, as it works on the refs they filled.
    for (auto* tmpl : {m_attrItem.get(), m_suitItem.get(), m_gemeffectItem.get()}) {
        widget::show(tmpl, false);
    }
    // Captions absent from this layout are skipped, so the one table can list those of every
    // panel.
    for (const auto& [path, key] : CAPTIONS) {
        if (engine::GameObject* go = root->findChild(path)) {
            widget::setText(go->GetComponent<engine::ui::UILabel>(), UIUtils::lanStr(key));
        }
    }
}

} // namespace kt
