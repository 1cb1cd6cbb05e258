#pragma once
// "HeroUpLevelWnd": the lord's new level and one line per changed attribute, popped in, held for
// about a second, then shrunk and faded; it hides itself at the end, or on a tap of its background.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "protocol/hero_roster.h"
#include "ui/windows/BaseWnd.h"

#include <memory>
#include <vector>

namespace kt {

class HeroLevelUpWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "HeroLevelUpWnd"; }

    // Refused (logged) without a message.
    void setData(const std::shared_ptr<const qz_net::hero_levelup_s2c>& data);
    const std::vector<engine::Ref<engine::GameObject>>& attrLines() const { return m_lines; }

    engine::Ref<engine::ui::UISprite> m_bgSp;
    engine::Ref<engine::ui::UILabel> m_levelLb;
    engine::Ref<engine::GameObject> m_attrGo;
    bool is_init = false;
    bool is_havedata = false;
    std::shared_ptr<const qz_net::hero_levelup_s2c> m_data;

private:
    void init();
    void initWnd();
    void playAction();

    std::vector<engine::Ref<engine::GameObject>> m_lines;
};

} // namespace kt
