/*
 * Holds the lookup names as compile-time string views, so using one needs no allocation and no
 * start-up work. Callers should pass the constant instead of retyping the text, because the value
 * is what identifies the panel and it often differs from the constant's name: ROLE_MAGIC_PANEL is
 * "MainMagic" and ACTIVITY_OPENGIFT_PANEL is "ChristmasGift".
 */
#pragma once
// Names of the sub-panels that windows load by themselves; each is registered with its templates.
#include <string_view>

namespace kt {

class PanelNameDefine {
public:
    static constexpr std::string_view ROLE_ATTR_PANEL = "Attribute";
    static constexpr std::string_view ROLE_MAGIC_PANEL = "MainMagic";
    static constexpr std::string_view ROLE_SKILL_PANEL = "RoleSkillPanel";
    static constexpr std::string_view ROLE_ADDPOINT_PANEL = "AddPoint";
    static constexpr std::string_view ROLE_ADVANCE_PANEL = "Advance";
    static constexpr std::string_view ROLE_TREASURE_PANEL = "Treasure";
    static constexpr std::string_view ROLE_SOUL_PANEL = "SoulPanel";
    // Names match letter by letter, so this spelling and the registered one can only change
    // together.
    static constexpr std::string_view RIDE_LEVELUP_PANEL = "RideLevelUpPanle";
    static constexpr std::string_view RIDE_ADVANCE_PANEL = "RideAdvancePanel";
    static constexpr std::string_view RIDE_SKILL_PANEL = "RideSkillPanel";
    static constexpr std::string_view RIDE_OTHER_ADVANCE_PANEL = "RideOtherAdvancePanel";
    // The values of the activity group share no common prefix, so code that needs to know whether
    // a panel belongs to an activity must compare with these constants and cannot test the start
    // of the text.
    static constexpr std::string_view ACTIVITY_YAOSHAIZI_PANEL = "YaoShaiZi";
    static constexpr std::string_view ACTIVITY_DISCOUNT_PHY_PANEL = "PhyDiscount";
    static constexpr std::string_view ACTIVITY_DISCOUNT_EXPRUSH_PANEL = "ExprushDiscount";
    static constexpr std::string_view ACTIVITY_DISCOUNT_CLOOECT_PANEL = "CollectDiscount";
    static constexpr std::string_view ACTIVITY_BEATBOSS_PANEL = "AccBeat";
    static constexpr std::string_view ACTIVITY_DRAWTENHERO_PANEL = "AccTenDraw";
    static constexpr std::string_view ACTIVITY_BARDISCOUNT_PANEL = "BarDiscountActPanel";
    static constexpr std::string_view ACTIVITY_ACCCOST_PANEL = "AccCostGold";
    static constexpr std::string_view ACTIVITY_OPENGIFT_PANEL = "ChristmasGift";
    static constexpr std::string_view ACTIVITY_LOGINGIFT_PANEL = "AccLogin";
    static constexpr std::string_view EQUIP_INFO_PANEL = "EquipInfoTip";
    static constexpr std::string_view EQUIP_CHANGE_PANEL = "EquipChange";
    static constexpr std::string_view EQUIP_SOURCE_PANEL = "EquipSource";
    static constexpr std::string_view EQUIP_GEMSTONECHANGE_PANEL = "EquipGemStoneChange";
    static constexpr std::string_view LEAGUEWAR_LEAVEMESSAGE_PANEL = "LeagueMessagePanel";
};

} // namespace kt
