#pragma once
// A selectable 3D object that highlights its model while pressed, and the model as it needs it.
#include "core/KetravoBehaviour.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kt {

// What a touch object asks of the model it highlights; the models subsystem implements it.
class ITouchModel {
public:
    // One shader argument of a material effect.
    struct RenderArg {
        std::string name;
        std::any value;
        int32_t type = 0;
    };
    using RenderArgs = std::vector<RenderArg>;

    virtual ~ITouchModel() = default;
    // True while the model is still being built.
    virtual bool IsLoadingModel() const = 0;
    // Applies material effect `index` under `key` for `durationSec` seconds (infinity: until removed).
    virtual void SetMaterialEffect(int32_t index, float durationSec, std::function<void()> callBack,
                                   const std::string& key, const std::optional<RenderArgs>& args) = 0;
    virtual void UnSetMaterialEffect(const std::string& key) = 0;
};

class BaseTouchObject : public KetravoBehaviour {
public:
    static constexpr int32_t CLICK_EFFECT_INDEX = 1;
    static inline const std::string CLICK_EFFECT_KEY = "click";

    std::shared_ptr<ITouchModel> m_model;
    bool selected = false;

    void initMatAfterSetTrans(std::shared_ptr<ITouchModel> baseModel) { m_model = std::move(baseModel); }
    void onClick() { setSelected(true); }
    void onTouchUp();
    // The finger left while moving.
    void onTouchMoveUp() { setSelected(false); }

    // The shader arguments of the highlight; none in the base.
    virtual std::optional<ITouchModel::RenderArgs> getRenderArg() { return std::nullopt; }
    // The action of a completed tap.
    virtual void onResponseEvent() {}

private:
    void setSelected(bool isSelected);
};

} // namespace kt
