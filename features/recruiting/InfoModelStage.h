#pragma once
// The model part of the information windows: a copy of the display stage whose camera draws into
// a 930 by 900 texture shown in the window, the stage's light on the scene's render stack, one
// model from the model cache placed on the stage's "ModelPos" playing "win", a short tap on it
// playing "attack" and a drag turning it. The window mixes it in and tears it down with itself.
//
// The model loads asynchronously: a completion for a window gone, or for a model replaced
// meanwhile, places nothing.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Graphics.h"
#include "world/model/BaseModel.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace kt {

class InfoModelStage {
public:
    static constexpr int32_t TEXTURE_W = 930;
    static constexpr int32_t TEXTURE_H = 900;

    // The live stage of the window that started a load, or none once that window is gone.
    using CurrentStage = std::function<InfoModelStage*()>;

    // A press starts the tap; its release within `m_timedelay` ms plays "attack" unless it plays.
    void onModelPress(bool pressed);
    // Turns the model about the vertical axis by minus the drag.
    void onModelDrag(float dx);

    engine::Ref<engine::GameObject> m_modelPlat, m_modelPlatCamera;
    engine::ui::RenderTexturePtr m_renderTex;
    World::BaseModelPtr m_model;
    int32_t m_modelId = 0;
    float m_timedelay = 500.0f;
    float m_starttime = 0.0f;

protected:
    // Copies the stage and lets its camera draw into a new texture; false (logged under `owner`)
    // when the stage has no "CameraPos/Camera".
    bool makeStage(engine::GameObject* stageTmpl, std::string_view owner);
    // The texture widget shows the stage's texture.
    void showStageOn(engine::GameObject* textureGo) const;
    // Presses and drags on the texture widget tap and turn the model while the window lives.
    static void bindModelTouch(engine::GameObject* textureGo, CurrentStage current);
    // The model stage's light: a cool ambient, no fog; popped by tearDownStage.
    void pushStageLight();
    // Shows the model of an id (none for 0); a model of the same id stays.
    void showModel(int32_t modelId, CurrentStage current, std::string_view owner);
    void releaseModel();
    void tearDownStage();

private:
    bool m_renderPushed = false;
};

} // namespace kt
