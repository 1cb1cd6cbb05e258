#pragma once
// The drawing of a dungeon fate: three 3D cards shuffle, a tap on one draws a fate, which turns
// face up on that card with a panel naming it, its effect and a model filmed into a texture; the
// player enters with it or redraws for gold or a fate card. A best bonus asks before it is
// redrawn. Closing leaves the dungeon.
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace kt {

namespace World {
class BaseModel;
}
namespace engine {
class Camera;
}
namespace engine::ui {
class RenderTexture;
}
class ActionController;
class DunGeonData;
class ItemVo;

class DunGeonFatePanel : public KetravoBehaviour {
public:
    static constexpr int32_t TEXTURE_W = 930;
    static constexpr int32_t TEXTURE_H = 900;

    std::string_view typeName() const override { return "DunGeonFatePanel"; }
    void SetData(int32_t fateid, engine::GameObject* platgo);
    void PlayShowAction(bool immediate);
    void _OnDestroy() override;

    int32_t m_fateId = 0;
    engine::Ref<engine::GameObject> m_modelPlat;
    engine::Ref<engine::Camera> m_modelPlatCamera;
    std::shared_ptr<engine::ui::RenderTexture> m_renderTex;
    std::shared_ptr<World::BaseModel> m_model;
    bool is_init = false;
    bool is_havedata = false;

private:
    void init();
    void initPlatform(engine::GameObject* platgo);
    void showModel();
    uint64_t m_modelSerial = 0;
};

class DunGeonFateWnd : public NewBaseWnd {
public:
    static constexpr std::string_view NAME = WndNameDefine::DUNGEON_FATE_WND_NAME;
    static constexpr int32_t CARDS = 3;

    std::string_view typeName() const override { return "DunGeonFateWnd"; }
    using NewBaseWnd::setData;
    void setData(DunGeonData& data, engine::GameObject* card, engine::GameObject* panel, engine::GameObject* plat);
    void initWnd() override;
    void Update() override;
    void _OnDestroy() override;

    void changeToFateShow(int32_t index, int32_t fateId, bool immediate);
    void onDrawSuspendFate(int32_t suspendfate) { changeToFateShow(m_chooseindex, suspendfate, false); }
    void onResetSuspendFate(int32_t suspendfate);
    static bool getIsBaseFate(int32_t fateid);
    static std::shared_ptr<ItemVo> getCard();

    void onClickCard(int32_t index);
    void onClickChange();
    void sendDungeonChangeFata();
    void onClickEnter();
    void onClickDetail();
    void onClickClose();

    DunGeonData* m_data = nullptr;
    engine::Ref<engine::GameObject> m_cardgo;
    engine::Ref<engine::GameObject> m_panelgo;
    engine::Ref<engine::GameObject> m_platgo;
    engine::Ref<DunGeonFatePanel> m_dungeonfatePanel;
    engine::Ref<engine::GameObject> p_card;
    engine::Ref<ActionController> p_cardControl;
    std::vector<engine::Ref<engine::GameObject>> p_cards;
    engine::Ref<engine::GameObject> p_camera3DUI;
    bool m_isflyingcard = false;
    bool m_isfirstchange = false;
    bool m_ishadresetpos = false;
    int32_t m_chooseindex = 0;
    int32_t m_fateId = 0;

private:
    void build();
    void initCrads();
    void playFlyAction();
    void placeChoiceAreas();
    void addPanel(engine::GameObject* card, int32_t fateId);
    void setCardLayer(const char* layer);
    engine::Camera* camera3DUI() const;
};

// Whether the screen is at most 3:2 wide.
bool dungeonIsNarrowScreen(int32_t width, int32_t height);

} // namespace kt
