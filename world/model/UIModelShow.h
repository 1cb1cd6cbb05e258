#pragma once
// 3D models shown inside the flat interface. Each model is drawn by a model camera of its own
// into a render texture that a texture widget shows:
// - ModelViewManager hands out 100 slots, so every model camera stands at its own place far
//   outside the world (15 units apart along x from x = -1000) and no camera sees another's model;
// - ModelViewCamera sits on a model camera: it places a model in front of itself, fits the
//   distance to the model's height and renders into a texture of the size asked for;
// - RotateModel, added by a window to a texture widget, loads a model camera, builds the model
//   through the model cache, shows it in the widget, turns it when the player drags across the
//   widget and plays its "attack" action on a tap. A model that cannot be built leaves the widget
//   empty (logged) and is not kept.
#include "core/BaseManager.h"
#include "core/KetravoBehaviour.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Texture.h"
#include "ui/windows/WndDrawsWhenReady.h"
#include "world/data/BaseData.h"
#include "world/model/BaseModel.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kt::engine::ui {
class UITexture;
}

namespace kt {

class ModelViewManager : public BaseManager<ModelViewManager> {
public:
    static constexpr int32_t MAX_VIEW_NUM = 100;

    // The lowest free slot, now taken; -1 when all are taken.
    int32_t requireViewIndex();
    void turnbackViewIndex(int32_t index);
    bool isFree(int32_t index) const;

private:
    std::array<bool, MAX_VIEW_NUM> m_viewList = [] {
        std::array<bool, MAX_VIEW_NUM> all{};
        all.fill(true);
        return all;
    }();
};

class ModelViewCamera final : public KetravoBehaviour {
public:
    static constexpr const char* MODEL_POINT_NAME = "ModelPosition";
    static constexpr float FIELD_OF_VIEW = 30.0f;
    static constexpr int32_t DEPTH_BITS = 24;

    engine::Ref<engine::GameObject> ModelPoint;
    engine::Vector3 tempVec;

    void _Awake() override;
    void _OnDestroy() override;

    // Shows `model` in the widget on `textureObj` through a `tw` x `th` texture; with
    // `autoPosition` the distance is fitted to the model's skinned bounds.
    void setModelDisplay(const World::BaseModelPtr& model, engine::GameObject* textureObj, bool autoPosition,
                         int32_t tw, int32_t th, float xAdd, float yAdd, float zAdd, float rxAdd, float ryAdd,
                         float rzAdd);
    void _SetCamera();
    void _SetPrefabInfo(engine::GameObject* go, float xAdd, float yAdd, float zAdd, float rxAdd, float ryAdd,
                        float rzAdd);
    // Fits the distance to the union of the skinned bounds under `go`.
    void SetPosition(engine::GameObject* go);
    // The view then spans `height` at the model point, which lies 3/7 of it below the centre.
    void SetPositionByHegit(float height);
    void SetModuleViewPos(engine::Vector3 vec);
    void setCameraBackColor();
    // Plays the state with that hash (Animator::StringToHash) on layer 0.
    static void PlayAnimator(engine::GameObject* go, int32_t animatorState);
    // The model point is shown while `disable` is true and hidden while it is false.
    void SetDisable(bool disable);

    std::string_view typeName() const override { return "ModelViewCamera"; }
    int32_t index() const { return m_index; }
    const std::shared_ptr<engine::ui::RenderTexture>& renderTexture() const { return m_rdTxture; }
    engine::Camera* camera() const;

private:
    void releaseTexture();

    int32_t m_index = -1;
    std::shared_ptr<engine::ui::RenderTexture> m_rdTxture;
    // Counts display requests, so a texture made late for an earlier request is not put in place.
    uint64_t m_request = 0;
};

class RotateModel final : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    static constexpr const char* MODEL_CAMERA_NAME = "3DModelCamera";
    static constexpr int32_t TEXTURE_SHORT_SIDE = 512;

    // Run once the model of the latest data is shown (true) or cannot be built (false).
    using EndCall = std::function<void(bool shown)>;

    // A tap plays "attack"; the initial action plays when shown; dragging turns the model; the
    // model is built with its animations (else as NAKED_NOACTION). All true by default.
    bool p_needaction = true;
    bool p_needInitAction = true;
    bool p_drag = true;
    bool p_haveaction = true;
    // The widget's shader is one for models: the camera clears to a transparent colour.
    bool p_needclearbackgroundcolor = false;
    // Longest tap, in ms.
    float m_timedelay = 500.0f;

    void _Awake() override;
    void _OnDestroy() override;

    void setData(int32_t resid, EndCall endcall, int32_t rideId, World::BaseDataPtr roledata, int32_t ratetype);
    void setDataWithRateType(int32_t resid, int32_t ratetype, EndCall endcall, int32_t rideId,
                             World::BaseDataPtr roledata);
    // A fixed model position; zero fits the model by its height.
    void setModelPosition(engine::Vector3 pos);
    void playAction(const std::string& name, bool crossfade);
    int32_t getResId() const { return dataHasCome() ? m_resId : 0; }
    bool getIsReady() const { return readyToDraw(); }

    void initModle(int32_t resid, int32_t rideid);
    void loadOtherRes();
    void loadOtherPrefabCompleted(const engine::AssetRef<engine::Object>& obj);
    void onPress(engine::GameObject* go, bool pressed);
    void onDrag(engine::GameObject* go, engine::Vector2 delta);
    void doAction();

    // The render texture's size for a widget of `w` x `h`: the shorter side 512 pixels.
    static std::pair<int32_t, int32_t> textureSize(int32_t w, int32_t h);

    std::string_view typeName() const override { return "RotateModel"; }

    // Read back (windows and tests).
    const World::BaseModelPtr& model() const { return p_rolemodel; }
    engine::GameObject* modelCamera() const { return m_modelCamera.get(); }
    engine::ui::UITexture* widget() const { return m_roletexture.get(); }

private:
    void drawWhenReady() override { initModle(m_resId, m_rideId); }
    void onModelBuilt(const World::BaseModelPtr& model);
    void onModelFailed(const World::BaseModelPtr& model);
    void endWith(bool shown);
    ModelViewCamera* viewCamera() const;
    std::string templatePath() const;

    engine::Ref<engine::GameObject> m_modelCamera;
    engine::Vector3 m_modelPos;
    World::BaseModelPtr p_rolemodel;
    engine::Ref<engine::ui::UITexture> m_roletexture;
    int32_t m_resId = 0;
    int32_t m_modelratetype = 0;
    int32_t m_rideId = 0;
    EndCall m_endcall;
    World::BaseDataPtr m_roledata;
    bool m_destroy = false;
    // When the current press began, in engine time (microseconds, so a 500 ms press is exact).
    int64_t m_starttime = 0;
};

// Templates and layouts may name ModelViewCamera and RotateModel.
void registerModelShowTypes();

} // namespace kt
