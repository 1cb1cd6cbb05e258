#pragma once
// Team instances: team size, team kinds, bonus sprites and labels.
#include <array>
#include <cstdint>
#include <string_view>

namespace kt::Module {

class TeamDefine {
public:
    static constexpr int32_t TEAM_MEMBER_COUNT = 3;

    // Team kinds: cooperative battle, guild battle.
    static constexpr uint16_t TEAM_TYPE_XIETONG_BATTLE = 1;
    static constexpr uint16_t TEAM_TYPE_GUILD_BATTLE = 2;

    // Sprite names of the bonus types 1 to 5; index 0 holds the empty text.
    static constexpr std::array<std::string_view, 6> AddSpArr = {"",           "DoubleAddSp", "ThreeAddSp",
                                                                 "GuildAddSp", "VipAddSp",    "StableAddSp"};
    // Bonus label names.
    static constexpr std::array<std::string_view, 5> AddLabelArr = {"", "ExpAddLabel", "EquipAddLabel", "ItemAddLabel",
                                                                    "CrystalAddLabel"};
    // Language keys of the labels of the same index.
    static constexpr std::array<std::string_view, 5> AddLabelTextArr = {"", "Team_add_text_0001", "Team_add_text_0002",
                                                                        "Team_add_text_0003", "Team_add_text_0004"};
    // Language keys of the team setting buttons.
    static constexpr std::array<std::string_view, 2> MyTeamSettingsStrList = {"Team_btn_text_0005",
                                                                              "Team_btn_text_0006"};

    // The bonus type whose sprite has this name (exact comparison); 0 when none has it.
    static int32_t getTypeBySpName(std::string_view name);
};

} // namespace kt::Module
