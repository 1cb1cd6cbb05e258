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
#include "engine/ui/UIForward.h"
#include "features/recruiting/NewBarWindows.h"
#include "features/recruiting/album/AlbumWindow.h"

#include <cstdint>
#include <vector>

namespace kt {

class NewBarCollectWnd;

class NewBarCollectCell : public AlbumCellOf<NewBarCollectWnd> {
public:
    // The grey of an entry not yet collected.
    static constexpr float GREY = 0.58431375f;

    std::string_view typeName() const override { return "NewBarCollectCell"; }

    // The markers under the names the tavern's code knows them by.
    engine::Ref<engine::ui::UISprite>& m_newsp = m_newSp;
    engine::Ref<engine::ui::UISprite>& m_vipsp = m_vipSp;

protected:
    int32_t albumType() const override;
    bool isNewProto(int32_t proto) const override;
    bool isCollected(int32_t proto) const override;
    std::string bonusText(int32_t type, int32_t value) const override;
    void showCollected(engine::ui::UILabel& label, bool collected) override;
    void openEntry() override;
    void onFound() override;

private:
    engine::Color m_attrColor;
    engine::Color m_attrEffectColor;
};

class NewBarCollectWnd : public AlbumWindow<NewBarWindow, NewBarCollectWnd, NewBarCollectCell> {
public:
    static constexpr int32_t ATTR_ROWS = hero_collection::ATTR_ROWS;

    std::string_view typeName() const override { return "NewBarCollectWnd"; }

    void onSelectTab(int32_t index) override;
    void _OnDestroy() override;

    // The prototypes a tab lists: shown heroes of its star grade (every grade for the first tab),
    // more stars first, then the larger id.
    static std::vector<int32_t> protosOfTab(int32_t starFilter);

protected:
    std::string titleKey() const override { return "BAR_COLLECT_TITLE"; }
    bool reuseCells() const override { return false; }
    std::string closeName() const override;
    void fill() override;
};

} // namespace kt
