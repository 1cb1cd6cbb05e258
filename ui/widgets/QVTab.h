#pragma once
// A tab bar of plain buttons whose sprites the owner swaps (OnSetSelected). Tabs can be switched
// off by index: touching one then raises OnDisableTabClick and nothing else.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kt {

namespace engine::ui {
class UIButton;
}

class QVTab : public engine::Anchored {
public:
    std::vector<engine::Ref<engine::ui::UIButton>> tabs;
    std::vector<int32_t> disableTabs;
    int32_t crtIndex = -1;
    bool isSetEnabled = true;
    engine::Signal<int32_t> OnTabChange;
    engine::Signal<int32_t, bool> OnTabPress;
    engine::Signal<int32_t> OnDisableTabClick;

    QVTab() = default;
    QVTab(const QVTab&) = delete;
    QVTab& operator=(const QVTab&) = delete;

    // Appends the button and takes over the click and press handlers of its listener.
    void addBtn(engine::ui::UIButton* btn);
    engine::ui::UIButton* getBtn(int32_t index) const;
    const std::vector<engine::Ref<engine::ui::UIButton>>& getAllBtn() const { return tabs; }
    void SetCrtTabIndex(int32_t index);
    void OnSetSelected(int32_t index, const std::string& spname, const std::string& normalname);
    void SetDisableIndex(int32_t index);
    void ResetDisableIndex(int32_t index);
    int32_t Crtindex() const { return crtIndex; }

    void OnTabClick(engine::GameObject* go);
    void OnTabPressed(engine::GameObject* go, bool pressed);

    // The position of a touched object's button among the tabs; -1 when it is none of them.
    int32_t indexOf(engine::GameObject* go) const;
    bool isDisabled(int32_t index) const;

private:
    void setButtonEnabled(int32_t index, bool on) const;
};

} // namespace kt
