#pragma once
// The level gifts: one gift per level_pack_proto row, each unlocked by a lord level and claimed
// once. A cell shows its pack's level, up to four rewards and its stored state; its claim is sent
// only once the lord has reached the level, and the state the server pushes redraws the cell.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kt {

class BaseItem;
class QVGridList;
class QVSpriteAnimation;

class ActivityGiftCell : public QVBaseCell, public DrawsWhenReady {
public:
    static constexpr size_t REWARD_SLOTS = 4;

    std::string_view typeName() const override { return "ActivityGiftCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_packId); }
    GridDataId GetDataId() override { return int64_t{m_packId}; }
    void setCellsObject(engine::GameObject* itemTemplate);
    // Redraws the claimed, claimable or locked state from the stored gift of the pack's level.
    void onStateChange();
    // The claim button: below the pack's level a tip, else the claim request.
    void onGetReward();

    int32_t packId() const { return m_packId; }
    // The reward cells in use, in slot order.
    std::vector<BaseItem*> rewardCells() const;

private:
    void init();
    void drawWhenReady() override;

    int32_t m_packId = 0;
    int32_t m_level = 0;
    std::array<engine::Ref<BaseItem>, REWARD_SLOTS> m_items{};
    size_t m_shown = 0;
    engine::Ref<QVSpriteAnimation> m_glow;
    bool is_init = false;
};

class ActivityLevelGiftWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "ActivityLevelGiftWnd"; }

    void setData(engine::GameObject* itemcellgo);
    // The stored gift of `level` changed: the cell of the last pack of that level redraws.
    void onLevelGiftStateChange(int32_t level, int32_t tag);

    QVGridList* grid() const { return m_grid.get(); }
    ActivityGiftCell* cellOfPack(int32_t packId) const;

private:
    void drawWhenReady() override;
    void init();

    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::GameObject> m_itemGo;
};

void installLevelGiftWnd();
ActivityLevelGiftWnd* openLevelGiftWnd();

} // namespace kt
