#pragma once
// The level-up tab of a mount. For the player's own mount the player picks up to five heroes as
// material, sees the experience, levels and attributes they would give, and sends the level-up;
// the server decides the real outcome, the tab only previews it (every hero counts as one unit of
// mount experience). A mount shown for display only, or another player's, shows its level,
// experience and four attributes without the material part.
#include "defs/RideDefine.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/hero_window/RoleBasePanel.h"
#include "features/hero_window/RoleTabResults.h"
#include "features/mounts/RideVo.h"
#include "ui/grid/QVBaseCell.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace qz_net {
struct horse_levelup_s2c;
} // namespace qz_net

namespace kt {

class QVBar;
class QVGridList;

// One material slot.
struct RideLeaveUpCellUIData {
    int32_t p_index = 0;
    RideVoPtr p_toridevo;
    int64_t p_heroId = 0;
    bool p_havedata = false;

    bool getIsHaveHeroData() const { return p_havedata; }
};

class RideLevelUpCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "RideLevelUpCell"; }
    // Takes a RideLeaveUpCellUIData; anything else is refused (logged).
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    // The slot number.
    GridDataId GetDataId() override;

    std::function<void()> p_chooseFunc;
    const std::shared_ptr<RideLeaveUpCellUIData>& data() const { return m_data; }

private:
    void init();

    std::shared_ptr<RideLeaveUpCellUIData> m_data;
    bool is_init = false;
    bool is_havedata = false;
    engine::Ref<engine::ui::UISprite> m_bgSp, m_iconSp;
};

// One attribute row made from the row template.
class RideLevelUpAttrAddCell {
public:
    engine::Ref<engine::ui::UILabel> p_attrstrLb;
    engine::Ref<engine::ui::UILabel> p_attrLb;
    engine::Ref<engine::ui::UILabel> p_attraddLb;
    engine::Ref<engine::GameObject> p_cellgo;
};

class RideLevelupPanel : public RoleBasePanel {
public:
    // What the hero window's tab frame passes on to this panel.
    static constexpr RoleTabResults TAB_RESULTS{RoleTabResult::UndateAttr};
    static constexpr std::string_view PANEL = "RideLevelUpPanle";
    static constexpr int32_t SLOT_COUNT = RideDefine::RIDE_LEVEL_UP_MAX_VALUE;
    static constexpr std::array<int32_t, 4> attraddorder = {3902, 3904, 3906, 3950};

    std::string_view typeName() const override { return "RideLevelupPanel"; }
    // Stores the record, finds the children on first use and refreshes; the selection is cleared.
    void setData(const World::BaseDataPtr& herodata) override;
    void undateAttr(int32_t attrkey, const World::AttrValue& newvalue, const World::AttrValue& oldvalue);
    void OnRideLevelUpSuccess(const qz_net::horse_levelup_s2c& msg);

    // The choosing window's answer: taken only while the mount window is open.
    void onChooseCallBack(const std::vector<int64_t>& ids);
    void onClickSlot();
    void onLevelUp();

    void Update() override;

    const std::vector<int64_t>& selection() const { return m_selectcostheros; }
    QVGridList* grid() const { return m_grid.get(); }
    const std::vector<RideLevelUpAttrAddCell>& attrRows() const { return m_attraddcells; }
    // The row of a key by its place in the display order (the first row for a key not shown).
    static size_t rowOf(int32_t key);

    bool isplaylevelaction = false;
    int32_t m_addlevel = 0;
    int32_t m_playstep = 0;
    int32_t m_lasttime = 0;
    float m_actiontime = 1.0f;
    bool is_init = false;
    bool is_havedata = false;

private:
    void init();
    void updateContent();
    void updateAttrRow(size_t row);
    void updateLevel();
    void updateExp();
    void updateSlots();
    void updateAddEffect();
    bool isOwn() const { return p_isselffromparent; }
    RideVoPtr storeRide() const;
    int32_t level() const;
    void startFade(engine::GameObject* go);
    void stopFade(engine::GameObject* go);
    void showLevel(int32_t level);

    std::vector<int64_t> m_selectcostheros;
    std::vector<RideLevelUpAttrAddCell> m_attraddcells;
    engine::Ref<engine::ui::UILabel> m_introceLb, m_levelstrLb, m_levelLb, m_expLb, m_desLb, m_btnLb, m_maxLb;
    engine::Ref<engine::GameObject> m_node, m_top, m_cosform, m_bottom, m_maxform, m_attrPos, m_attrTmpl, m_slotTmpl,
        m_expParBg, m_levelupBtn;
    engine::Ref<engine::ui::UIProgressBar> m_expBar, m_expAddBar;
    engine::Ref<QVBar> m_barAnim;
    engine::Ref<QVGridList> m_grid;
};

} // namespace kt
