#pragma once
// Rankings: the ranking kinds and three static lists that give each kind and each top rank its
// sprite and title.
#include <array>
#include <cstdint>
#include <string_view>

namespace kt {

class RankDefine {
public:
    // Ranking kinds; the value indexes the static lists below.
    enum class RankType : int32_t {
        ARENA = 1,
        FIGHTFORCE = 2,
        LEVEL = 3,
        LEGEND = 4,
        LIKE = 5,
        UNLIKE = 6,
        GOLDEGG = 7,
        MAX_FIGHTFORCE = 8,
    };

    // Sprite of each rank kind, indexed by RankType 0 to 6; a kind above 6 has none.
    static constexpr std::array<std::string_view, 7> RANK_TYPE2SPRITENAME = {
        "", "phb_jingjichang", "phb_zhanli", "phb_dengji", "phb_chuanshuodu", "phb_dianzan", "phb_bishi"};
    // Sprites of ranks 1, 2 and 3; a rank above 3 is shown as its number.
    static constexpr std::array<std::string_view, 3> RANKTOPRANKPATH = {"ph_haihang1", "ph_haihang2", "ph_haihang3"};
    // Language keys of the value column, indexed by RankType 0 to 8.
    static constexpr std::array<std::string_view, 9> RANK_TYPE_TITLE_STR = {"",
                                                                            "CITY_MAIN_BUILDING_jingjichang",
                                                                            "Common_Fight_Value_Str",
                                                                            "Common_Level_Str",
                                                                            "Common_Legend_Value_Str",
                                                                            "Common_Like_Value_Str",
                                                                            "Common_UNLike_Value_Str",
                                                                            "",
                                                                            ""};
};

} // namespace kt
