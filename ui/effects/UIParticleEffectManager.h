#pragma once
// Interface particle effects: an effect is loaded by name, a copy put under a parent object of a
// window, keyed by an integer handle (1 to 1,000,000), grouped by window and tag name, hidden and
// shown with a nesting count, and ended after an optional life time. Each copy is sorted just
// above a widget (UISortBehaviour).
#include "core/BaseManager.h"
#include "core/ScheduledJob.h"
#include "core/Services.h"
#include "core/assets/AssetType.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UIWidget.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kt {

// What UIEffect asks of the manager.
class IUIEffectManager {
public:
    virtual ~IUIEffectManager() = default;
    virtual int32_t addUIParticleFX(const std::string& wndName, const std::string& tagName, const std::string& fxName,
                                    engine::GameObject* parent, int32_t lifeMs, float x, float y, float z, bool isDup,
                                    std::function<void()> callback, engine::ui::UIWidget* topWidget, int32_t rqAdd,
                                    float scale, bool scaleNormalised, bool clipToPanel) = 0;
    virtual void hideByKey(int32_t key) = 0;
    virtual void showByKey(int32_t key) = 0;
    virtual void removeFXByKey(int32_t key) = 0;
    virtual bool isHide(int32_t key) = 0;
};

// What the effects ask of the neighbouring subsystems, installed by their owners at set-up as
// Services<UIEffectHooks>: the performance level's particle cap, and the scaling of particle
// systems and trails (UIParticleEffectManager::scaleParticles).
// Filled by the core wiring.
struct UIEffectHooks {
    // Caps the particles of an effect copy on devices running at reduced quality.
    Hook<void(engine::GameObject* effect)> restrictParticles;
    // Multiplies start speed, start size and gravity of the particle systems and the widths of
    // the trails under the object by the factor, and the object's local scale when asked.
    Hook<void(engine::GameObject* effect, float factor, bool scaleObject)> setParticleScale;
};

class UIParticleEffectManager : public BaseManager<UIParticleEffectManager>,
                                public IUIEffectManager,
                                public engine::Anchored {
public:
    static constexpr int32_t MAX_HANDLER_INDEX = 1000000;

    // Multiplies start speed, start size and gravity of the particle systems and the widths of the
    // trails under the object by the factor, and the object's local scale when asked.
    static void scaleParticles(engine::GameObject* effect, float factor, bool scaleObject);

    class UIParticleFX {
    public:
        UIParticleFX(std::string wndName, std::string fxName, int32_t duration, int32_t key, std::string tagName)
            : p_key(key), p_wndName(std::move(wndName)), p_fxName(std::move(fxName)), p_tagName(std::move(tagName)),
              p_duration(duration) {}
        int32_t p_key;
        std::string p_wndName;
        std::string p_fxName;
        std::string p_tagName;
        engine::Ref<engine::GameObject> p_go;
        int32_t p_useAble = 1;
        int32_t p_duration;
        bool isHide() const { return p_useAble < 1; }
        // The loaded effect while the record holds it: the record lets it go once, when it is
        // removed. A load that failed or found nowhere to go is let go as it arrives.
        AssetObject p_asset;
    };

    UIParticleEffectManager();
    ~UIParticleEffectManager() override;

    // New empty lists and the life-time job, once per frame while the game runs.
    void start();

    int32_t addUIParticleFX(const std::string& wndName, const std::string& tagName, const std::string& fxName,
                            engine::GameObject* parent, int32_t lifeMs, float x, float y, float z, bool isDup,
                            std::function<void()> callback, engine::ui::UIWidget* topWidget, int32_t rqAdd, float scale,
                            bool scaleNormalised, bool clipToPanel) override;
    // The key, or 0 when duplicates are not allowed and one exists.
    int32_t addUIParticleFXWithChange(const std::string& wndName, const std::string& tagName, const std::string& fxName,
                                      engine::GameObject* parent, int32_t lifeMs, float x, float y, float z, bool isDup,
                                      std::function<void()> callback, engine::ui::UIWidget* topWidget, int32_t rqAdd,
                                      float scale, bool scaleNormalised, bool clipToPanel, bool isOneScale,
                                      float modelScale);
    void removeFXByKey(int32_t key) override;
    // An empty tag: every tag of the window.
    void removeAllByWndName(const std::string& wndName, const std::string& tagName);
    void hideByKey(int32_t key) override;
    void showByKey(int32_t key) override;
    void hideAllByWndName(const std::string& wndName, const std::string& tagName);
    void showAllByWndName(const std::string& wndName, const std::string& tagName);
    bool isHide(int32_t key) override;
    // None for an unknown key.
    std::shared_ptr<UIParticleFX> getFXByKey(int32_t key) const;
    std::vector<std::shared_ptr<UIParticleFX>> getUIParticlesByWndName(const std::string& wndName,
                                                                       const std::string& tagName) const;
    bool isHasDup(const std::string& wndName, const std::string& tagName, const std::string& fxName) const;
    void onCloseWnd(const std::string& wndName);

    // The life-time tick (a scheduler job).
    void onUpdate(int32_t elapsed, int32_t now);

    size_t effectCount() const { return m_listUIEffectObj.size(); }
    int32_t lastKey() const { return m_handler_index; }
    void setHandlerIndexForTests(int32_t index) { m_handler_index = index; }

private:
    int32_t gen_key();
    void removeFX(const std::shared_ptr<UIParticleFX>& fx);
    void hideItem(UIParticleFX& fx);
    void showItem(UIParticleFX& fx);
    bool isListed(const std::shared_ptr<UIParticleFX>& fx) const;
    void onLoaded(const std::shared_ptr<UIParticleFX>& fx, const AssetObject& asset,
                  engine::Ref<engine::GameObject> parent, engine::Ref<engine::ui::UIWidget> topWidget, float x, float y,
                  float z, int32_t rqAdd, float scale, bool scaleNormalised, bool clipToPanel, bool isOneScale,
                  float modelScale, const std::function<void()>& callback);

    int32_t m_handler_index = 0;
    std::vector<std::shared_ptr<UIParticleFX>> m_listUIEffectObj;
    std::vector<int32_t> m_rubbish;
    ScheduledJob m_job;
};

} // namespace kt
