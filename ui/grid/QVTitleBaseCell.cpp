/*
 * Lays a title cell's data out in sub-rows and shows them through a pool of sub-cells that are
 * reused as the outer list scrolls. SetSmallDatas sets everything up in order: row count, visible
 * range, pool, data, positions. Later OverrideUpdateCellInView recomputes the range and refills
 * just the rows that came into view, unless forced. Both paths find a cell through the same index
 * wrap, so an item's cell depends only on its index and the pool size.
 */
#include "ui/grid/QVTitleBaseCell.h"

#include "core/log/LoggerHelper.h"
#include "ui/grid/QVGridList.h"

#include <algorithm>
#include <cmath>

namespace kt {

namespace {

int safeInt(double v) {
    if (!std::isfinite(v)) {
        return 0;
    }
    return static_cast<int>(std::clamp(v, -1e9, 1e9));
}

// A std::exception thrown by one sub-cell or callback is logged and swallowed, so the loop around
// it carries on with the rest.
template <class F> void guardedSub(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LoggerHelper::Except(e, what);
    }
}

} // namespace

int QVTitleBaseCell::viewLines() const {
    const int h = titlecellH > 0 ? titlecellH : 1;
    const float outer = p_gridlist ? p_gridlist->m_height : 0.0f;
    return safeInt(std::ceil(outer / static_cast<float>(h)));
}

// Wraps the item index around the pool: with 15 sub-cells, item 17 uses cell 2, which item 2 gave
// up when it scrolled out.
QVBaseCell* QVTitleBaseCell::subCellFor(int i) const {
    if (m_titlecells.empty() || i < 0) {
        return nullptr;
    }
    return m_titlecells[static_cast<size_t>(i) % m_titlecells.size()].get();
}

engine::Vector3 QVTitleBaseCell::subPos(int row, int place) const {
    return {static_cast<float>(p_titlestartX + place * titlecellW),
            static_cast<float>(p_titlestartY - row * titlecellH), 0};
}

void QVTitleBaseCell::SetSmallDatas(GridDataList data) {
    m_isinit = true;
    titledatas = std::move(data);
    titlelastIndex = 0;
    m_totalnums = static_cast<int>(titledatas.size());
    const int per = std::max(1, titlecolNum);
    // A partly filled row counts as a row: 7 items in 3 columns make 3.
    titlemaxRow = safeInt(std::ceil(static_cast<double>(m_totalnums) / per));
    calcScrollViewSmallViewCell();
    createSmallCells();
    giveSmallDatas();
    placeSmallCells();
}

// Works out the first and last visible sub-row, both inclusive, and returns whether they changed
// since the last call.
bool QVTitleBaseCell::calcScrollViewSmallViewCell() {
    int first = 0;
    int last = 0;
    if (!p_gridlist) {
        // Without the outer list every sub-row counts as in view.
        last = std::max(0, titlemaxRow - 1);
    } else {
        engine::Transform* content = p_gridlist->getContainer();
        const float inContent = content->InverseTransformPoint(transform()->position()).y;
        const float y = p_gridlist->getContainerPos().y + inContent;
        const int h = titlecellH > 0 ? titlecellH : 1;
        // A positive y means this cell's origin has scrolled above the view's top. At y = 250 with
        // rows of 100, two rows are fully hidden and the range starts at row 2.
        first = y > 0 ? safeInt(std::floor(y / static_cast<float>(h))) : 0;
        const int count = viewLines();
        last = first + count;
        if (last >= titlemaxRow - 1) {
            last = titlemaxRow - 1;
            // Near the end the range is moved back to keep its length: with 10 rows and a count of
            // 4, a start of 7 becomes rows 5 to 9.
            first = std::max(0, titlemaxRow - 1 - count);
        }
    }
    // Empty data makes last -1; the range becomes one row, whose items the callers skip because
    // their index is not below m_totalnums.
    if (last < first) {
        last = first;
    }
    if (titleviewRow[0] == first && titleviewRow[1] == last) {
        return false;
    }
    titleviewRow = {first, last};
    return true;
}

void QVTitleBaseCell::createSmallCells() {
    const int per = std::max(1, titlecolNum);
    // The range includes both ends, so a count of 4 covers 5 rows, and 3 columns need 15
    // sub-cells. The pool only grows; cells from a longer data set are kept.
    int need = p_gridlist ? per * (viewLines() + 1) : m_totalnums;
    need = std::min(need, m_totalnums);
    int missing = need - static_cast<int>(m_titlecells.size());
    for (int i = 0; i < missing; ++i) {
        QVBaseCell* sub = nullptr;
        if (OnCreateTitleCell) {
            guardedSub("title cell OnCreateTitleCell", [&] { sub = OnCreateTitleCell(); });
        }
        if (!sub) {
            LoggerHelper::WarningF("title cell {}: no sub-cell was made", gameObject()->name());
            break;
        }
        m_titlecells.emplace_back(sub);
    }
}

void QVTitleBaseCell::giveSmallDatas() {
    const int per = std::max(1, titlecolNum);
    for (int j = titleviewRow[0]; j <= titleviewRow[1]; ++j) {
        for (int k = 0; k < per; ++k) {
            const int i = k + j * per;
            if (i >= m_totalnums) {
                continue;
            }
            if (QVBaseCell* sub = subCellFor(i)) {
                sub->gameObject()->SetActive(true);
                sub->index = i;
                guardedSub("sub-cell SetData", [&] { sub->SetData(titledatas[static_cast<size_t>(i)]); });
            }
        }
    }
}

void QVTitleBaseCell::placeSmallCells() {
    const int per = std::max(1, titlecolNum);
    for (int j = titleviewRow[0]; j <= titleviewRow[1]; ++j) {
        for (int k = 0; k < per; ++k) {
            const int i = k + j * per;
            QVBaseCell* sub = subCellFor(i);
            if (!sub) {
                continue;
            }
            if (i < m_totalnums) {
                sub->transform()->setLocalPosition(subPos(j, k));
            } else {
                sub->gameObject()->SetActive(false);
            }
        }
    }
    const int count = static_cast<int>(m_titlecells.size());
    // After the data shrinks, pool cells past the new item count have nothing to show and are
    // hidden.
    for (int i = m_totalnums; i < count; ++i) {
        if (QVBaseCell* sub = m_titlecells[static_cast<size_t>(i)].get()) {
            sub->gameObject()->SetActive(false);
        }
    }
}

void QVTitleBaseCell::OverrideUpdateCellInView(bool isForce) {
    if (titledatas.empty() || m_titlecells.empty()) {
        return;
    }
    const bool changed = calcScrollViewSmallViewCell();
    if (!((changed && GetIsNeedRefresh()) || isForce)) {
        return;
    }
    const int first = titleviewRow[0];
    const int last = titleviewRow[1];
    const int prev = titlelastIndex;
    // Updated only when a refresh really runs, so after scrolls skipped while collapsed the
    // difference d spans the whole distance.
    titlelastIndex = first;
    const int d = prev - first;
    const int per = std::max(1, titlecolNum);
    for (int j = first; j <= last; ++j) {
        // Moving from first row 2 to 4 gives d = -2, so with last = 8 only rows 7 and 8 are
        // refilled; moving back gives d = 2 and refills the first two rows. Other rows keep their
        // cells and data.
        if (!(isForce || (d >= 1 && j - first < d) || (d < 0 && last - j < -d))) {
            continue;
        }
        for (int k = 0; k < per; ++k) {
            const int i = k + j * per;
            if (i >= m_totalnums) {
                continue;
            }
            if (QVBaseCell* sub = subCellFor(i)) {
                sub->gameObject()->SetActive(true);
                sub->index = i;
                guardedSub("sub-cell SetData", [&] { sub->SetData(titledatas[static_cast<size_t>(i)]); });
                sub->transform()->setLocalPosition(subPos(j, k));
                sub->transform()->setLocalScale(engine::Vector3::one());
            }
        }
    }
}

} // namespace kt
