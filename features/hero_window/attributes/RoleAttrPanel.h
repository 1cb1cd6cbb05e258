#pragma once
// The attribute tab of the hero window, for the lord and for heroes, the player's own or an
// inspected player's: the 21 battle attributes in two columns, the normal and (for heroes) the
// active skill with their resolved descriptions, and the special skills a hero gains at advance
// levels, one under the other in one vertical scroll area.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/hero_window/RoleBasePanel.h"
#include "features/hero_window/RoleTabResults.h"
#include "features/hero_window/attributes/RoleAttrCell.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace kt {

class QVGridList;

// One special skill of a hero, with the advance level it still needs.
class RoleSpecialCell : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "RoleSpecialCell"; }

    // The flag is the caller's own-roster flag; the entry reads nothing of it.
    void setSpecialInfo(int32_t skillId, int32_t upgradeLevel, const World::BaseData& herodata, bool isself);
    int32_t getContentHeight() const { return m_height; }

    engine::Ref<engine::ui::UILabel> p_specialLb;
    engine::Ref<engine::ui::UILabel> p_conditionLb;
    int32_t m_height = 0;

private:
    // The entry binds its labels on its first skill and lays each skill out as it is given.
    void drawWhenReady() override {}
};

class RoleAttrPanel : public RoleBasePanel {
public:
    // What the hero window's tab frame passes on to this panel.
    static constexpr RoleTabResults TAB_RESULTS{RoleTabResult::UndateAttr};
    static constexpr std::string_view PANEL = "RoleAttrPanel";
    static constexpr size_t ATTR_COUNT = 21;
    // The force variant; the lord and heroes that do not fight by force show the magic keys in
    // the same three places.
    static constexpr std::array<int32_t, ATTR_COUNT> FORCE_ORDER = {3908, 4004, 3914, 3910, 3902, 3904, 3906,
                                                                    3950, 3928, 3934, 3942, 3936, 3940, 3916,
                                                                    3918, 3920, 3924, 3932, 3944, 3016, 3948};
    // The three places whose key follows the attack type (force power, its percentage, force hit)
    // and the magic key each shows then.
    static constexpr std::array<std::pair<size_t, int32_t>, 3> MAGIC_PLACES = {{{0, 3912}, {9, 3938}, {14, 3922}}};

    std::string_view typeName() const override { return "RoleAttrPanel"; }

    void setData(const World::BaseDataPtr& herodata) override;
    // One attribute of the shown hero changed: its cell is drawn again; keys not listed are ignored.
    void undateAttr(int32_t attrkey, const World::AttrValue& value, const World::AttrValue& old);
    bool getIsHaveAttrInDetail(int32_t attrkey) const;
    // The key's place in the order; 0 when it is not listed.
    int32_t getAttrDetainIndexByAttrKey(int32_t attrkey) const;

    std::array<int32_t, ATTR_COUNT> attrorder = FORCE_ORDER;
    int32_t m_normalmaxheight = 52;
    int32_t m_contentHeight = 0;
    std::vector<RoleAttrCell> m_attrcells;
    std::vector<engine::Ref<RoleSpecialCell>> m_specialcells;
    engine::Ref<QVGridList> m_grid;
    bool is_init = false;
    bool is_havedata = false;

    engine::Ref<engine::GameObject> m_attrnode, m_attrform, m_attrNodeTmpl, m_specialdes;
    engine::Ref<engine::GameObject> m_skillnode, m_talentnode;
    engine::Ref<engine::GameObject> m_specialnode, m_specialform, m_specialNodeTmpl;
    engine::Ref<engine::ui::UISprite> m_attrbg, m_skillbg, m_specialbg;
    engine::Ref<engine::ui::UILabel> m_attrtitle, m_skilltitle, m_specialtitle, m_normalLb, m_talentLb;

private:
    void build();
    void updateAttr();
    void updateSkill();
    void updateSpecial();
    bool isLord() const;
};

} // namespace kt
