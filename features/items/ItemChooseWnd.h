#pragma once
// "ItemChooseWnd": the player picks exactly one hero, mount or reward from a list and the choice
// is acted on: a hero or mount card turns into the chosen one, a chosen-reward box into the
// chosen reward, a choose request (the hero exchange) hands the choice to its callback. In
// preview mode the list shows without the choose button.
#include "engine/ui/UIForward.h"
#include "features/items/ItemWindow.h"

#include "engine/Signal.h"
#include "ui/grid/QVBaseCell.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kt {

class BaseItem;

// A choose request a feature passes (argument 2).
struct ItemChooseVo {
    enum ChooseItemType : int32_t { Common = 1, HeroExchange = 2 };
    std::function<void(int32_t protoId)> p_chooseCallBack;
    int32_t p_type = Common;
    std::vector<int64_t> hadChooseIDs; // heroes already taken elsewhere
};

// One list entry.
struct ItemChooseCellData {
    int32_t p_choosetype = 1; // ItemChooseCell::CHOOSE_TYPE_*
    int32_t p_protoid = 0;
    int32_t p_count = 1;
    bool getIsChooseItem() const;
};

class ItemChooseCell : public QVBaseCell {
public:
    static constexpr int32_t CHOOSE_TYPE_ITEM = 1;
    static constexpr int32_t CHOOSE_TYPE_HEROORRIDE = 2;
    using ToggleCall = std::function<void(int32_t protoId, bool on)>;

    std::string_view typeName() const override { return "ItemChooseCell"; }

    void setCellReady(engine::GameObject* herogo, engine::GameObject* itemcellgo, ToggleCall call);
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    void UpdateIsChoose(bool on);
    bool isChosen() const;

    std::shared_ptr<ItemChooseCellData> m_data;
    engine::Ref<engine::GameObject> m_herocell;
    engine::Ref<BaseItem> m_itemcell;
    engine::Ref<engine::ui::UIToggle> m_toggle;
    engine::Ref<engine::ui::UILabel> m_nameLb;
    bool is_init = false;
    bool is_havedata = false;

private:
    void updateUI();
    void onClickHero();

    engine::Ref<engine::GameObject> m_herogo, m_itemcellgo;
    ToggleCall m_call;
    engine::Connections m_subs;
};

class ItemChooseWnd : public ItemWindow {
public:
    std::string_view typeName() const override { return "ItemChooseWnd"; }

    void onOpened() override;
    void SetRoleGo(engine::GameObject* herogo, engine::GameObject* itemcellgo, ItemVoPtr itemdata, bool preview,
                   std::shared_ptr<ItemChooseVo> vo);
    void onChooseCell(int32_t heroprotoid, bool isselected);
    void onClickChoose();
    void onCloseWnd();

    // The entries for an item (none: the choose request), in table order.
    static std::vector<ItemChooseCellData> entriesFor(const ItemVo* item, const ItemChooseVo* vo);

    engine::Ref<engine::GameObject> m_herogo, m_itemcellgo, m_chooseBtn;
    ItemVoPtr m_itemdata;
    bool m_isprevie = false;
    std::shared_ptr<ItemChooseVo> m_vo;
    std::function<void(int32_t)> m_chooseCall;
    int32_t m_selectprotoid = 0;
    std::vector<ItemChooseCellData> m_entries;
    engine::Ref<engine::ui::UILabel> m_titleLb, m_chooseLb;

private:
    void drawWhenReady() override;
    void setUp();
    ItemChooseCell* cellOf(int32_t protoId) const;
};

} // namespace kt
