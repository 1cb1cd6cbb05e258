#pragma once
// The transfer card: one of the player's special six-star heroes (or mounts, for a mount card)
// becomes another special six-star prototype of the same kind. The left side is the source from
// the player's own records, the right side the target prototype, shown at the source's growth.
// The server takes the card; a success reply closes the window.
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/items/ItemVo.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class NewBarRoleCell;

class ItemTransferCardWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view WND = WndNameDefine::ITEM_TRANSFER_CARD_WND;

    std::string_view typeName() const override { return "ItemTransferCardWnd"; }
    std::string getWndName() override { return std::string(WND); }

    // The card used and the hero cell template; the first call builds the window. A missing card
    // is refused (logged) and the window stays empty.
    void setData(const ItemVoPtr& data, engine::GameObject* cellgo);
    bool getIsTransferRide() const;
    void updateLeftCell();
    void updateRightCell();

    void onChooseLeft();
    void onChooseRight();
    void onTransfer();
    void onClose();
    void onChooseLeftCallBack(const std::vector<int64_t>& chooseIds);
    void onChooseRightCallBack(const std::vector<int64_t>& chooseIds);

    const World::BaseDataPtr& source() const { return m_chooseLeftData; }
    const World::BaseDataPtr& target() const { return m_chooseRightData; }

    engine::Ref<engine::ui::UILabel> m_titleLb, m_sureLb, m_tipLb;
    engine::Ref<engine::GameObject> m_closeBtn, m_transferBtn, m_leftArea, m_rightArea;
    engine::Ref<NewBarRoleCell> m_lefttransfercell, m_rightransfercell;

private:
    // Built from the first card only: the card's kind titles the window.
    void bind(engine::GameObject* cellgo);
    void drawWhenReady() override;
    bool stillOpen() const;

    ItemVoPtr m_itemData;
    World::BaseDataPtr m_chooseLeftData;
    World::BaseDataPtr m_chooseRightData;
};

} // namespace kt
