#pragma once
// The add-point tab of the hero window: the experience block on top, then the three basic
// attributes raised with attribute points and the eleven potentials raised with potential points.
// Points added on a row stay local until they are sent in one distribution; the rows reload from
// the hero's point record when the server answers. Normal points stop at 500 and at the level cap
// (the level, twice the level for the lord); super points come only from cards, once a row holds
// 500 normal points. Without points left the tap leads to buying, to a point card or, for super
// points, to the real-mode campaign.
#include "core/Services.h"
#include "defs/GameValueDefine.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/hero_window/RoleBasePanel.h"
#include "features/hero_window/RoleTabResults.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qz_net {
class kvobject;
struct hero_points;
} // namespace qz_net

namespace World {
class AttrValue;
}

namespace kt {

class QVGridList;
class RoleAddPointExpPanel;

// One row of either block.
struct BaseAdd {
    int32_t attrkey = 0;
    engine::Ref<engine::GameObject> rowGo;
    engine::Ref<engine::ui::UILabel> addLebel;
    engine::Ref<engine::GameObject> addButton;
    int32_t basePoint = 0;
    int32_t addPointTmp = 0;
    int32_t basesuperPoint = 0;
    // Only cards raise super points, so this panel never does.
    int32_t addsuperPointTmp = 0;
    std::string tips;
    engine::Ref<engine::GameObject> attrObj;
    engine::Ref<engine::GameObject> attrBgGo;
};
struct AddAttrComp : BaseAdd {
    engine::Ref<engine::ui::UILabel> curLabel;
};
struct AddPotentialComp : BaseAdd {
    engine::Ref<engine::ui::UILabel> name;
    engine::Ref<engine::ui::UILabel> detail;
};

// What the panel asks of the campaign, which comes after it; until installed the trip does
// nothing (logged once).
// Filled by campaign.
struct RolePointServices {
    Hook<void()> onGotoRealLevel;
};
using RolePointHooks = Services<RolePointServices>;

class RoleAddPointPanel : public RoleBasePanel, public WndDrawsWhenReady {
public:
    // What the hero window's tab frame passes on to this panel.
    static constexpr RoleTabResults TAB_RESULTS{RoleTabResult::UpdateLeftPoint, RoleTabResult::UpdateHeroPointDispatch,
                                                RoleTabResult::UndateAttr, RoleTabResult::OnDisCountTagChange};
    static constexpr int32_t ADDPOINT_ATTR_NUM = 3;
    static constexpr int32_t ADDPOINT_POTENTIAL_NUM = 11;
    static constexpr int32_t NORMAL_POINT_MAX = GameValueDefine::MAX_ADD_POINT_NUM;
    static constexpr engine::Color BLACK_COLOR{0.0f, 0.0f, 0.0f, 1.0f};

    std::string_view typeName() const override { return "RoleAddPointPanel"; }

    void setData(const World::BaseDataPtr& heroData) override;
    void updateHeroPoint(bool isUpdateAttr, bool isUpdatePotential);
    void updateLeftPoint(int32_t type);
    void updateHeroPointDispatch(int64_t id, const std::vector<int32_t>& types,
                                 const std::vector<qz_net::kvobject>* attrs);
    void undateAttr(int32_t attrkey, const World::AttrValue& value, const World::AttrValue& oldValue);
    void onDisCountTagChange();
    void onIntroduce();

    // The level checks. `cap` is the level for a hero and twice the level for the lord.
    int32_t levelCap() const;
    bool checkCanAddAttr(int32_t n, bool tip) const;
    bool checkCanAddPotentialAttr(int32_t n, bool tip) const;
    bool checkCanAddSuperAttr(int32_t b, int32_t s, bool tip) const;
    bool checkCanAddSuperPotential(int32_t b, int32_t s, bool tip) const;

    // The add buttons' press and finish actions (the long-press button's).
    void onClickAttrAdd(engine::GameObject* button, bool isLongPress);
    void onPressAttrFinish(engine::GameObject* button, bool isLongPress);
    void onClickCapAdd(engine::GameObject* button, bool isLongPress);
    void onPressCapFinish(engine::GameObject* button, bool isLongPress);
    void onResetPoint();
    void onPressIcon(engine::GameObject* go, bool pressed);
    void onPressPoint(engine::GameObject* go, bool pressed);

    engine::Ref<RoleAddPointExpPanel> m_expPanel;
    int32_t m_fullPointAttr = 0;
    int32_t m_fullPointPotential = 0;
    std::vector<AddAttrComp> m_addAttrs;
    std::vector<AddPotentialComp> m_addPotential;
    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::ui::UIButton> m_resetBtn;
    engine::Ref<engine::ui::UILabel> m_attrLeftLb, m_potentialLeftLb, m_topTipLb;
    engine::Ref<engine::GameObject> m_tips, m_pointTip, m_attrLeftGroup, m_potentialLeftGroup;

private:
    // The two blocks share their rules; this names each block's own texts, kinds and counts.
    struct Block {
        bool potential = false;
        int32_t distype = 1;
        int32_t normalBuy = 1, superBuy = 3;     // buy kinds of the hero manager
        int32_t normalCard = 81, superCard = 83; // card detail types
        int32_t normalCardKind = 6, superCardKind = 12;
        int32_t buyTimesType = 10;
        const char* heroTip = "";
        const char* lordTip = "";
        const char* chooserTitle = "";
    };
    static const Block& attrBlock();
    static const Block& potentialBlock();

    void drawWhenReady() override;
    void build();
    void buildRow(BaseAdd& row, engine::GameObject* go, bool potential);
    BaseAdd* rowOf(const Block& block, engine::GameObject* button);
    std::vector<BaseAdd*> rows(const Block& block);
    int32_t& left(const Block& block) { return block.potential ? m_fullPointPotential : m_fullPointAttr; }
    engine::ui::UILabel* leftLabel(const Block& block) const;
    bool checkNormal(const Block& block, int32_t n, bool tip) const;
    bool checkSuper(const Block& block, int32_t b, int32_t s, bool tip) const;
    void onClickAdd(const Block& block, engine::GameObject* button, bool isLongPress);
    void onPressFinish(const Block& block, engine::GameObject* button, bool isLongPress);
    void dispatchTo(const Block& block, BaseAdd& row, int32_t n);
    void ensureDispatch(const Block& block, BaseAdd& row, bool super);
    void onBuy(const Block& block);
    void onGoToRealOutPost(int32_t kind);
    void refreshRow(const BaseAdd& row, bool potential);
    void refreshResetBtn();
    void placeTip(engine::GameObject* tip, engine::GameObject* pressed);
    int64_t heroId() const;
    const qz_net::hero_points* pointRecord() const;
};

} // namespace kt
