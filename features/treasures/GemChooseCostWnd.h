#pragma once
// The cost choice window: the player picks up to a given number of items out of a list of
// candidates, and the picks go back to whoever opened it. It works on its own copy of the picks,
// so the opener's lists change only through its callback.
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "features/items/ItemVo.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace kt {

class BaseItem;
class QVGridList;

struct GemChooseCostData {
    std::vector<ItemVoPtr> p_alldatas;
    std::vector<ItemVoPtr> p_hadchooseDatas;
    int32_t p_maxChooseNum = 0;
    std::function<void(const std::vector<ItemVoPtr>&)> p_chooseCall;
};

class GemChooseCoseCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "GemChooseCoseCell"; }
    void setTemplate(engine::GameObject* itemCellTemplate);
    void SetData(const GridData& data) override;
    void SetData(const ItemVoPtr& item);
    GridData GetData() override { return GridData(m_vo); }
    GridDataId GetDataId() override;
    void updateSelected();

    std::function<void(const ItemVoPtr&)> m_choose;
    std::function<bool(int64_t)> m_isPicked;
    ItemVoPtr m_vo;
    engine::Ref<BaseItem> m_item;
};

class GemChooseCostWnd : public BaseWnd {
public:
    static constexpr std::string_view WND = WndNameDefine::GEM_CHOOSE_WND_NAME;
    static constexpr int32_t COLUMNS = 7;
    static constexpr float CELL_W = 125;
    static constexpr float CELL_H = 123;

    std::string_view typeName() const override { return "GemChooseCostWnd"; }
    void SetData(const std::shared_ptr<GemChooseCostData>& data, engine::GameObject* itemCellTemplate);

    void onChoose(const ItemVoPtr& item);
    bool isPicked(int64_t itemId) const;
    void onClickConfirm();
    void onClickGoToTavern();

    std::shared_ptr<GemChooseCostData> m_data;
    engine::Ref<engine::GameObject> m_itemCellGo;
    std::vector<ItemVoPtr> m_picked;
    std::vector<engine::Ref<GemChooseCoseCell>> m_cells;
    engine::Ref<QVGridList> m_grid;
    bool m_isinit = false;

private:
    void build();
    void fill();
};

} // namespace kt
