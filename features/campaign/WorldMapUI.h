#pragma once
// The campaign's world map: 24 areas, each standing for one field, under four difficulty tabs
// that choose which field an area opens; each area shows whether its field is locked, being
// fought or cleared. A tap on an area asks the world manager to enter its field.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

namespace engine {
class GameObject;
}

class WorldMapUI : public KetravoBehaviour {
public:
    enum class SINGLE_FIELD_DIFFICULTY_TYPE : int32_t { SIMPLE = 1, DIFFICULTY = 2, NIGHTMARE = 3, REAL = 4 };
    static constexpr int32_t FUNCTION_OPEN_ID_REAL_OUTPOST = 37;
    // The areas in table order; area i stands for base id i + 1.
    static constexpr std::array<std::string_view, 24> AREAS = {"SenLin",
                                                               "CaoYuan",
                                                               "ShaMo",
                                                               "XueShan",
                                                               "HuoShan",
                                                               "AnYing",
                                                               "MuSe",
                                                               "SiWang",
                                                               "YuanGu",
                                                               "MoRi",
                                                               "ShanQiu",
                                                               "BingYuan",
                                                               "ErMoHuiLang",
                                                               "JiErRongLu",
                                                               "ChenShuiXiaGu",
                                                               "HuangWuZhidi",
                                                               "LongZhiGaoGiang",
                                                               "XueXingGuYun",
                                                               "YanMoShanLing",
                                                               "FengYinGuDu",
                                                               "JinJiSenLin",
                                                               "MengyanKuangjing",
                                                               "JinJiMuDi",
                                                               "ChuanSongMen"};

    std::string_view typeName() const override { return "WorldMapUI"; }

    // Builds the window on first use.
    void setTouchGo(engine::GameObject* go);
    void onClickWorldMapName(const std::string& mapname);
    void changeModelType(SINGLE_FIELD_DIFFICULTY_TYPE type, bool init);
    // The field an area opens under a tab; 0 for no such area.
    static int32_t fieldIdOf(std::string_view mapname, SINGLE_FIELD_DIFFICULTY_TYPE tab);
    void toDestory();

    SINGLE_FIELD_DIFFICULTY_TYPE m_fielddifficultytype = SINGLE_FIELD_DIFFICULTY_TYPE::SIMPLE;
    bool m_isinit = false;
    std::vector<engine::Ref<engine::GameObject>> m_scenego;

private:
    void _init();
    void setTapState(engine::GameObject* area, int32_t fieldId);
    void initTipVisible();
    engine::GameObject* find(std::string_view path) const;
};

} // namespace kt
