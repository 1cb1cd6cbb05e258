#pragma once
// The short show of a promotion: on a dark background the lord's model comes into view and plays
// its victory action; then the new title's badge, its text, a congratulation naming the player's
// title and the confirm button fade in.
#include "engine/Ref.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace kt {

namespace World {
class BaseModel;
}

class ExChangeShowWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr const char* BADGE_PREFIX = "1zjm_huizhang";
    static constexpr float TEXT_DELAY = 1.5f;
    static constexpr float GUIDE_DELAY = 1.0f;
    static constexpr float FADE_SEC = 2.0f;

    std::string_view typeName() const override { return "ExChangeShowWnd"; }
    void _Awake() override;
    void _OnDestroy() override;
    void toDestory() override;
    void Update() override;
    void setData(int32_t protoId, engine::GameObject* cameraTemplate);
    void onClickSure();

    // The scale factor that brings a model of this height into the view: below 2 up to 2, above
    // 3 down to 2.6, otherwise as it is (a height of 0 or less is left as it is).
    static float heightFit(float height);

    int32_t m_protoId = 0;
    engine::Ref<engine::GameObject> m_cameraTemplate;
    std::shared_ptr<World::BaseModel> m_model;
    engine::Ref<engine::GameObject> m_modelCamera;
    float m_time = 0.0f;
    int32_t m_step = -1;

private:
    // The show plays once, for the first promotion it is given.
    void drawWhenReady() override;
    void setUpModel();
    void cleanUp();
};

} // namespace kt
