#pragma once
// The cells of the box and reward windows: a box preview's reward (an item with its count), and
// a reward being revealed in the reward windows (a sound and the cell's effect, then after 0.3 s
// the item or hero, with a rare effect for a rare reward). The windows wait until every revealing
// cell has ended its show before they can be closed.
#include "core/Args.h"
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "protocol/campaign_outpost.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/WndDrawsWhenReady.h"
#include "world/data/BaseData.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kt {

namespace engine {
class AudioSource;
}
class BaseItem;
class NewBarRoleCell;

// One cell of the reward window: an item, or a hero's record.
struct BoxSucCellVo {
    std::optional<qz_net::rw> p_rw;
    World::BaseDataPtr p_bd;
    bool p_israre = false;
};

// The cells of a reward window opened with (count, rewards, …, heroes, rare flags): the heroes'
// records first, then the rewards; the rare flags, when given, by position.
std::vector<BoxSucCellVo> boxSuccessCells(const Args& list);

class BoxRewardCell : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "BoxRewardCell"; }
    void setdata(engine::GameObject* itemcellgo, int32_t protoid, int32_t count, bool showname);

    engine::Ref<engine::GameObject> m_itemcellgo;
    int32_t m_protoid = 0;
    int32_t m_count = 0;
    bool m_showname = true;
    engine::Ref<BaseItem> m_itemcell;

private:
    void drawWhenReady() override;
};

// The reward row of a box preview: for each reward row of the box in wild_box_rewards_proto, in
// table order (a row without an item or a kind is no reward), a shown copy of the cell template
// under the row at scale 1, with a BoxRewardCell of the item cell layout that shows the item with
// its count, and its name when `showName`. The caller places the row for the count it gets.
std::vector<BoxRewardCell*> addBoxRewardCells(engine::GameObject* row, engine::GameObject* cellTemplate,
                                              engine::GameObject* itemCell, int32_t boxId, bool showName);

// Lays a reward row's cells out again from its left end (its grid) and, for one to three cells,
// stands the row at the x its window gives for that count; a longer row keeps the layout's x.
void standRewardRow(engine::GameObject* row, size_t cells, const std::array<float, 3>& xs);

class BoxSuccessCell : public QVBaseCell, public WndDrawsWhenReady {
public:
    static constexpr float SHOW_SEC = 0.3f;

    std::string_view typeName() const override { return "BoxSuccessCell"; }
    void SetData(const GridData& data) override;
    void SetData(const BoxSucCellVo& vo);
    GridData GetData() override { return m_row; }
    bool isShowEnd() const { return m_isShowEnd; }
    void Update() override;
    void _OnDestroy() override;

    engine::Ref<engine::GameObject> p_itemcellGo;
    engine::Ref<engine::GameObject> p_roleCellGo;
    engine::Ref<BaseItem> m_itemcell;
    engine::Ref<NewBarRoleCell> m_rolecell;
    BoxSucCellVo m_data;
    // The list's row the cell shows, as the list handed it.
    GridData m_row;
    int32_t m_protoid = 0;
    int32_t m_count = 0;
    bool m_isShowing = false;
    bool m_isShowEnd = false;
    int32_t m_showStep = 0;
    float m_showTime = 0.0f;

protected:
    void drawWhenReady() override;
    void init();
    void showItem(int32_t protoid, int32_t count);
    void startShow();
    void endShow();
    // The titled cell shows items only.
    bool m_withHero = true;

private:
    engine::Ref<engine::AudioSource> m_audio;
};

class BoxSuccessWithTitleCell : public BoxSuccessCell {
public:
    BoxSuccessWithTitleCell() { m_withHero = false; }
    std::string_view typeName() const override { return "BoxSuccessWithTitleCell"; }
    void SetData(const GridData& data) override;
    void SetData(const qz_net::rw& reward);

protected:
    void drawWhenReady() override;
};

} // namespace kt
