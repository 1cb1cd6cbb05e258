#pragma once
// The campaign's world map: 24 areas, each standing for one field, under four difficulty tabs
// that choose which field an area opens; each area shows whether its field is locked, being
// fought or cleared. A tap on an area asks the world manager to enter its field.
#include "engine/Ref.h"
#include "features/mainui/MainUIPanels.h"
#include "ui/touch/BaseTouchArea.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

namespace engine {
class GameObject;
}
class QVGridList;

class WorldMapUI : public WorldMapPanel {
public:
    enum class SINGLE_FIELD_DIFFICULTY_TYPE : int32_t { SIMPLE = 1, DIFFICULTY = 2, NIGHTMARE = 3, REAL = 4 };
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

    // Builds the window on first use, then lets drags on the touch surface scroll the map.
    void setTouchGo(engine::GameObject* go) override;
    void onClickWorldMapName(const std::string& mapname) override;
    void onWorldMapTouchMove(engine::Vector2 delta) override;
    void changeModelType(SINGLE_FIELD_DIFFICULTY_TYPE type, bool init);
    // The field an area opens under a tab; 0 for no such area.
    static int32_t fieldIdOf(std::string_view mapname, SINGLE_FIELD_DIFFICULTY_TYPE tab);
    // The map's visible width: the design width 1136 scaled, rounded half to even.
    static int32_t viewWidth(float changeScale);
    // The clock's text: the colon blinks.
    static std::string clockText(int hour, int minute, bool colon);
    void toDestory() override;
    void Update() override;

    SINGLE_FIELD_DIFFICULTY_TYPE m_fielddifficultytype = SINGLE_FIELD_DIFFICULTY_TYPE::SIMPLE;
    bool m_isinit = false;
    double m_lastTime = 0.0;
    bool m_isshowmaohao = true;
    std::vector<engine::Ref<engine::GameObject>> m_scenego;
    engine::Ref<QVGridList> m_grid;
    engine::Ref<BaseTouchArea> m_dragscroll;

private:
    void _init();
    void initGrid();
    void initFirstPos();
    void setTapState(engine::GameObject* area, int32_t fieldId);
    void initTipVisible();
    void updateClock();
    engine::GameObject* find(std::string_view path) const;
    int32_t m_viewW = 0;
    int32_t m_viewH = 0;
    int32_t m_mapW = 0;
};

// The world map's touch area on the main screen's touch surface: a touch that starts on an area
// and ends close to where it began is a tap on that area.
class WorldTouch : public BaseTouchArea {
public:
    float m_dragMax = 100.0f;
    std::string_view typeName() const override { return "WorldTouch"; }
    virtual void onTouchCollider(engine::GameObject* go);
    virtual void onMoveUpCollider(engine::GameObject* go);
    virtual void onClickCollider(engine::GameObject* go);

    engine::Ref<engine::GameObject> m_clickGo;
    engine::Vector2 m_lastCallPos;

protected:
    void onTouchBegin() override;
    void onTouchMove() override;
    void onTouchEnd() override;
    // The area under the touch's screen position, or none.
    virtual engine::GameObject* areaUnderTouch();
};

} // namespace kt
