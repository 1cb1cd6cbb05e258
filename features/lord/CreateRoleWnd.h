#pragma once
// The create-role window: the male and the female lord side by side in the create-role scene,
// each with two effects; the chosen one plays its choice show and turns under a drag; a name
// field with the server's proposal and the create button.
#include "defs/GameValueDefine.h"
#include "engine/ui/UIForward.h"
#include "tables/FixedRows.h"
#include "ui/windows/BaseWnd.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kt {

namespace World {
class BaseModel;
}

class BaseEffect;

class CreateRoleWnd : public BaseWnd {
public:
    static constexpr int32_t DISPLAY_ID_MALE = Proto::fixed_rows::MODEL_CREATE_MALE.id();
    static constexpr int32_t DISPLAY_ID_FEMALE = Proto::fixed_rows::MODEL_CREATE_FEMALE.id();
    static constexpr int32_t DEFAULT_CHOOSE_TYPE = 1;
    static constexpr int32_t MALE = 1;
    static constexpr int32_t FEMALE = 2;
    // The two effect rows each lord wears in the scene, the male's first.
    static constexpr std::array<std::array<int32_t, 2>, 2> MODEL_EFFECTS = {
        {{GameValueDefine::EFFECT_ID_MALE_CREATE, GameValueDefine::EFFECT_ID_MALE_CREATE_FOLLOW},
         {GameValueDefine::EFFECT_ID_FEMALE_CREATE, GameValueDefine::EFFECT_ID_FEMALE_CREATE_FOLLOW}}};
    // Seconds after the scene is ready before the male lord plays its choice show by itself.
    static constexpr float AUTO_SHOW_TIME = 0.5f;

    void _Awake() override;
    void completedOpen() override;
    void Update() override;
    void _OnDestroy() override;

    void setRandomName(int32_t classType, const std::string& name);
    void setChangeChoose(int32_t classType, bool isinit);

    engine::Ref<engine::ui::UILabel> m_chooseLb;
    engine::Ref<engine::ui::UIButton> m_createBtn;
    engine::Ref<engine::ui::UILabel> m_createLb;
    engine::Ref<engine::ui::UIInput> m_input;
    engine::Ref<engine::ui::UIButton> m_randomBtn;
    engine::Ref<engine::ui::UIButton> m_femaleBtn;
    engine::Ref<engine::ui::UILabel> m_femaleLb;
    engine::Ref<engine::ui::UIButton> m_maleBtn;
    engine::Ref<engine::ui::UILabel> m_maleLb;
    engine::Ref<engine::ui::UILabel> m_introduceLb;
    engine::Ref<engine::ui::UILabel> m_detailLb;
    float m_detailY = 0.0f;
    float m_detailheight = 0.0f;
    std::shared_ptr<World::BaseModel> m_model1;
    std::shared_ptr<World::BaseModel> m_model2;
    std::vector<std::shared_ptr<BaseEffect>> m_modelEffList1;
    std::vector<std::shared_ptr<BaseEffect>> m_modelEffList2;
    World::BaseModel* m_curModel = nullptr;
    int32_t m_loadNum = 0;
    bool m_isMoving = false;
    int32_t m_step = -1;
    float m_time = 0.0f;
    int32_t m_classType = DEFAULT_CHOOSE_TYPE;

private:
    void onModelReady(int32_t classType);
    // A lord's model could not be built: its load and its effects' count as done without it.
    void onModelFailed(int32_t classType);
    void onLoadFinished();
    void playFun(int32_t classType);
    void onCreate();
    void onDrag(float dx);
    std::shared_ptr<World::BaseModel>& modelOf(int32_t classType) { return classType == MALE ? m_model1 : m_model2; }
    std::vector<std::shared_ptr<BaseEffect>>& effectsOf(int32_t classType) {
        return classType == MALE ? m_modelEffList1 : m_modelEffList2;
    }
};

} // namespace kt
