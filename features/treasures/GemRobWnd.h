/*
 * Declares the rob window and its row. Rows report a chosen role id through a callback, while the
 * window holds the fragment id, the owner list and the shared template for the heads.
 */
#pragma once
// The fragment rob window: the players who hold one fragment, each with a rob button, the robs
// left with the way to buy more, and a refresh of the owners.
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "features/treasures/GemData.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace qz_net {
struct treasure_chip_owner_list_s2c;
struct treasure_chip_refresh_owners_s2c;
struct t_chip_owner;
} // namespace qz_net

namespace kt {

class BaseRoleCell;
class QVGridList;

class GemFragmentRobCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "GemFragmentRobCell"; }
    // Sets up the row once; a null template gives a row without a head.
    void setTemplate(engine::GameObject* headCellTemplate);
    void SetData(const GridData& data) override;
    void SetData(const std::shared_ptr<GemCilpOwnerVo>& owner);
    GridData GetData() override { return GridData(m_vo); }

    // Receives the owner's role id on a tap; it may be empty, and the tap is then ignored.
    std::function<void(int64_t)> m_choose;
    std::shared_ptr<GemCilpOwnerVo> m_vo;
    engine::Ref<BaseRoleCell> m_head;

private:
    void draw();
};

class GemRobWnd : public BaseWnd {
public:
    static constexpr std::string_view WND = WndNameDefine::GEM_ROB_NAME;
    static constexpr float CELL_H = 123;

    std::string_view typeName() const override { return "GemRobWnd"; }
    void setData(const qz_net::treasure_chip_owner_list_s2c& msg, engine::GameObject* headCellTemplate);
    void onLeftTimesChange();
    void onRefreshBack(const qz_net::treasure_chip_refresh_owners_s2c& msg);

    void onRob(int64_t roleId);
    void onClickRefresh();
    void onClickBuy();

    int32_t m_chipProtoId = 0;
    // Copied from the latest message; fill() derives m_vos and the rows from it.
    std::vector<qz_net::t_chip_owner> m_owners;
    // Must be set before the grid creates cells, which take their heads from it.
    engine::Ref<engine::GameObject> m_headCellGo;
    std::vector<engine::Ref<GemFragmentRobCell>> m_cells;
    std::vector<std::shared_ptr<GemCilpOwnerVo>> m_vos;
    engine::Ref<QVGridList> m_grid;
    // Set at the start of build(); refresh answers and counter changes are ignored until then.
    bool m_isinit = false;

private:
    void build();
    void fill();
};

} // namespace kt
