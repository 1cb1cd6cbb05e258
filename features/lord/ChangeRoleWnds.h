#pragma once
// The windows that dress and rename the lord: the icon and frame window with its two tabs (the
// free icons of the lord's gender, every frame), the frame list alone, and the name-and-gender
// window with the two lords side by side, a name field and, when a card is needed, the cards held.
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "features/lord/BuyIconWnd.h"
#include "features/lord/ChangeRoleFrameManager.h"
#include "tables/FixedRows.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"
#include "world/data/AttrValue.h"

#include <cstdint>

namespace kt {

class QVGridList;
class RotateModel;

// An icon of the icon tab: a free icon of the lord's gender, without a price.
class ChangeRoleIconCell : public BuyIconCell {
public:
    ChangeRoleIconCell() { m_showPrice = false; }
};

class ChangeRoleFrameCell : public QVBaseCell {
public:
    static constexpr const char* m_lockPath = "suo";
    static constexpr const char* m_selectPath = "yizhuangbei";

    void _Awake() override;
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_frameId); }
    void updateUI();

    bool is_init = false;
    bool is_havedata = false;
    int32_t m_frameId = 0;

private:
    engine::Ref<engine::ui::UISprite> m_frameSp;
    engine::Ref<engine::ui::UISprite> m_markSp;
    engine::Ref<engine::ui::UILabel> m_desLb;
};

// Every frame of the table in a grid, with the worn one marked; the frame tab and the frame
// window both show one.
class FrameList {
public:
    struct Shape {
        int cols;
        int cellW;
        int cellH;
        int startX;
        int startY;
    };
    void setUp(engine::Anchored& owner, engine::GameObject* content, engine::GameObject* tmpl, Shape shape);
    void rebuild();
    void onChangeSuccess(int32_t frameId);
    QVGridList* grid() const { return m_grid.get(); }
    int32_t normalselectId = 0;

private:
    void refresh(int32_t frameId);
    engine::Ref<QVGridList> m_grid;
    engine::Connections m_subs;
};

class ChangeRoleFramePanel : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    void setData(ChangeRoleFrameData* data);
    void onChangeSuccess(int32_t frameId) { m_list.onChangeSuccess(frameId); }

    ChangeRoleFrameData* m_data = nullptr;
    FrameList m_list;

private:
    void drawWhenReady() override { m_list.rebuild(); }
};

class ChangeRoleIconPanel : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    // The free icons the lord may take now: the list is built on the first call, refilled on each.
    void initPanel();
    void _OnDestroy() override;
    void iconChange(int32_t key, const World::AttrValue& o, const World::AttrValue& n);

    int32_t m_currenticonId = 0;
    engine::Ref<QVGridList> m_grid;

private:
    void bind();
    void drawWhenReady() override;
    engine::Connections m_subs;
};

class ChangeRoleIconAndFrameWnd : public BaseWnd {
public:
    static constexpr int32_t ICONINDEX = 0;
    static constexpr int32_t FRAMEINDEX = 1;

    void _Awake() override;
    void setDepth(int32_t depth) override;
    void onSelectTab(int32_t index);
    void onChangeSuccess(int32_t frameId);

    int32_t m_currentTab = ICONINDEX;
    engine::Ref<ChangeRoleFramePanel> m_framepanel;
    engine::Ref<ChangeRoleIconPanel> m_iconpanel;
};

class ChangeRoleFrameWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    void setData(ChangeRoleFrameData* data);
    void onChangeSuccess(int32_t frameId) { m_list.onChangeSuccess(frameId); }

    ChangeRoleFrameData* m_data = nullptr;
    FrameList m_list;

private:
    void drawWhenReady() override { m_list.rebuild(); }
};

class ChangeRoleGenderWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr int32_t CHANGE_ROLE_GENDER_SHOWCARD = ChangeRoleFrameManager::CHANGE_ROLE_GENDER_SHOWCARD;
    static constexpr int32_t CHANGE_ROLE_GENDER_UNSHOWCARD = ChangeRoleFrameManager::CHANGE_ROLE_GENDER_UNSHOWCARD;
    static constexpr int32_t DISPLAY_ID_FEMALE = Proto::fixed_rows::MODEL_CHANGE_FEMALE.id();
    static constexpr int32_t DISPLAY_ID_MALE = Proto::fixed_rows::MODEL_CHANGE_MALE.id();
    static constexpr const char* NORMAL_MALE_PATH = "cj_nanjuese_ct";
    static constexpr const char* SELECT_MALE_PATH = "cj_nanjuese_xz";
    static constexpr const char* NORMAL_FEMALE_PATH = "cj_nvjuese_ct";
    static constexpr const char* SELECT_FEMALE_PATH = "cj_nvjuese_xz";

    // Keeps the card mode (fixed for the window's life) and sets the window up once.
    void setData(int32_t cardMode);
    void onChangeCardNum() { _initCardNum(); }
    void _initCardNum();
    void onSelectGender(int32_t gender);
    void onConfirm();

    int32_t m_selectgender = -1;
    int32_t m_isneedshowcard = CHANGE_ROLE_GENDER_UNSHOWCARD;
    engine::Ref<RotateModel> m_leftModel;
    engine::Ref<RotateModel> m_rightModel;
    engine::Ref<engine::ui::UIInput> m_input;

private:
    void init();
    // The window is set up and drawn once, from its first card mode.
    void drawWhenReady() override {}
    void applyLook(RotateModel* view, bool chosen);
};

} // namespace kt
