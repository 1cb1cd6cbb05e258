#pragma once
// "ChargeWnd": where the player buys gold and offers. Four tabs: the charge packs and cards, the
// group purchases, the VIP panel and the gem shop; which packs the lists hold follows the build's
// store switches. A preselected charge id opens its list and jumps to it. The window holds no
// charging state of its own: every purchase starts in a cell.
#include "defs/WndNameDefine.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/charging/ChargeData.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kt {

class QVGridList;
class NewChargeCell;
class SlgShopPanel;
struct StoreSwitches;

// The keys of the charge list (or of the chest list), in the order shown.
std::vector<ChargeCellKey> chargeListKeys(const std::vector<int32_t>& serverIds, bool isChest,
                                          const StoreSwitches& switches);
// The 1-based place of a preselected charge id among the keys (never a MyCard pack); 0 none.
int32_t preselectIndex(const std::vector<ChargeCellKey>& keys, int32_t chargeId);

class NewChargeWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view NAME = WndNameDefine::CHARGE_WND_NAME;
    static constexpr int32_t CHARGE_TAB_INDEX = 0;
    static constexpr int32_t CHEST_TAB_INDEX = 1;
    static constexpr int32_t VIP_TAB_INDEX = 2;
    static constexpr int32_t SLGSHOP_TAB_INDEX = 3;

    std::string_view typeName() const override { return "NewChargeWnd"; }

    void setData(int32_t choosechargeId, int32_t chooseTabindex, int32_t additionparams, engine::GameObject* itemgo);
    void onSelectTab(int32_t index);
    void updateWnd();
    void updateonBuyCard();
    void onGrouppurchaseUpdate(int32_t chargeId);
    void onChargeGiftUpdate();

    std::vector<NewChargeCell*> cellsOf(bool chest) const;

    engine::Ref<engine::GameObject> m_itemgo, m_chargeCellGo;
    engine::Ref<QVGridList> m_chargegrid, m_chestgrid;
    engine::Ref<SlgShopPanel> m_slgshopPanel;
    bool m_vipBuilt = false;
    int32_t m_currentTab = -1;
    int32_t m_firstchooseId = -1;
    int32_t m_firstchooseTab = -1;
    int32_t m_additionparams = -1;
    // The keys last given to each list.
    std::vector<ChargeCellKey> m_chargeKeys, m_chestKeys;

private:
    void drawWhenReady() override;
    void bind();
    void buildTabs();
    void updateShowPanel();
    void initChestOrChargeCells(bool isChest);
    QVGridList* gridOf(bool isChest);
    void updateSendGoldAct();
    engine::Connections m_subs;
    // Where the sale badge rests: its bob always starts here, wherever an earlier bob left it.
    std::optional<engine::Vector3> m_goldTipBase;
};

} // namespace kt
