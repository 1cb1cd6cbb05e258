#pragma once
// The experience block at the top of the add-point tab: the hero's level and experience bar, the
// level change flown beside the level while shown, and the two ways to give experience (items and
// the gold rush, marked by a bobbing sale tag while the rush discount runs). At the maximum level
// the buttons give way to a note; the lord never gets the buttons.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "ui/windows/WndDrawsWhenReady.h"
#include "world/data/BaseData.h"

#include <cstdint>

namespace kt {

namespace World {
class AttrValue;
}

class RoleAddPointExpPanel : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "RoleAddPointExpPanel"; }

    // Refused (logged) without a record.
    void setData(const World::BaseDataPtr& herodata);
    void undateAttr(int32_t attrkey, const World::AttrValue& value, const World::AttrValue& oldValue);
    void onDisCountTagChange();

    // The highest level the record may reach: the lord's or a hero's row of the common values;
    // 0 (logged) when the row is missing.
    static int32_t maxLevelOf(const World::BaseData& herodata);

    World::BaseDataPtr m_herodata;
    engine::Ref<engine::GameObject> m_expAddGo;
    engine::Ref<engine::GameObject> m_expaddform;
    engine::Ref<engine::ui::UIButton> m_expItemBtn;
    engine::Ref<engine::ui::UIButton> m_expgoldBtn;
    engine::Ref<engine::GameObject> m_discountTip;
    engine::Ref<engine::GameObject> m_expmaxform;
    engine::Ref<engine::ui::UILabel> m_titleLb;
    engine::Ref<engine::ui::UILabel> m_levelstrLb;
    engine::Ref<engine::ui::UILabel> m_levelLb;
    engine::Ref<engine::ui::UIProgressBar> m_expBar;
    engine::Ref<engine::ui::UILabel> m_expLb;

private:
    void init();
    void drawWhenReady() override;
    void updateLevel();
    void updateExp();
    void onClickItem();
    void onClickGold();
};

} // namespace kt
