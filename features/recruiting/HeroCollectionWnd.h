#pragma once
// The tavern's hero album: every shown hero prototype, in colour once collected and grey before,
// filtered by star grade on six tabs. Heroes new to the collection carry a bobbing marker, and the
// star tabs that hold one a red dot (never the tab of all). The window shows the bonus the whole
// collection gives, by attribute effect, and the progress. A tap on an entry opens the hero's (or
// the mount's) information window. When the window goes while new heroes are still prompted, the
// server is told they were seen; the prompts stay until it answers.
//
// The dots and the content are worked out when the window is filled; a dot hidden by choosing its
// tab stays hidden while the window stays open.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/recruiting/HeroCollectionParts.h"
#include "features/recruiting/NewBarWindows.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/widgets/QVIconTab.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace kt {

namespace engine::ui {
class UILabel;
class UISprite;
class UIProgressBar;
} // namespace engine::ui

class NewBarRoleCell;
class NewBarCollectWnd;

class NewBarCollectCell : public QVBaseCell {
public:
    // The grey of an entry not yet collected.
    static constexpr float GREY = 0.58431375f;

    std::string_view typeName() const override { return "NewBarCollectCell"; }

    // Only a prototype id is shown; other data leaves the cell as it was (logged).
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_protoId); }
    GridDataId GetDataId() override;
    void onTap();

    engine::Ref<NewBarCollectWnd> p_parent;
    int32_t m_protoId = 0;
    engine::Ref<NewBarRoleCell> m_herocell;
    engine::Ref<engine::ui::UILabel> m_attrLb;
    engine::Ref<engine::ui::UISprite> m_newsp, m_vipsp;
    engine::Ref<engine::GameObject> m_bigbgsp;

private:
    void init();

    engine::Color m_attrColor;
    engine::Color m_attrEffectColor;
    engine::Vector3 m_newspPos;
    bool is_init = false;
    bool is_havedata = false;
};

class NewBarCollectWnd : public NewBarWindow {
public:
    static constexpr int32_t TABS = 6;
    static constexpr int32_t ATTR_ROWS = 8;

    std::string_view typeName() const override { return "NewBarCollectWnd"; }

    // The open arguments are none; the layouts after the window's own are the hero cell and the
    // title bar.
    void setData(const Args& list) override;
    void SetGos(engine::GameObject* herocell, engine::GameObject* buygo);
    void onSelectTab(int32_t index);
    void _OnDestroy() override;

    // The prototypes a tab lists: shown heroes of its star grade (every grade for the first tab),
    // more stars first, then the larger id.
    static std::vector<int32_t> protosOfTab(int32_t starFilter);

    engine::GameObject* heroCellTemplate() const { return p_baseHeroGo.get(); }
    int32_t currentTab() const { return m_frame.currentTab(); }
    engine::GameObject* tipOfTab(int32_t index) const { return m_frame.tipOfTab(index); }
    const std::vector<engine::Ref<engine::GameObject>>& attrRows() const { return m_frame.attrRows(); }

    engine::Ref<engine::ui::UIProgressBar> m_expBar;
    engine::Ref<engine::ui::UILabel> m_expLb;

private:
    void setUp();
    void fill();

    hero_collection::AlbumFrame m_frame;
    engine::Ref<engine::GameObject> p_baseHeroGo;
    engine::Ref<engine::GameObject> m_buygo;
    bool m_ishaveGo = false;
};

} // namespace kt
