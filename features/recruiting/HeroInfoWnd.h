#pragma once
// The tavern's hero information window: one hero prototype with its turning model on a stage
// drawn into the window, its name, advance level, source, attack type and stars, its base
// attributes (from the advance table at an advance level that has a row), its talent bonuses, its
// special skills with their unlock levels, its normal and anger skills, and the bonus it gives once
// collected. The arrows step through the shown heroes (more stars first, then the larger id)
// unless the window was opened for this hero only; the advance level stays while browsing.
//
// The window is filled once both its layout and its data are there. A prototype the hero table lacks shows an empty
// heading and no model.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/UIForward.h"
#include "features/recruiting/InfoModelStage.h"
#include "features/recruiting/NewBarWindows.h"
#include "world/model/BaseModel.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kt {

class BarHeroSpecialCell : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "BarHeroSpecialCell"; }

    void setSpecialInfo(int32_t skilldid, int32_t upgradelevel, int32_t currentgradelevel);
    int32_t getContentHeight() const { return m_height; }

    engine::Ref<engine::ui::UILabel> p_specialLb, p_conditionLb;

private:
    int32_t m_height = 0;
    bool m_isinit = false;
};

class NewBarInfoWnd : public NewBarWindow, public InfoModelStage {
public:
    static constexpr int32_t START_WIDTH = 35;
    static constexpr int32_t WIDTH = 265;
    static constexpr int32_t HEIGHT = 28;
    static constexpr int32_t ROWNUM = 2;
    static constexpr int32_t MAXWIDTH = 460;
    static constexpr int32_t TITLEHEIGHT = 62;
    static constexpr int32_t STAR_PLACES = 6;

    std::string_view typeName() const override { return "NewBarInfoWnd"; }

    // [0] the proto id, [1] this hero only (optional), [2] the advance level (optional); the
    // layouts after the window's own are the stage and the title bar.
    void setData(const Args& list) override;
    void onLoadFin() override;
    void _OnDestroy() override;

    void refresh();
    void setArrows();
    // Steps to the neighbour (left: backward); nothing at either end.
    void browse(bool forward);
    void onAttrTitlePress(int32_t which, engine::GameObject* title, bool pressed);
    void onScrollArrow();
    void onClose();
    void onPreview();

    // The x of each star's place for a star count (counts beyond the six places show six).
    static std::array<int32_t, STAR_PLACES> starXs(int32_t star);
    // The height the talent block takes for n bonus rows (title included).
    static int32_t talentHeight(int32_t rows);

    int32_t p_selectId = 0;
    int32_t p_advanceId = 0;
    bool m_isonly = false;
    int32_t m_height = 0;
    int32_t m_talentattrNum = 0;
    engine::Ref<engine::GameObject> m_roleTexture;
    std::array<engine::Ref<engine::ui::UISprite>, STAR_PLACES> m_stars;
    std::vector<engine::Ref<BarHeroSpecialCell>> m_specialcells;

    engine::Ref<engine::GameObject> m_leftBtn, m_rightBtn, m_preBtn, m_addlevel, m_specialnode, m_scrollArrow;
    engine::Ref<engine::GameObject> m_tip, m_content;
    engine::Ref<engine::ui::UILabel> m_nameLb, m_addlevelLb, m_fromLb, m_attackLb, m_activeLb, m_collectLb;
    engine::Ref<engine::ui::UILabel> m_powerLb, m_zhihuiLb, m_nailiLb, m_attackTimeLb;
    engine::Ref<engine::ui::UILabel> m_normalNameLb, m_normalDesLb, m_angerNameLb, m_angerDesLb, m_tipLb;
    engine::Ref<engine::ui::UISprite> m_attackSp;

private:
    void lookUp();
    void prepareStage();
    void fillWnd();
    void refreshAttrs();
    void setModel();
    // The window's stage while the window lives.
    CurrentStage liveStage();
    void placeSkill(engine::GameObject* node, engine::ui::UILabel* nameLb, engine::ui::UILabel* desLb, int32_t skillId);
    int32_t scrollLimit() const;

    engine::Connections m_subs;
    bool m_filled = false;
};

} // namespace kt
