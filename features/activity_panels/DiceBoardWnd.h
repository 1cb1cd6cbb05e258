#pragma once
// The dice board: the squares with the reward each holds, the marker on the square reached, the
// rolling die, and the walk to the square the server chose; and the result window of a throw, with
// what each face would give, to go forward or pay for a new throw.
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "protocol/dice.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class BaseItem;
class QVGridList;

class ActivityYaoShaiZiCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "ActivityYaoShaiZiCell"; }

    void setItemcellGo(engine::GameObject* tmpl);
    void setLineDirection(const engine::Vector3& from, const engine::Vector3& to);
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_index); }
    GridDataId GetDataId() override { return GridDataId(int64_t{m_index}); }
    void updateIsPass();
    void onStartGo();
    bool lit() const;

private:
    void updateUI();

    engine::Ref<BaseItem> m_itemcell;
    int32_t m_index = 0;
};

class ActivityYaoShaiZiWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view NAME = WndNameDefine::ACTIVITY_YAOSHAIZI_WND_NAME;
    static constexpr int32_t STEP_MS = 100;
    std::string_view typeName() const override { return "ActivityYaoShaiZiWnd"; }

    void setData(engine::GameObject* itemcellgo);
    void onThrowReinit();
    void onThrowFinish(const qz_net::dice_throw_s2c& msg);
    void onSureGo(const qz_net::dice_rewards_s2c& msg);

    // The position of square n under the board origin.
    static engine::Vector3 squarePosition(int32_t n);

    // State, for tests.
    int32_t currentPos() const { return m_currentpos; }
    bool walking() const { return m_walking; }
    bool rolling() const { return m_isplaying; }
    const std::vector<engine::Ref<ActivityYaoShaiZiCell>>& cells() const { return m_cells; }

    void Update() override;

private:
    void drawWhenReady() override { fill(); }
    void init();
    void fill();
    // The marker on the current square, the board scrolled to it, the squares redrawn.
    void placeMarker();
    void onRollFinished();
    void step();
    float markerViewY() const;

    engine::Ref<engine::GameObject> m_itemcellGo;
    engine::Ref<QVGridList> m_grid;
    std::vector<engine::Ref<ActivityYaoShaiZiCell>> m_cells;
    int32_t m_currentpos = 0;
    int32_t m_finaltopos = 0;
    int32_t m_movingpos = 0;
    bool m_walking = false;
    std::optional<qz_net::dice_throw_s2c> m_throwdata;
    std::optional<qz_net::dice_rewards_s2c> m_rewarddata;
    std::array<std::string, 8> m_iconpaths{};
    bool m_isplaying = false;
    int32_t m_lasttime = 0;
    int32_t m_currentindex = 0;
    engine::Vector3 m_origionpos;
};

class YaoShaiziTipCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "YaoShaiziTipCell"; }

    void setItemcellGo(engine::GameObject* tmpl);
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_index); }
    GridDataId GetDataId() override { return GridDataId(int64_t{m_index}); }
    BaseItem* item() const { return m_itemcell.get(); }

private:
    engine::Ref<BaseItem> m_itemcell;
    int32_t m_index = 0;
};

class YaoShaiziTipWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view NAME = WndNameDefine::YAOSHAIZI_TIP_WND_NAME;
    std::string_view typeName() const override { return "YaoShaiziTipWnd"; }

    void SetData(engine::GameObject* itemcellGo, const qz_net::dice_throw_s2c& msg);
    const std::vector<engine::Ref<YaoShaiziTipCell>>& faces() const { return m_cells; }

private:
    void drawWhenReady() override { fill(); }
    void init();
    void fill();

    qz_net::dice_throw_s2c m_data;
    engine::Ref<engine::GameObject> m_itemcellGo;
    std::vector<engine::Ref<YaoShaiziTipCell>> m_cells;
};

void installYaoShaiZiWnd();
void installYaoShaiziTipWnd();
// The hub's dice replies reach the open board.
void installDiceCalls();
ActivityYaoShaiZiWnd* openYaoShaiZiWnd();

} // namespace kt
