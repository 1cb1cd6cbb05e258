#pragma once
// A tab bar of buttons that each carry a caption and an icon coloured by selection. The owner
// subscribes to OnTabChange and answers with OnSetSelected, which gives every tab its look and
// moves the current tab; a pressed tab looks selected at once.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kt {

class QVIconButton {
public:
    // The grey of a tab that is not selected (114/255 on each channel).
    static constexpr float NORMAL_GREY = 0.44705883f;

    engine::Ref<engine::ui::UIButton> p_tabBtn;
    engine::Ref<engine::ui::UISprite> p_tabIconSp;
    engine::Ref<engine::ui::UILabel> p_tabBtnLb;
    std::string p_selectpath;
    std::string p_normalpath;
    int32_t p_indexcolor = 1;

    QVIconButton(engine::ui::UIButton* tabBtn, engine::ui::UILabel* tabBtnLb, engine::ui::UISprite* tabiconSp,
                 std::string selectname, std::string normalname, int32_t indexcolor);
    void setIsSelected(bool selected);
};

class QVIconTab : public engine::Anchored {
public:
    std::vector<QVIconButton> tabs;
    int32_t crtIndex = -1;
    bool isSetEnabled = false;
    engine::Signal<int32_t> OnTabChange;
    engine::Signal<int32_t, bool> OnTabPress;
    engine::Signal<int32_t> OnDisableTabClick;

    QVIconTab() = default;
    QVIconTab(const QVIconTab&) = delete;
    QVIconTab& operator=(const QVIconTab&) = delete;

    // Appends the tab and takes over the click and press handlers of its button's listener.
    void addBtn(const QVIconButton& btn);
    // None for an index that was not added.
    QVIconButton* getBtn(int32_t index);
    std::vector<QVIconButton>& getAllBtn() { return tabs; }
    void SetCrtTabIndex(int32_t index);
    void OnSetSelected(int32_t index);
    int32_t Crtindex() const { return crtIndex; }

    void OnTabClick(engine::GameObject* go);
    void OnTabPressed(engine::GameObject* go, bool pressed);

private:
    // The tab of a touched object; 0 when none matches.
    int32_t indexOf(engine::GameObject* go) const;
    void setButtonEnabled(int32_t index, bool on);
};

} // namespace kt
