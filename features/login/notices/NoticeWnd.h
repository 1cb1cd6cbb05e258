#pragma once
// "Notice": the announcements listed in a scrolling panel, a title and its text each, or a hint
// with moving dots while none arrived.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "features/login/notices/NoticeManager.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kt {

class ChatGrid;
class NoticePanel;

// One announcement: its title on a button, its text under it.
class NoticeCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "NoticeCell"; }
    void _Awake() override;
    void _OnDestroy() override;
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    void SetParent(NoticePanel* panel);
    // The title button's height, and the text's below it while it shows.
    int GetContentHeight() override;
    void showContext();

    engine::Ref<engine::GameObject> m_Transform;
    engine::Ref<engine::GameObject> m_titleBtn;
    engine::Ref<engine::ui::UILabel> m_title;
    engine::Ref<engine::ui::UILabel> m_context;
    std::shared_ptr<NoticeVo> m_data;
    bool isShow = true;
    bool isInit = false;
    engine::Ref<NoticePanel> m_wnd;

private:
    void fill();
};

class NoticePanel : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "NoticePanel"; }
    void _Awake() override;
    void _OnDestroy() override;
    void FixedUpdate() override;

    void initUI(bool isFirst);
    void refreshUI();
    void initCell(const NoticeVo& vo);
    void updateScrollView();
    void onCreateCallback(engine::GameObject* node);
    void onGridReposition();
    void onDragFinished() {}

    engine::Ref<engine::GameObject> m_transform;
    engine::Ref<ChatGrid> m_grid;
    engine::Ref<engine::ui::UIScrollView> m_scrollView;
    engine::Ref<engine::ui::UIScrollBar> m_scrollBar;
    engine::Ref<engine::GameObject> m_cell;
    engine::Ref<engine::ui::UILabel> m_Tips;
    engine::Ref<engine::ui::UILabel> m_Loading;
    static constexpr const char* loadingStr[4] = {"", ".", "..", "..."};
    int32_t loading = 0;
    int32_t lastFrame = 0;
    bool isLoading = false;
    bool isSetData = false;
    // The announcement lines laid out, in order.
    std::vector<engine::Ref<NoticeCell>> m_cells;

private:
    engine::Connection m_listen;
};

class NoticeWnd : public BaseWnd {
public:
    void _Awake() override;
    std::string_view typeName() const override { return "NoticeWnd"; }
    // Lays the panel out when it has not shown announcements yet.
    void refreshUI();
    void onClean();
    // The close handler tears the window down through here.
    void toDestory() override;

    engine::Ref<engine::GameObject> m_transform;
    engine::Ref<engine::GameObject> m_btnOk;
    engine::Ref<NoticePanel> m_panel;
};

} // namespace kt
