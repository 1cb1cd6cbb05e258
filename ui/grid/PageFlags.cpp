/*
 * Lays out one dot a page in a centred row and keeps a marker on the current one. setMaxPage
 * starts it: the old positions are dropped, initComponent reuses or adds dots and records where
 * each stands, and placeMarker looks up the marker's place among those positions. The chosen page
 * is kept as asked, so a marker held at the last dot moves on when a later setMaxPage brings more
 * pages.
 */
#include "ui/grid/PageFlags.h"

#include "core/log/LoggerHelper.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"

#include <algorithm>

namespace kt {

using engine::ui::UISprite;

void PageFlags::setMaxPage(int value) {
    if (value == 0) {
        return;
    }
    m_maxPage = value;
    clearPage();
    initComponent();
}

std::vector<UISprite*> PageFlags::dots() const {
    std::vector<UISprite*> out;
    for (const auto& s : m_spriteList) {
        if (s.get() != m_curPageSprite.get()) {
            out.push_back(s.get());
        }
    }
    return out;
}

void PageFlags::initComponent() {
    // Without a background no dot is made, and the next setMaxPage looks for one again.
    if (!m_bgSp) {
        auto* bg = gameObject()->GetComponent<UISprite>();
        if (!bg) {
            LoggerHelper::Warning("please set bg for PageFlag!!!");
            return;
        }
        m_bgSp = engine::Ref<UISprite>(bg);
        m_atlas = bg->atlas();
        // With the top-left pivot the background spreads right and down from the origin, so its
        // middle is at (m_cx, -m_cy).
        bg->setPivot(engine::ui::Pivot::TopLeft);
        m_cx = bg->width() / 2;
        m_cy = bg->height() / 2;
    }
    const std::string atlasName = m_bgSp->atlasName();
    // The marker stays last in the list: new dots go in before it, so a marker is never taken
    // for a dot when the count grows.
    const size_t markerAt = m_curPageSprite ? m_spriteList.size() - 1 : m_spriteList.size();
    size_t dotCount = markerAt;
    for (int i = 0; i < m_maxPage; ++i) {
        UISprite* dot = nullptr;
        if (static_cast<size_t>(i) < dotCount) {
            dot = m_spriteList[static_cast<size_t>(i)].get();
        }
        if (!dot) {
            dot = engine::ui::UITools::addSprite(gameObject(), atlasName, DOT_SPRITE);
            dot->setDimensions(PAGE_FLAG_CELL_W, PAGE_FLAG_CELL_H);
            dot->setPivot(engine::ui::Pivot::Center);
            if (static_cast<size_t>(i) < dotCount) {
                m_spriteList[static_cast<size_t>(i)] = engine::Ref<UISprite>(dot);
            } else {
                m_spriteList.insert(m_spriteList.begin() + static_cast<std::ptrdiff_t>(dotCount),
                                    engine::Ref<UISprite>(dot));
                ++dotCount;
            }
        }
        dot->gameObject()->SetActive(true);
        // Whole units: the half spread is an integer division.
        const int halfSpread = (widthGap * (m_maxPage - 1)) / 2;
        // With m_cx 100, widthGap 30 and 4 pages the half spread is 45, and the dots stand at x
        // 55, 85, 115 and 145.
        engine::Vector3 pos{static_cast<float>(m_cx + i * widthGap - halfSpread), static_cast<float>(-m_cy), 0};
        dot->transform()->setLocalPosition(pos);
        m_posList.push_back(pos);
    }
    // Dots beyond the page count would still show pages that are gone.
    for (size_t i = static_cast<size_t>(std::max(0, m_maxPage)); i < dotCount; ++i) {
        if (UISprite* dot = m_spriteList[i].get()) {
            dot->gameObject()->SetActive(false);
        }
    }
    if (!m_curPageSprite) {
        UISprite* marker = engine::ui::UITools::addSprite(gameObject(), atlasName, MARKER_SPRITE);
        marker->setDimensions(PAGE_FLAG_CELL_W, PAGE_FLAG_CELL_H);
        m_spriteList.emplace_back(marker);
        m_curPageSprite = engine::Ref<UISprite>(marker);
    }
    placeMarker();
}

void PageFlags::UpdateSelectPage(int curIndex) {
    m_curIndex = curIndex == 0 ? 1 : curIndex;
    placeMarker();
}

void PageFlags::placeMarker() {
    if (!m_curPageSprite || m_posList.empty()) {
        return;
    }
    const int last = static_cast<int>(m_posList.size());
    // Pages count from 1 and positions from 0: with 3 dots, page 5 goes to position 2, the last.
    const int at = std::clamp(m_curIndex, 1, last) - 1;
    m_curPageSprite->transform()->setLocalPosition(m_posList[static_cast<size_t>(at)]);
}

} // namespace kt
