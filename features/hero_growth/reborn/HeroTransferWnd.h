#pragma once
// The transfer between two heroes, or two mounts of one star count: each side shows its record
// and, as the values after the transfer, those of the other side (heroes: level, attribute and
// potential points; mounts: level and each carried skill). Confirming sends the left record as the
// source and the right one as the target. While the transfer cooldown runs, the button offers the
// forced transfer with its price.
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/hero_growth/reborn/RebornActionWnd.h"
#include "features/hero_growth/reborn/RebornWidgets.h"
#include "features/mounts/RideVo.h"
#include "ui/windows/WndDrawsWhenReady.h"
#include "ui/grid/QVBaseCell.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class NewBarRoleCell;
class QVGridList;

struct HeroTransferRideSkillCellData {
    RideVoPtr p_selfrideVo;
    RideVoPtr p_transferrideVo;
    int32_t p_skillindex = 0;
    bool p_ischangetodata = false;

    int32_t getSelfSkillLevel() const;
    int32_t getTransferSkillLevel() const;
};

// One carried mount skill: this side's level and the other side's, each greyed or locked where
// the slot is not open on that mount.
class RideSkillTip;

class HeroTransferRideSkillCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "HeroTransferRideSkillCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;

    engine::Ref<engine::ui::UILabel> m_nameLb, m_beforeLb, m_afterLb;
    engine::Ref<engine::ui::UISprite> m_bgSp, m_iconSp;
    engine::Ref<engine::GameObject> m_selfLock, m_otherLock;
    // The skill's press tip on the icon.
    engine::Ref<RideSkillTip> m_skilltip;

private:
    void init();
    void updateUI();

    std::shared_ptr<HeroTransferRideSkillCellData> m_data;
    bool is_init = false;
    bool is_havedata = false;
};

// One side of the transfer window.
class HeroTransferCell : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "HeroTransferCell"; }

    // The window's callback with the newly chosen record (or none) and the side flag.
    std::function<void(const World::BaseDataPtr&, bool)> p_onChooseTransferDataChange;

    void SetCellGo(engine::GameObject* herocellGo, engine::GameObject* skillcellGo, engine::GameObject* skillnodeGo,
                   QVGridList* grid);
    void SetData(const World::BaseDataPtr& basedata, const World::BaseDataPtr& changetodata, bool ischangetodata);
    engine::GameObject* getHeroCellGo() const;
    bool getIsReady() const { return readyToDraw(); }
    void onChoose();
    void onChooseLeftHeroCallBack(const std::vector<int64_t>& ids);

    const std::vector<engine::Ref<HeroTransferRideSkillCell>>& skillRows() const { return m_skillCells; }

    engine::Ref<engine::ui::UILabel> m_titleLb, m_desLb;
    engine::Ref<engine::GameObject> m_chooseArea, m_heroNode;
    engine::Ref<engine::ui::UILabel> m_beforeLevelLb, m_afterLevelLb, m_beforeAttrLb, m_afterAttrLb,
        m_beforePotentialLb, m_afterPotentialLb;
    engine::Ref<engine::ui::UILabel> m_rideBeforeLevelLb, m_rideAfterLevelLb;
    engine::Ref<NewBarRoleCell> m_leftHeroCell;

private:
    void bind();
    void drawWhenReady() override;
    void updateSkillRows();

    World::BaseDataPtr m_selfdata;
    World::BaseDataPtr m_changetodata;
    bool m_ischangetodata = false;
    std::string m_NA;
    engine::Ref<engine::GameObject> m_herocellGo, m_skillCellGo, m_skillnodeGo;
    engine::Ref<QVGridList> m_grid;
    std::vector<engine::Ref<HeroTransferRideSkillCell>> m_skillCells;
    std::vector<engine::Ref<HeroTransferRideSkillCell>> m_recycleskillCells;
};

class HeroTransferWnd : public RebornActionWnd {
public:
    static constexpr std::string_view WND = WndNameDefine::HERO_TRANSFER_WND;

    std::string_view typeName() const override { return "HeroTransferWnd"; }
    std::string getWndName() override { return std::string(WND); }

    // The server's success: both sides show their records as they are now.
    void HeroTransferCallBack();
    void onTransfer();

    const World::BaseDataPtr& left() const { return m_chooseLeftData; }
    const World::BaseDataPtr& right() const { return m_chooseRightData; }

    engine::Ref<engine::GameObject> m_rideNode, m_transferEffect;
    engine::Ref<HeroTransferCell> m_lefttransfercell, m_rightransfercell;
    engine::Ref<QVGridList> m_ridegrid;

protected:
    const Action& action() const override;
    int32_t cooldownLeft() const override;
    void build(engine::GameObject* root) override;
    void refresh() override { UpdateTransferData(); }
    void onAction() override { onTransfer(); }

private:
    void UpdateTransferData();
    // The end of the success animation: the effect, both sides and the cooldown refreshed, the tip.
    void transferShown();
    void onTransferDataChange(const World::BaseDataPtr& changedata, bool ischangetodata);

    engine::Ref<engine::GameObject> m_skillCellGo;
    World::BaseDataPtr m_chooseLeftData;
    World::BaseDataPtr m_chooseRightData;
};

} // namespace kt
