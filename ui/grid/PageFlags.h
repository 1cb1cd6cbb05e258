#pragma once
// A self-building row of page dots centred on a background sprite, with a marker on the current
// page. The dots are reused when the page count changes; dots beyond the count are hidden.
#include "core/KetravoBehaviour.h"
#include "engine/Math.h"
#include "engine/ui/UIForward.h"

#include <memory>
#include <vector>

namespace kt {

class PageFlags : public KetravoBehaviour {
public:
    static constexpr int PAGE_FLAG_CELL_W = 28;
    static constexpr int PAGE_FLAG_CELL_H = 28;
    static inline const char* const DOT_SPRITE = "yebiaodi";
    static inline const char* const MARKER_SPRITE = "yebiaodangqianye";

    int widthGap = 0;

    int MaxPage() const { return m_maxPage; }
    // A non-zero count rebuilds the dots; 0 changes nothing.
    void setMaxPage(int value);
    // Moves the marker to a page (0 counts as 1; pages beyond the dots count as the last).
    void UpdateSelectPage(int curIndex);

    int curIndex() const { return m_curIndex; }
    const std::vector<engine::Vector3>& posList() const { return m_posList; }
    // The dots in page order (hidden ones included), without the marker.
    std::vector<engine::ui::UISprite*> dots() const;
    engine::ui::UISprite* marker() const { return m_curPageSprite.get(); }

private:
    void clearPage() { m_posList.clear(); }
    void initComponent();
    void placeMarker();

    engine::Ref<engine::ui::UISprite> m_bgSp;
    std::shared_ptr<engine::ui::UIAtlas> m_atlas;
    int m_maxPage = 0;
    int m_curIndex = 1;
    int m_cx = 0;
    int m_cy = 0;
    std::vector<engine::Vector3> m_posList;
    // The dots, then the current-page marker.
    std::vector<engine::Ref<engine::ui::UISprite>> m_spriteList;
    engine::Ref<engine::ui::UISprite> m_curPageSprite;
};

} // namespace kt
