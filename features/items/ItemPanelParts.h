#pragma once
// Pieces the bag window's detail panels and the item info panel share: finding widgets by path,
// stacking content downward, the attribute and suit lines made from a line template, the sale
// price rows, the sell confirmation and the heights each content area reserves.
#include "engine/ui/UIForward.h"
#include "features/items/ItemUtil.h"
#include "features/items/ItemVo.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UIEventListener.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Proto {
struct item_protoItem;
struct servant_hero_protoItem;
} // namespace Proto

namespace kt {

class BaseResTips;
class BaseStar;
class QVGridList;
// The parts every item panel layout offers, found once by their paths; a panel reads the ones it
// shows. Finding them also gives every caption its fixed text and hides the line templates.
struct ItemPanelWidgets {
    engine::Ref<engine::ui::UISprite> m_frameSp, m_iconSp, m_attackSp;
    engine::Ref<engine::ui::UILabel> m_nameLb, m_levelLb, m_countLb, m_attackLb, m_slotLb, m_simpleDesLb, m_desLb,
        m_strengthLb, m_enchantLb, m_progressLb, m_composeCountLb, m_price1Lb, m_price2Lb;
    engine::Ref<BaseStar> m_stars;
    engine::Ref<BaseResTips> m_price1Tip, m_price2Tip;
    engine::Ref<engine::GameObject> m_attack, m_attrform, m_attrItem, m_gemform, m_gemholes, m_gemeffects,
        m_gemeffectItem, m_enchantform, m_suitform, m_suitlines, m_suitItem, m_desform, m_strengthform, m_sale,
        m_price2, m_sellBtn, m_useBtn, m_previewBtn, m_strengthBtn, m_suitBtn, m_equipBtn, m_composeBtn, m_sourceBtn,
        m_levelUpBtn;

    void findWidgets(engine::GameObject* root);
};

namespace itempanel {

// The item panels' older name of widget::labelAt, which their tests still use.
inline engine::ui::UILabel* label(engine::GameObject* root, std::string_view path) {
    return widget::labelAt(root, path);
}
// The label's height once its text is laid out; 0 for none.
int32_t heightOf(engine::ui::UILabel* l);
int32_t widthOf(engine::ui::UILabel* l);
void setX(engine::GameObject* go, float x);
void setY(engine::GameObject* go, float y);
template <class C> void setY(C* c, float y) {
    if (c) {
        setY(c->gameObject(), y);
    }
}
float yOf(engine::GameObject* go);

// The vertical scroll view the panels stack their content in (no cells of its own).
QVGridList* makeScrollView(engine::GameObject* content, int32_t startX = 0, int32_t startY = 0);
void setContentSize(QVGridList* grid, int32_t width, int32_t height);

// Frame, icon and the name in its quality colour.
void fillHeader(const ItemVo& item, engine::ui::UISprite* frame, engine::ui::UISprite* icon, engine::ui::UILabel* name);
// Stars under the name: x kept, y = name y - name height - 19.
void placeStarsUnder(BaseStar* stars, engine::ui::UILabel* name, int32_t count);
// The attack-type label (the type's name in its colours, in brackets when `bracketed`) and its
// sprite (the physical one for 1, the magic one otherwise), both shown; with no type (the row of
// the hero or of the piece is missing) both are hidden rather than claim one.
void fillAttackType(engine::ui::UILabel* label, engine::ui::UISprite* sprite, std::optional<int32_t> herotype,
                    bool bracketed = false);
// The same for the heroes who wear `piece`, and for the hero of `hero`.
void fillAttackType(engine::ui::UILabel* label, engine::ui::UISprite* sprite, const Proto::item_protoItem* piece,
                    bool bracketed = false);
void fillAttackType(engine::ui::UILabel* label, engine::ui::UISprite* sprite,
                    const Proto::servant_hero_protoItem* hero);

// Destroys every line under `form` and makes one per pair from `tmpl`, `step` apart downward;
// `texts` gives a line's name and value. The count of lines made.
using LineTexts = std::function<std::pair<std::string, std::string>(int32_t type, int32_t value)>;
int32_t buildAttrLines(engine::GameObject* form, engine::GameObject* tmpl, const AttrList& attrs,
                       const LineTexts& texts, int32_t step = 30);
void clearChildren(engine::GameObject* form);
// The attribute name, or "EQUIP_LANGUAGE_NOWATTR_STR" around it when enhancement raises it.
std::string attrName(int32_t type, const std::vector<int32_t>& raised);
std::string addText(int32_t type, int32_t value); // "COMMON_ADD_STR" with the value text

// One suit line per effect of the target's suit under `form` (first at y -3, each next lower by
// the effect label's height + 5); lines of at most `worn` pieces get the reached style. The sum
// of (effect height + 5) over the lines.
int32_t buildSuitLines(engine::GameObject* form, engine::GameObject* tmpl, int32_t targetProto, int32_t worn);
// Pieces of the item's suit its wearer has on: 0 for a table-only item or one in the bag.
int32_t wornSuitPieces(const ItemVo& item, bool own);
// Reached style of a suit line or a met condition: the finished colour with a black outline.
void setConditionFinish(engine::ui::UILabel* l);

// Count, "EQUIP_LANGUAGE_ONE_EQUIP_STR" and the quality's colour name, without separators.
std::string sellItemText(const ItemVo& item);
// "<" + resource + ">" + amount per sale resource, joined by ",".
std::string sellResList(const ItemVo& item);
// Asks to sell the whole stack with `text` filled by `params`; OK sends the sale.
void confirmSellStack(const ItemVoPtr& item, const std::string& text, const std::vector<std::string>& params);

// Opens the item tip window of the equipment feature.
void openEquipTips(int32_t protoId, const ItemVoPtr& item, bool showinfo, int32_t onlyshow);

// The heights the content areas reserve for n attribute lines.
struct AttrArea {
    int32_t freeLines; // lines that fit in the base height
    int32_t base;
    int32_t height(int32_t n) const { return std::max(n - freeLines, 0) * 30 + base; }
};
inline constexpr AttrArea EQUIP_ATTR_AREA{1, 116};
inline constexpr AttrArea SOUL_ATTR_AREA{1, 116};
inline constexpr AttrArea TREASURE_ATTR_AREA{1, 108};
inline constexpr AttrArea FRAGMENT_ATTR_AREA{2, 140};
// The info panel's attribute area: 62 + 30 per line, at least 108.
inline int32_t infoAttrAreaHeight(int32_t n) {
    return std::max(62 + 30 * n, 108);
}
// A one-text area: the text's height plus `pad`, at least `least`.
inline int32_t textAreaHeight(int32_t textHeight, int32_t pad, int32_t least) {
    return std::max(textHeight + pad, least);
}
// The strengthen/use button's x beside the sale area, or without it.
inline constexpr float BUTTON_X_WITH_PRICE = -118.0f;
inline constexpr float BUTTON_X_NO_PRICE = -247.0f;

} // namespace itempanel
} // namespace kt
