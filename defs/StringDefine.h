/*
 * Keeps the texts that several windows have to spell alike: two patterns with numbered places, and
 * the names under which sprites are looked up. All are compile-time views of string literals, so
 * nothing is allocated and the views stay valid for the whole run. A sprite name is a key into the
 * art resources and must change together with them.
 */
#pragma once
// Format strings and sprite names shared by several windows: the resource amount and the flying
// resource tip, and the sprites of the resource box, the work queues, building markers, gem-stone
// sockets, campaign pointers, special equipment tips, where a hero or mount comes from, the versus
// loading background, small buttons and big progress bars.
#include <cstdint>
#include <string_view>

namespace kt {

// Some constants share one sprite name on purpose of use, not of identity, so a name read back
// from a sprite does not tell which constant set it.
class StringDefine {
public:
    // Format strings.
    static constexpr std::string_view barStrFomat = "{0}/{1}";
    // The angle brackets are ordinary text and only the numbers in braces are replaced: filled
    // with a, b and c it gives "a <b> c".
    static constexpr std::string_view flyResSysTips = "{0} <{1}> {2}";

    static constexpr std::string_view SP_NAME_XIANGZI = "jz_cunchuliang";
    static constexpr std::string_view NORMAL_DRUG_INFO_SP_NAME = "jz_xiaojingyanyaoshui";
    static constexpr std::string_view PERCENT_DRUG_INFO_SP_NAME = "jz_qianghuayaoshui";
    static constexpr std::string_view CONSTRUCT_QUEUE_EMPTY_TAG_NAME = "jz_duihuancd";
    static constexpr std::string_view CONSTRUCT_QUEUE_BUILDING_TAG_NAME = "jz_jianzhuweidacheng";
    static constexpr std::string_view CONSTRUCT_QUEUE_TECH_TAG_NAME = "yanjiu";
    static constexpr std::string_view CONSTRUCT_QUEUE_TASK_TAG_NAME = "renwu";
    static constexpr std::string_view CONSTRUCT_QUEUE_NORMAL_BAR_SP_NAME = "jiugongge_jz_zong";
    static constexpr std::string_view CONSTRUCT_QUEUE_FREE_BAR_SP_NAME = "jiugongge_jz_zi";
    static constexpr std::string_view CONSTRUCT_QUEUE_HELP_BAR_SP_NAME = "jiugongge_jz_lan";
    // The QUEUE2 bars are a second set for the same three states, normal, free and help, with
    // sprites other than those of the first set.
    static constexpr std::string_view CONSTRUCT_QUEUE2_NORMAL_BAR_SP_NAME = "jiugongge_dadutiao_tiaohuang";
    static constexpr std::string_view CONSTRUCT_QUEUE2_FREE_BAR_SP_NAME = "jiugongge_dadutiao_tiaozi";
    // The same sprite as PROGRESS_BAR_BIG_BLUE; new art under this name changes both.
    static constexpr std::string_view CONSTRUCT_QUEUE2_HELP_BAR_SP_NAME = "jiugongge_dadutiao_tiaolan";
    static constexpr std::string_view CONSTRUCT_QUEUE_SPEED_ACTION_SP_NAME = "jz_zonganniu";
    // The name of the action sprite with "_kuaijin" added; the two are separate sprites, one for
    // the button and one for the tag.
    static constexpr std::string_view CONSTRUCT_QUEUE_SPEED_TAG_SP_NAME = "jz_zonganniu_kuaijin";
    static constexpr std::string_view CONSTRUCT_QUEUE_CHECK_ACTION_SP_NAME = "jz_lananniu";
    // Built like the speed pair: the action name with "_chakan" added.
    static constexpr std::string_view CONSTRUCT_QUEUE_CHECK_TAG_SP_NAME = "jz_lananniu_chakan";
    static constexpr std::string_view CONSTRUCT_QUEUE_FREE_ACTION_SP_NAME = "jz_mianfeianniu";
    // The same sprite as the check action, so help and check cannot be told apart by the sprite
    // name.
    static constexpr std::string_view CONSTRUCT_QUEUE_HELP_ACTION_SP_NAME = "jz_lananniu";
    static constexpr std::string_view BUILDING_FEIXU_SP_NAME = "zc_feixu";
    static constexpr std::string_view BUILDING_LOCK_SP_NAME = "zc_suodingweikaiqi";
    static constexpr std::string_view BUILDING_TASK_GOTO = "jiugongge_jz_duijianrenwu2";
    // Differs from BUILDING_TASK_GOTO only by the missing 2 at the end, so a prefix comparison
    // would take one for the other.
    static constexpr std::string_view BUILDING_TASK_REWARD = "jiugongge_jz_duijianrenwu";
    static constexpr std::string_view EQUIP_GEM_STONE_UNOPEN_NAME = "dakongsuoding";
    static constexpr std::string_view EQUIP_GEM_STONE_NEXTOPEN_NAME = "jijiangdakong";
    static constexpr std::string_view EQUIP_GEM_STONE_OPEN_NAME = "dakongsuokaiqiding";
    static constexpr std::string_view FIELD_POINTER_TOWER_NAME = "yewaipsta";
    static constexpr std::string_view FIELD_POINTER_SECONDFIELD_NAME = "yewaifuben";
    static constexpr std::string_view SEPCIAL_TIP_ENHANCE_QEUIP = "zc_qianghua";
    static constexpr std::string_view SEPCIAL_TIP_GEMSTONE_CANLEVELUP = "zc_baoshishengji";
    static constexpr std::string_view HERO_RIDE_FROM_VIP_NAME = "vip";
    static constexpr std::string_view HERO_RIDE_FROM_ACTIVITY_NAME = "huodong_biao";
    static constexpr std::string_view LOADING_PVP_TEXTUREBG_NAME = "jz_denglu_di_lz";
    static constexpr std::string_view SMALL_BTN_BLUE_NAME = "jiugongge_zuixiaoanniu_lan";
    static constexpr std::string_view SMALL_BTN_YELLOW_NAME = "jiugongge_zuixiaoanniu_huang";
    // Not the yellow bar of the second queue set, which is "jiugongge_dadutiao_tiaohuang"; the
    // blue pair does share one name.
    static constexpr std::string_view PROGRESS_BAR_BIG_YELLOW = "jiugongge_dutiaohuang_tiao";
    static constexpr std::string_view PROGRESS_BAR_BIG_BLUE = "jiugongge_dadutiao_tiaolan";
};

} // namespace kt
