#pragma once
// Small behaviours features put on single widgets: an icon or a title that shows the floating item
// tip while pressed, and a row of up to seven star sprites.
#include "core/KetravoBehaviour.h"
#include "defs/ItemDefine.h"
#include "engine/Ref.h"
#include "ui/text/ResourceTip.h"

#include <cstdint>
#include <vector>

namespace kt {

namespace engine::ui {
class UISprite;
}

// The resource tip that resource cells and the icons of resource markers put on their icons.
class BaseResTips : public BaseResTipsBase {
public:
    std::string_view typeName() const override { return "BaseResTips"; }

    // With needsp the node's sprite becomes the resource type's small icon.
    void setProtoId(int32_t protoId, int32_t posydis, bool needsp) override;
    bool getIsReady() const { return is_init && is_havedata; }

    engine::Ref<engine::ui::UISprite> m_resSp;
    bool is_havedata = false;
    bool is_init = false;
    int32_t m_protoId = 0;
    int32_t m_posydis = ITEM_TIP_OFFSET_Y;

protected:
    void _OnDestroy() override;

private:
    void init();
};

class BaseTitleTips : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "BaseTitleTips"; }

    void setProtoId(int32_t protoId, int32_t posydis);
    bool getIsReady() const { return is_init && is_havedata; }

    bool is_havedata = false;
    bool is_init = false;
    int32_t m_protoId = 0;
    int32_t m_posydis = ITEM_TIP_OFFSET_Y;

protected:
    void _Awake() override;
    void _OnDestroy() override;
};

class BaseStar : public KetravoBehaviour {
public:
    static constexpr int32_t p_positioncenter = 1;
    static constexpr int32_t p_positionLeft = 2;
    static constexpr int32_t STAR_COUNT = ItemDefine::STAR_MAX_STAR;

    std::string_view typeName() const override { return "BaseStar"; }

    // Grades above seven show seven stars; below zero none.
    void setStarNum(int32_t shownum);

    int32_t p_startPosX = 0;
    int32_t p_sartWidth = 27;
    int32_t p_maxNum = 7;
    int32_t p_positiontype = p_positioncenter;
    int32_t m_showNum = 0;
    std::vector<engine::Ref<engine::ui::UISprite>> m_starsps;
    bool is_havedata = false;
    bool is_init = false;

private:
    void init();
};

} // namespace kt
