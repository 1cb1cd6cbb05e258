#pragma once
// "CarduseWnd": a feature about to send a request that a discount or voucher card can pay for
// opens it instead. It shows what the action costs with the card and without it, and offers to
// use the card (the request carries the card's bag slot; point cards first choose a count) or not
// (card slot 0; normal point cards go to the point purchase instead). The features close it when
// their request succeeds.
#include "features/items/ItemWindow.h"

#include "defs/ItemDefine.h"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace kt {

namespace engine::ui {
class UILabel;
}

class BaseResTips;
struct MultiUseVo;

using CardKind = ItemDefine::ITEM_CARD_FROM_TYPE;

// What a card covers and what the action costs with it and without it.
struct CardUsePrices {
    int32_t resType = 0;         // the resource both prices are paid in
    std::optional<int64_t> card; // the price with the card; none: not shown
    std::optional<int64_t> full; // the full price; none: not shown
    bool formatted = false;      // the prices are written in the big-number form
    enum class CardNode { Hidden, OneCard, OwnedCards } node = CardNode::Hidden;
};

class ItemCarduseWnd : public ItemWindow, public CardUseWindowCalls {
public:
    std::string_view typeName() const override { return "ItemCarduseWnd"; }

    void onOpened() override { setData(m_open.args); }
    // [kind, card, target, count (optional), parameter (optional)].
    void setData(const Args& data) override;
    void onBuySuccess() override;
    void onUseCard();
    void onNOUseCard();
    void onAllCloseWnd(bool pressed);
    // The chosen count of a point card; a count below 1 never reaches a request.
    static void sendPointCard(CardKind kind, int64_t heroId, int32_t attrKey, int32_t cardSlot, int32_t n);
    static void buyPoints(int64_t heroId, int32_t types, int32_t n);
    // What the quantity chooser of a point card is given.
    static std::shared_ptr<MultiUseVo> pointChooserVo(CardKind kind, int64_t heroId, int32_t attrKey,
                                                      int32_t cardProto);

    // The prices of a kind for a card (its detail type), a target and a count.
    static CardUsePrices pricesOf(CardKind kind, const ItemVo* card, const std::any& target, int32_t count);
    static std::string descriptionKey(CardKind kind);

    CardKind m_type = CardKind::SKILL;
    ItemVoPtr m_itemdata;
    std::any m_usetoId;
    int32_t m_usetocount = 1;
    std::any m_usetoparamas;
    bool is_init = false;
    bool is_havedata = false;

    engine::Ref<engine::ui::UILabel> m_titleLb, m_desLb, m_cardCaptionLb, m_cardNumLb, m_cardPriceLb, m_fullPriceLb,
        m_heroCostLb, m_useCardLb, m_noCardLb;
    engine::Ref<engine::GameObject> m_cardform, m_cardpriceform, m_fullpriceform, m_useCardBtn, m_noCardBtn;
    engine::Ref<BaseResTips> m_cardpriceTip, m_fullpriceTip;

private:
    void init() override;
    void registEvent() override;
    void initWnd() override;
    void initEngPos();
    int32_t cardSlot() const;
    int64_t heroId() const;
    void sendRequest(int32_t slot);
    void openPointChooser();
};

} // namespace kt
