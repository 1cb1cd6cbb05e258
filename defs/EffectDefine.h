/*
 * Supplies effect code with shared compile-time constants and has no methods or data of its own.
 * Pool states and frame rates are plain int32_t numbers, asset names are string views, and the
 * position, movement and UI kinds are scoped enums that need a cast to compare with a raw number.
 */
#pragma once
// States of a pooled visual effect, and the names and frame rates of UI effects.
#include <cstdint>
#include <string_view>

namespace kt {

class EffectDefine {
public:
    // States of a pooled visual effect; no state has the value 4.
    static constexpr int32_t LOADING = 1;
    static constexpr int32_t LOADED = 2;
    static constexpr int32_t LOADED_TOPLAY = 3;
    // The values do not follow one numeric order: 103 stands between 3 and 5, so a test such as
    // state >= RUNNING would also accept this state. Compare states by name.
    static constexpr int32_t LOADED_TOCACHE = 103;
    static constexpr int32_t RUNNING = 5;
    static constexpr int32_t END = 6;
    static constexpr int32_t RUBBISH = 7;
    static constexpr int32_t PAUSE = 8;
    static constexpr int32_t CACHED = 9;
    static constexpr int32_t CACHED_WAITPLAY = 10;

    // UI effect asset names (text).
    static constexpr std::string_view UIEFFECT_NAME_RACING_GET = "lingqujiangli_UI";
    static constexpr std::string_view UIEFFECT_NAME_TASK_TIP = "renwujiangli_UI";
    static constexpr std::string_view UIEFFECT_NAME_SIGN_BOX_TIP = "qiandaojiangli_UI";
    static constexpr std::string_view UIEFFECT_NAME_GET_VIP_EXP_TIP = "chongzhi_zhuanshilingqu_UI";
    static constexpr std::string_view UIEFFECT_NAME_NORMAL_RECRUIT_PAI = "zhaomofanpai_UI";
    static constexpr std::string_view UIEFFECT_NAME_SPECIAL_RECRUIT_PAI = "zhaomofanpai_zika_UI";
    static constexpr std::string_view UIEFFECT_NAME_SPECIAL_RECRUIT_SHOW_PAI_ZI = "zhaomubaokai_zise_UI";
    static constexpr std::string_view UIEFFECT_NAME_SPECIAL_RECRUIT_SHOW_PAI_JIN = "zhaomubaokai_jinse_UI";
    // The _ZI and _JIN names differ only in zise and jinse.
    static constexpr std::string_view UIEFFECT_NAME_SPECIAL_RECRUIT_SHILIANCHOU_ZI = "zhaomo_shilianchou_zise_UI";
    static constexpr std::string_view UIEFFECT_NAME_SPECIAL_RECRUIT_SHILIANCHOU_JIN = "zhaomo_shilianchou_jinse_UI";
    static constexpr std::string_view UIEFFECT_NAME_GUIDE_CIRCLE = "yindaoxiaoshou_UI";
    static constexpr std::string_view UIEFFECT_NAME_BUILDING = "jianzhaozhong_chuizi_UI";
    static constexpr std::string_view UIEFFECT_NAME_BUILD_FINISH_COME = "jianzhao_chuxian_UI";
    static constexpr std::string_view UIEFFECT_NAME_BUILDING_FIRE = "fangzizhaohuo_ui_qyb";
    // Endings vary between _UI and _ui_qyb, so keep each name letter for letter instead of adding
    // a common suffix.
    static constexpr std::string_view UIEFFECT_NAME_BOSS_COME = "bosslaixi_ui_qyb";

    // UI effect frame rates (32-bit, frames per second).
    static constexpr int32_t UIEFFECT_ICONBG_FPS = 8;
    // At 15 frames per second a frame lasts about 67 ms, against 125 ms for the icon background's
    // 8.
    static constexpr int32_t UIEFFECT_BTN_FPS = 15;
    static constexpr int32_t UIEFFECT_BOX_FPS = 15;
    static constexpr int32_t UIEFFECT_SEND_FOOD_FPS = 15;

    enum class EffectPosType : int32_t {
        BODY = 1,
        WORLD = 2,
        UI = 3,
    };

    enum class VitroEffectNeedMove : int32_t {
        // Both values are non-zero, so a conversion to bool cannot tell them apart.
        NOTMOVE = 1,
        MOVE = 2,
    };

    enum class EffectUIEffectType : int32_t {
        ICON = 1,
        BTN = 2,
        BOX = 3,
        SEND_FOOD = 4,
    };
};

} // namespace kt
