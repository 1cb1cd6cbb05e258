#pragma once
// File names of interface and event sounds, and the skill-sound name "walk" that a moving creature
// plays (and that the battle scene preloads). ZIYUANSHANGREN and FUSHISHANGREN name the same file.
#include <array>
#include <cstdint>
#include <string_view>

namespace kt {

class SoundDefine {
public:
    static constexpr std::string_view CREATURE_RUN = "walk";
    static constexpr std::string_view CLICKSOUND = "click.mp3";
    static constexpr std::string_view BACKSOUND = "back.mp3";
    static constexpr std::string_view EQUIP_ENCHANCE = "hammer.mp3";
    static constexpr std::string_view EQUIP_ENCHANCE_SUCCESE = "hammerSuccess.mp3";
    static constexpr std::string_view POWERUP = "powerup.mp3";
    static constexpr std::string_view SKILL_STUDY = "xuexijineng.mp3";
    static constexpr std::string_view BATTLE_WIN = "win.mp3";
    static constexpr std::string_view BATTLE_LOSE = "lose.mp3";
    static constexpr std::string_view WAR_BUTTON = "warbutton.mp3";
    static constexpr std::string_view ITEM_SHOW = "show.mp3";
    static constexpr std::string_view HERO_SHOW = "cheers.mp3";
    static constexpr std::string_view ZAHUOSHANGREN = "zahuoshangren.mp3";
    static constexpr std::string_view FUSHISHANGREN = "fushishangren.mp3";
    static constexpr std::string_view XUEYUANSHANGREN = "xueyuanshangren.mp3";
    static constexpr std::string_view ZIYUANSHANGREN = "fushishangren.mp3";
    static constexpr std::string_view SELECT_MAN = "select_men.mp3";
    static constexpr std::string_view SELECT_WOMEN = "select_women.mp3";
    static constexpr std::string_view LEVELUP = "levelup.mp3";
    static constexpr std::string_view BUY_SUCCESS = "buy_success.mp3";
    static constexpr std::string_view EQUIP_ON = "equip_on.mp3";
    static constexpr std::string_view RECEIVEGOLD = "receivegold.mp3";
    static constexpr std::string_view JIUGUANNV = "jiuguan_nv.mp3";
    static constexpr std::string_view BATTLE_WIN_01 = "win01.mp3";
    static constexpr std::string_view BATTLE_LOSE_01 = "lose01.mp3";
    static constexpr std::string_view XUEMOFA = "xuemofa.mp3";
    static constexpr std::string_view NEW_BAR_STAR = "bar_star.mp3";
    static constexpr std::string_view NEW_BAR_ONE_RECRUIT = "recruit_one.mp3";
    static constexpr std::string_view MAINCITYSOUNT = "maincity.mp3";
    static constexpr std::string_view LOGIN_SOUND = "yewai.mp3";
    static constexpr std::string_view RACINGSOUNT = "racingbg.WAV";

    // Every name above by the folder it plays from, so that what ships can be checked against them:
    // the interface sounds, and the ones played as the scene's music (the battle's end, the login
    // road's and the city's own).
    static constexpr std::array INTERFACE_SOUNDS = {CLICKSOUND,
                                                    BACKSOUND,
                                                    EQUIP_ENCHANCE,
                                                    EQUIP_ENCHANCE_SUCCESE,
                                                    POWERUP,
                                                    SKILL_STUDY,
                                                    BATTLE_WIN,
                                                    BATTLE_LOSE,
                                                    WAR_BUTTON,
                                                    ITEM_SHOW,
                                                    HERO_SHOW,
                                                    ZAHUOSHANGREN,
                                                    FUSHISHANGREN,
                                                    XUEYUANSHANGREN,
                                                    ZIYUANSHANGREN,
                                                    SELECT_MAN,
                                                    SELECT_WOMEN,
                                                    LEVELUP,
                                                    BUY_SUCCESS,
                                                    EQUIP_ON,
                                                    RECEIVEGOLD,
                                                    JIUGUANNV,
                                                    XUEMOFA,
                                                    NEW_BAR_STAR,
                                                    NEW_BAR_ONE_RECRUIT,
                                                    RACINGSOUNT};
    static constexpr std::array SCENE_MUSIC = {BATTLE_WIN_01, BATTLE_LOSE_01, LOGIN_SOUND, MAINCITYSOUNT};
    // The skill sounds the code plays by name (the rest come from the skill tables).
    static constexpr std::array SKILL_SOUNDS = {CREATURE_RUN};
};

} // namespace kt
