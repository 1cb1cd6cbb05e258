#pragma once
// One entry of the charge window's lists, in the variant its store kind names: a charge pack of the
// game's own table (a gold pack, a card, or a group purchase that turns over to show its rewards),
// a MyCard pack or one of the two BluePay entries. A tap buys through the channel's store, after
// refusing a card the player holds; every result is told by a floating tip.
#include "defs/ChargeDefine.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/charging/ChargeData.h"
#include "ui/grid/QVBaseCell.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kt {

class BaseItem;

// The store kinds a ChargeCellKey holds, as the key spells them.
namespace charge_cell {
inline constexpr int32_t NORMAL = static_cast<int32_t>(ChargeDefine::ChargePlatFromType::NORMAL);
inline constexpr int32_t MYCARD = static_cast<int32_t>(ChargeDefine::ChargePlatFromType::MYCARD);
inline constexpr int32_t BLUEPAY = static_cast<int32_t>(ChargeDefine::ChargePlatFromType::BLUEPAY);
} // namespace charge_cell

// The card block's daily reward of a card type: its first reward pair; none without a row or pair.
struct CardReward {
    int32_t protoId = 0;
    int32_t count = 0;
};
std::optional<CardReward> cardRewardOf(int32_t cardType);

// The BluePay rate lines of an entry: (prefix, suffix) each.
std::vector<std::pair<std::string, std::string>> bluePayLines(int32_t entry);

class NewChargeCell : public QVBaseCell {
public:
    static constexpr int32_t m_maxnum = 4;
    static constexpr float m_duration = 0.5f;

    std::string_view typeName() const override { return "NewChargeCell"; }

    void setCellGo(engine::GameObject* go);
    // A shared ChargeCellKey; anything else leaves the cell as it was (logged).
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_keyData); }
    GridDataId GetDataId() override;
    void Update() override;

    void unpdateTag();
    void updateGroupPurchaseState();
    void onClickBg();
    void onClickBuy();
    void onClickCheck();
    void onClickBack();
    // The purchase of a NORMAL entry, of a MyCard pack and of a BluePay entry.
    void doCharge();
    void doChargeMyCard();
    void doChargeBluePay();

    ChargeCellKey key;
    bool is_init = false;
    bool is_havedata = false;
    bool is_cellready = false;
    bool is_turn = false;
    bool m_timecount = false;
    int32_t m_lastTime = 0;
    bool m_isinititem = false;
    engine::Ref<engine::GameObject> m_itemgo;
    std::vector<engine::Ref<BaseItem>> m_itemcells;

private:
    void init();
    void updateUI();
    void updateUINormal();
    void updateUIMycard();
    void updateUIBluePay();
    void initPalt(const std::string& defaultPrice);
    void centreGoldLine(bool withDouble);
    void initItemGo();
    void initItem();
    void updateTime();
    void turn(bool toBack);
    bool isGroupPurchase() const;
    engine::GameObject* at(std::string_view path) const;
    engine::ui::UILabel* label(std::string_view path) const;

    std::shared_ptr<ChargeCellKey> m_keyData;
};

} // namespace kt
