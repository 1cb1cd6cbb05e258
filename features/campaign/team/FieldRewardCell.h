#pragma once
// One possible reward of a level: a resource or an item with its frame, icon, name, count and the
// kind of drop. A touch shows the item's tip; an item with a detail window opens that instead.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"

#include <cstdint>
#include <string_view>

namespace kt {

class FieldRewardCell : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "FieldRewardCell"; }
    void _Awake() override;
    void _OnDestroy() override;
    void setdata(int32_t protoId, int32_t count, int32_t type, bool isMulti);

    void onPress(bool pressed);
    void onClick();

    int32_t m_protoid = 0;
    int32_t m_count = 0;
    int32_t m_type = 0;
    bool IsMutilty = false;
    bool is_init = false;
    bool is_havedata = false;

private:
    void initCell();
    engine::Ref<engine::ui::UISprite> m_frameSp, m_equipTypeSp, m_iconSp;
    engine::Ref<engine::ui::UILabel> m_nameLb, m_countLb, m_typeLb;
};

} // namespace kt
