#pragma once
// The broadcast line: system broadcasts scroll one after another from right to left through a
// window near the top of the screen, at 100 units a second, one line object reused for each.
// Texts wait (at most 500) while a battle scene is up or a scene loads.
#include "core/KetravoBehaviour.h"
#include "core/assets/AssetType.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

#include <cstdint>
#include <deque>
#include <string>

namespace kt {

// The operations of a floating-text channel.
class IBaseFlyer {
public:
    virtual ~IBaseFlyer() = default;
    virtual void clearOnChangeScene() = 0;
    virtual void addOnChangeSceneFin() = 0;
    virtual void start() = 0;
    virtual void update(int32_t elapsed, int32_t now) = 0;
    virtual void destoryAll() = 0;
};

class FlyBroadCastLabel : public KetravoBehaviour {
public:
    // Shows one text on the line: it enters just right of the window and leaves on the left.
    void setString(const std::string& text);

    engine::Ref<engine::ui::UIWidget> m_contentwd;
    engine::Ref<engine::ui::UILabel> m_broadcastLb;
    bool is_init = false;
    bool is_havedata = false;
    std::string m_content;
};

class FlyBroadCastWord : public IBaseFlyer, public engine::Anchored {
public:
    static constexpr size_t MAX_SAVE_NUMS = 500;

    FlyBroadCastWord();
    ~FlyBroadCastWord() override;

    void start() override;
    void showBroadCastTips(const std::string& text);
    bool getIsBroadCastIng() const;
    void flyBroadCastTips();
    void onBroadCastEnd();
    void destoryAll() override;
    void clearOnChangeScene() override { destoryAll(); }
    void addOnChangeSceneFin() override;
    void update(int32_t /*elapsed*/, int32_t /*now*/) override {}

    FlyBroadCastLabel* line() const { return m_broadcast.get(); }
    size_t waiting() const { return m_castFlyList.size(); }

private:
    engine::Ref<FlyBroadCastLabel> m_broadcast;
    std::deque<std::string> m_castFlyList;
    AssetObject m_castPrefab;
};

} // namespace kt
