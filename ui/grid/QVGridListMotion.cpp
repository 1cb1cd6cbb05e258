// The grid list's motion: touches, coasting, borders, the current page and page moves.
#include "core/config/AppConfig.h"
#include "engine/Time.h"
#include "engine/ui/Tweens.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/QVGridTag.h"
#include "ui/tween/EaseFuntion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kt {

using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using engine::ui::TweenPosition;

namespace {

constexpr float SPRING_BACK_SECONDS = 0.15f;
// Only a release whose noMoveTime is below this may start a coast; a finger that rested longer
// just lets go.
constexpr float QUICK_RELEASE_SECONDS = 0.1f;
// The factor is 0.973 for each millisecond, so an idle 16 ms frame keeps about 0.65 of the
// momentum.
constexpr float MOMENTUM_DECAY_PER_MS = 1.0f - 27.0f * 0.001f;

// Page arithmetic divides by the page length, so a zero length yields infinity or NaN; both become
// page 0. The clamp comes before the cast because converting a double outside int's range is
// undefined.
int toPage(double v) {
    if (!std::isfinite(v)) {
        return 0;
    }
    return static_cast<int>(std::clamp(v, -1e9, 1e9));
}

} // namespace

void QVGridList::Press(bool pressed, float noMoveTime) {
    if (!canDrag) {
        return;
    }
    OnTouchPress(pressed, noMoveTime);
}

void QVGridList::Drag(Vector2 delta) {
    if (!canDrag) {
        return;
    }
    // Right-to-left layouts mirror the interface, not the finger.
    if (AppConfig::Language == ELanguage::AR) {
        delta.x = -delta.x;
    }
    OnDrag(delta);
}

// A press halts whatever moves the content and records where the drag begins, which MoveToAlign
// later compares with the end position. A release picks one outcome: coast, spring back to a
// border, align to a page (smoothDrag), or just recompute the page.
void QVGridList::OnTouchPress(bool pressed, float noMoveTime) {
    if (pressed) {
        ClearInertiaMove(false);
        // Catching a running tween only stops it: the content stays where it was caught and
        // m_dragStartPos keeps its earlier value.
        if (m_isTweening) {
            stopTween();
            return;
        }
        Vector3 p = position();
        m_dragStartPos = {p.x, p.y};
        return;
    }
    if (onlyGrid) {
        return;
    }
    if (!smoothDrag && noMoveTime < QUICK_RELEASE_SECONDS && m_mMomentum.magnitude() > minMomentum) {
        startInertiaMove();
        return;
    }
    ClearInertiaMove(false);
    // checkanddobound does more than test: when it returns true it has already written the border
    // into m_tweenTargetPos, which DragEndTween then uses as its destination.
    if (checkanddobound()) {
        DragEndTween(SPRING_BACK_SECONDS, false, 0.1f, 2.0f);
    } else if (smoothDrag) {
        MoveToAlign();
    } else {
        reinitcurrentpage();
    }
}

// One step of a critically damped spring from current towards target. The caller keeps velocity
// between steps, as it carries the motion on. With velocity 0 and deltaTime equal to smoothTime,
// going from 0 to 10 gives u = 2, e = 1 / 6.8 and a result of about 5.6.
float QVGridList::smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) const {
    // The floor keeps omega finite when smoothTime is 0.
    const float t0 = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / t0;
    const float u = omega * deltaTime;
    const float e = 1.0f / (1.0f + u + 0.48f * u * u + 0.235f * u * u * u);
    const float c = current - target;
    const float t = (velocity + omega * c) * deltaTime;
    velocity = (velocity - omega * t) * e;
    float result = target + (c + t) * e;
    // The step passed the target, so it lands exactly on it and drops the velocity; otherwise the
    // value would swing around the target.
    if ((target > current) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

void QVGridList::OnDrag(Vector2 delta) {
    if (m_isTweening || onlyGrid) {
        return;
    }
    float dx = delta.x;
    float dy = delta.y;
    DragDirection dir = DragDirection::None;
    if (isVertical()) {
        // A movement of one unit or less along the list's axis is dropped entirely and adds no
        // momentum either.
        if (std::fabs(dy) <= 1.0f) {
            return;
        }
        dir = dy > 0 ? DragDirection::Up : DragDirection::Down;
        dx = 0;
    } else {
        if (std::fabs(dx) <= 1.0f) {
            return;
        }
        dir = dx > 0 ? DragDirection::Rgiht : DragDirection::Left;
        dy = 0;
    }
    const Vector3 p = position();
    const float x = p.x;
    const float y = p.y;
    // changePageDis is how far the content may be dragged past a border before the delta is cut.
    const auto a = static_cast<float>(changePageDis);
    const float W = containerW();
    const float H = containerH();
    switch (dir) {
    case DragDirection::Left:
        if (W - m_width >= 0) {
            // With a view of 300, content of 900 and an allowance of 50, the furthest x is -650.
            // At x = -640 a delta of -30 would reach -670, so dx is cut to -10.
            if (std::fabs(x + dx) > std::fabs(m_width - W - a)) {
                dx = m_width - W - a - x;
            }
        } else if (std::fabs(x + dx) > a) {
            dx = -a - x;
        }
        break;
    case DragDirection::Rgiht:
        if (x + dx > a) {
            dx = a - x;
        }
        break;
    case DragDirection::Up:
        if (H - m_height >= 0) {
            if (y + dy > H - m_height + a) {
                dy = H - m_height + a - y;
            }
        } else if (y + dy > a) {
            // Content shorter than the view is not stopped dead when pulled up beyond the
            // allowance; the damping lets it follow only part of the finger's movement.
            float ny = smoothDamp(y, y + dy, Velocity, static_cast<float>(engine::Time::smoothDeltaTime()),
                                  static_cast<float>(engine::Time::deltaTime()));
            dy = ny - y;
        }
        break;
    case DragDirection::Down:
        if (y + dy < -a) {
            dy = -a - y;
        }
        break;
    case DragDirection::None:
        break;
    }
    // Uses the delta left after the border cuts, so pushing against a limit builds no momentum.
    // With momentumAmount at 100, a movement of 10 adds 6.7.
    m_mMomentum = m_mMomentum + Vector3(dx, dy, 0) * 0.67f * (momentumAmount * 0.01f);
    setPosition(p + Vector3(dx, dy, 0));
    // Cells are refreshed before the event, so listeners find them matching the new position.
    UpdateCellInView(false);
    raiseDragGrid();
}

void QVGridList::raiseDragGrid() {
    OnDragGrid.emitAs("grid OnDragGrid", position());
}

// While the content neither coasts nor tweens, this only wears the momentum down, so a finger that
// pauses before release loses its throw. Otherwise it refreshes the cells and advances the coast;
// during a tween InertiaMoveUpdate returns at once.
void QVGridList::LateUpdate() {
    if (!m_isintarmove && !m_isTweening) {
        if (m_mMomentum.x != 0.0f || m_mMomentum.y != 0.0f || m_mMomentum.z != 0.0f) {
            // The frame time is held between 0 and 1 second, then rounded to whole milliseconds. A
            // frame under half a millisecond gives n = 0 and leaves the momentum as it is.
            const double dt = std::min(1.0, std::max(0.0, engine::Time::unscaledDeltaTime()));
            const int n = static_cast<int>(std::lround(dt * 1000.0));
            m_mMomentum = m_mMomentum * std::pow(MOMENTUM_DECAY_PER_MS, static_cast<float>(n));
        }
        return;
    }
    UpdateCellInView(false);
    InertiaMoveUpdate();
}

// Fixes the whole coast in advance: start point, direction and distance. Momentum is not decayed
// while m_isintarmove is set, so InertiaMoveUpdate can derive the same duration from it each
// frame. A momentum of 20 with momentumAmount 35 travels 700 units, and with dampenSpeed 10 takes
// 2 seconds.
void QVGridList::startInertiaMove() {
    const float len = m_mMomentum.magnitude();
    // The cap shortens the vector but keeps its direction, and must come before m_dampenDis is
    // computed from the length.
    if (len > maxMomentum) {
        m_mMomentum = m_mMomentum.normalized() * maxMomentum;
    }
    m_dampenTime = 0.0f;
    m_isintarmove = true;
    m_dampenStartPos = position();
    m_dampenDis = m_mMomentum.magnitude() * momentumAmount;
}

void QVGridList::InertiaMoveUpdate() {
    if (!m_isintarmove) {
        return;
    }
    m_dampenTime += static_cast<float>(engine::Time::unscaledDeltaTime());
    const float len = m_mMomentum.magnitude();
    // A coast speed of 0 or less would never end; such a coast ends at once.
    const float duration = dampenSpeed > 0.0f ? len / dampenSpeed : 0.0f;
    if (m_dampenTime >= duration) {
        // The page is computed first because the horizontal border check below may replace
        // m_crtPage with the page at that border.
        reinitcurrentpage();
        ClearInertiaMove(false);
        if (checkanddobound()) {
            DragEndTween(SPRING_BACK_SECONDS, false, 0.1f, 2.0f);
        }
        return;
    }
    const float s = EaseFuntion::QuadEaseOut(m_dampenTime, 0.0f, m_dampenDis, duration);
    const Vector3 before = position();
    // Each position is computed from the start point rather than added to the last one, so
    // rounding does not build up and the frame rate does not change the path.
    const Vector3 next = m_dampenStartPos + m_mMomentum.normalized() * s;
    setPosition(next);
    const bool beyond = isVertical() ? checkanddobeyondborderY(next.y, true) : checkanddobeyondborderX(next.x, true);
    if (beyond) {
        // The step that went too far is undone, so the spring back starts from the last accepted
        // position. Its target was already stored by the border check.
        setPosition(before);
        reinitcurrentpage();
        ClearInertiaMove(false);
        DragEndTween(SPRING_BACK_SECONDS, false, 0.1f, 2.0f);
        return;
    }
    raiseDragGrid();
}

void QVGridList::ClearInertiaMove(bool isneedreinitpage) {
    if (isneedreinitpage) {
        reinitcurrentpage();
    }
    m_isintarmove = false;
    // A finished or stopped coast leaves no momentum behind to start another.
    m_mMomentum = Vector3::zero();
}

// Tells whether x lies outside the scroll range, widened by changePageDis if asked. Only when it
// returns true does it write the nearest border to m_tweenTargetPos.x and the page there to
// m_crtPage. For a view of 300, content of 900 and m_riskdis 0 the range is -600 to 0, so -650
// gives a target of -600.
bool QVGridList::checkanddobeyondborderX(float x, bool iswithchangedis) {
    const float a = iswithchangedis ? static_cast<float>(changePageDis) : 0.0f;
    const float W = containerW();
    const auto risk = static_cast<float>(m_riskdis);
    // Content that fits the view has no range at all: every x counts as beyond and is sent back to
    // 0 on page 1.
    if (x >= a || W - m_width - risk <= 0) {
        m_tweenTargetPos.x = 0;
        m_crtPage = 1;
        return true;
    }
    if (x < m_width - W - risk - a) {
        m_tweenTargetPos.x = m_width - W - risk;
        // The last page is the one that still fills the view: 9 pages of length 100 in a view of
        // 300 give 9 - 3 + 1 = 7, which starts at -600.
        m_crtPage = m_maxPage - toPage(std::floor(m_width / pageLength())) + 1;
        return true;
    }
    return false;
}

// The vertical counterpart, where y grows as the content moves up. It writes only the target and
// leaves m_crtPage alone. With a view of 400, content of 1000, m_riskdis 0 and an allowance of 50,
// y = 640 is accepted and y = 700 is sent back to 600.
bool QVGridList::checkanddobeyondborderY(float y, bool iswithchangedis) {
    const float a = iswithchangedis ? static_cast<float>(changePageDis) : 0.0f;
    const float H = containerH();
    const auto risk = static_cast<float>(m_riskdis);
    if (y < -a) {
        m_tweenTargetPos.y = 0;
        return true;
    }
    // A pull above the top but within the allowance is accepted here, before the content length is
    // looked at, so short content may also sit there.
    if (y < 0) {
        return false;
    }
    if (H - m_height - risk < 0) {
        m_tweenTargetPos.y = 0;
        return true;
    }
    if (y > a + H - m_height - risk) {
        m_tweenTargetPos.y = H - m_height - risk;
        return true;
    }
    return false;
}

bool QVGridList::checkanddobound() {
    const Vector3 p = position();
    // No allowance is given, so a position that dragging permitted beyond the border still has to
    // spring back.
    return isVertical() ? checkanddobeyondborderY(p.y, false) : checkanddobeyondborderX(p.x, false);
}

// Puts the content back on the border in one jump; it starts no tween, raises no event and
// refreshes no cells itself.
void QVGridList::Docheckanddobound() {
    if (!checkanddobound()) {
        return;
    }
    Vector3 p = position();
    if (isVertical()) {
        p.y = m_tweenTargetPos.y;
    } else {
        p.x = m_tweenTargetPos.x;
    }
    setPosition(p);
}

// Derives m_crtPage from the position by rounding up: at 250 with pages of 100 the page is 3. It
// is then kept at or below m_maxPage less the whole pages that fit the view.
void QVGridList::reinitcurrentpage() {
    const float P = pageLength();
    const float viewLength = isVertical() ? m_height : m_width;
    const int V = toPage(std::floor(viewLength / P));
    const float along = isVertical() ? position().y : position().x;
    int c = toPage(std::ceil(std::fabs(along) / P));
    c = std::min(c, m_maxPage);
    c = std::max(c, 1);
    m_crtPage = std::min(c, m_maxPage - V);
}

// Lowers the page to the last one that fills the view and stores its x in m_tweenTargetPos. Page 3
// of length 100 gives -200. The border check may overwrite m_crtPage, so callers assign the
// returned page afterwards.
int QVGridList::LimitX(int page) {
    const float P = pageLength();
    const int p = std::min(page, m_maxPage - toPage(std::floor(m_width / P)) + 1);
    m_tweenTargetPos.x = static_cast<float>(1 - p) * P;
    checkanddobeyondborderX(m_tweenTargetPos.x, false);
    return p;
}

int QVGridList::LimitY(int page) {
    // With cells of differing height, page is a one-based cell number and the target is the summed
    // height of the cells before it: heights 40 and 60 put page 3 at 100. A number outside m_cells
    // gives 0.
    if (irregularity) {
        float y = 0;
        if (page - 1 >= 0 && static_cast<size_t>(page - 1) < m_cells.size()) {
            for (int c = 0; c < page - 1; ++c) {
                if (QVBaseCell* cell = cellOf(m_cells[static_cast<size_t>(c)].get())) {
                    y += static_cast<float>(cell->GetContentHeight());
                }
            }
        }
        m_tweenTargetPos.y = y;
        checkanddobeyondborderY(m_tweenTargetPos.y, false);
        return page;
    }
    const float P = pageLength();
    const int p = std::min(page, m_maxPage - toPage(std::floor(m_height / P)) + 1);
    m_tweenTargetPos.y = P * static_cast<float>(p - 1);
    checkanddobeyondborderY(m_tweenTargetPos.y, false);
    return p;
}

int QVGridList::pageLimit(int page) {
    return isVertical() ? LimitY(page) : LimitX(page);
}

// Settles a smoothDrag release on a page. Half of changePageDis is the distance that must be
// covered, against the drag's start, before the page turns. OnTouchPress comes here only when the
// position is inside the borders.
void QVGridList::MoveToAlign() {
    const float P = pageLength();
    const int halfAllowance = changePageDis / 2;
    const auto h = static_cast<float>(halfAllowance);
    const Vector3 pos = position();
    int page = 0;
    if (isVertical()) {
        const float y = pos.y;
        const float y0 = m_dragStartPos.y;
        if (y == y0) {
            return;
        }
        const int c = toPage(std::ceil(std::fabs(y) / P));
        const int d = std::min(c + 1, m_maxPage);
        const float e = static_cast<float>(d - 1) * P;
        float ty = 0;
        if (y > y0) {
            // With pages of 100 and h = 20, a drag from 0 to 30 goes on to page 2 at 100, while
            // one to 15 returns to page 1.
            if (y > e - P + h) {
                page = d;
                ty = e;
            } else {
                page = d - 1;
                ty = e - P;
            }
        } else if (y >= e - h) {
            // Dragging back from 100, a stop at 85 is within h and returns to page 2; a stop at 70
            // goes on to page 1.
            page = d;
            ty = e;
        } else {
            page = d - 1;
            ty = e - P;
        }
        m_tweenTargetPos = {pos.x, ty};
    } else {
        const float x = pos.x;
        const float x0 = m_dragStartPos.x;
        if (x == x0) {
            return;
        }
        const int c = toPage(std::ceil(std::fabs(x) / P));
        // x is negative here, so e is the page boundary at or beyond the content's left shift: x =
        // -30 with pages of 100 gives c = 1 and e = -100.
        const float e = -static_cast<float>(c) * P;
        float tx = 0;
        if (x < x0) {
            if (x < e + P - h) {
                page = c + 1;
                tx = e;
            } else {
                page = c;
                tx = e + P;
            }
        } else if (x <= e + h) {
            page = c + 1;
            tx = e;
        } else {
            page = c;
            tx = e + P;
        }
        m_tweenTargetPos = {tx, pos.y};
    }
    m_crtPage = page;
    DragEndTween(SPRING_BACK_SECONDS, false, 0.1f, 2.0f);
}

bool QVGridList::getIsLess() const {
    const float viewLength = isVertical() ? m_height : m_width;
    return viewLength > pageLength() * static_cast<float>(dataLength());
}

// Tweens the content to m_tweenTargetPos, which the caller must set first. With needback it runs
// past the target by backvalue in y and then returns: a target of 200 with backvalue 2 goes to
// 202, then back to 200 in backtiem. OnTweenEnd runs only after the last leg.
void QVGridList::DragEndTween(float time, bool needback, float backtiem, float backvalue) {
    engine::GameObject* go = gameObject();
    TweenPosition* tp = m_tween.get();
    if (!tp) {
        tp = go->findComponent<TweenPosition>();
        if (!tp) {
            tp = go->AddComponent<TweenPosition>();
        }
        m_tween = Ref<TweenPosition>(tp);
    }
    const Vector3 from = position();
    tp->duration = time;
    tp->delay = 0.0f;
    tp->from = from;
    // Like the coast, on real time: a paused game must not hold a list in the middle of a move
    // (drags are ignored until it ends).
    tp->ignoreTimeScale = true;
    Ref<QVGridList> self(this);
    // A list whose items do not fill the view skips the extra leg.
    if (!needback || getIsLess()) {
        tp->to = {m_tweenTargetPos.x, m_tweenTargetPos.y, from.z};
        tp->setOnFinished([self] {
            if (self) {
                self->OnTweenEnd();
            }
        });
    } else {
        tp->to = {m_tweenTargetPos.x, m_tweenTargetPos.y + backvalue, from.z};
        tp->setOnFinished([self, backtiem, backvalue] {
            if (!self || !self->m_tween) {
                return;
            }
            TweenPosition* back = self->m_tween.get();
            // The return leg starts from the position actually reached, and m_isTweening stays set
            // through both legs, so drags remain ignored.
            const Vector3 reached = self->position();
            back->duration = backtiem;
            back->delay = 0.0f;
            back->from = reached;
            back->to = {reached.x, reached.y - backvalue, reached.z};
            back->setOnFinished([self] {
                if (self) {
                    self->OnTweenEnd();
                }
            });
            back->resetToBeginning();
            back->playForward();
        });
    }
    tp->resetToBeginning();
    tp->playForward();
    m_isTweening = true;
}

void QVGridList::stopTween() {
    if (TweenPosition* tp = m_tween.get()) {
        tp->setEnabled(false);
    }
    m_isTweening = false;
}

void QVGridList::OnTweenEnd() {
    // The tween's last step moved the content after this frame's refresh had run: the lines at
    // the final position are filled here, before anyone hears that the move ended.
    UpdateCellInView(false);
    // Cleared before the event, so a listener that starts another move from its handler does not
    // have its flag wiped afterwards.
    m_isTweening = false;
    OnPageChangeed.emitAs("grid OnPageChangeed");
    if (m_showtag) {
        // Pages count from 1, tags from 0.
        m_showtag->setChooseIndex(m_crtPage - 1);
    }
}

void QVGridList::TweentoPage(int page, float durationtime, bool needback, float backtiem, float backvalue) {
    const int p = std::max(1, std::min(page, m_maxPage));
    // pageLimit also fills m_tweenTargetPos, so it has to run before the tween is started.
    m_crtPage = pageLimit(p);
    DragEndTween(durationtime, needback, backtiem, backvalue);
}

// Jumps without a tween but ends through OnTweenEnd, so listeners and tags are told just as after
// an animated move. With onlyGrid the content stays put and only the page number changes.
void QVGridList::DirectSetPage(int page) {
    stopTween();
    int p = (m_maxPage > 0 && page > m_maxPage) ? m_maxPage : page;
    p = std::max(p, 1);
    if (!onlyGrid) {
        p = pageLimit(p);
        if (isVertical()) {
            setPosition({0, m_tweenTargetPos.y, 0});
        } else {
            setPosition({m_tweenTargetPos.x, 0, 0});
        }
    }
    m_crtPage = p;
    UpdateCellInView(false);
    OnTweenEnd();
}

void QVGridList::DirectToIndex(int index) {
    // Pages count from 1 and each holds a page's lines of cells; the index counts data items from 0.
    const int64_t perPage = static_cast<int64_t>(cols()) * static_cast<int64_t>(rows());
    // With 3 columns and 4 rows, index 11 is on page 1 and index 12 on page 2; a negative index
    // goes to page 1.
    const int64_t page = std::max<int64_t>(index, 0) / perPage + 1;
    // Index INT32_MAX with one cell per page would give a page one above int's range, hence the
    // 64-bit sum and this cap.
    DirectSetPage(static_cast<int>(std::min<int64_t>(page, INT32_MAX)));
}

// targetpos is the position itself along the list's axis, not an offset from the current one. It
// is stored before the border check because that check writes the target only when it lies out of
// range.
void QVGridList::MoveRelative(float targetpos) {
    if (isVertical()) {
        m_tweenTargetPos.y = targetpos;
        checkanddobeyondborderY(targetpos, false);
        setPosition({0, m_tweenTargetPos.y, 0});
    } else {
        m_tweenTargetPos.x = targetpos;
        checkanddobeyondborderX(targetpos, false);
        setPosition({m_tweenTargetPos.x, 0, 0});
    }
    UpdateCellInView(false);
}

bool QVGridList::getCellIsInView(int index) const {
    if (isVertical()) {
        return true;
    }
    const double x = position().x;
    // The whole column must be inside the view. With cellW 100, a view of 300 and x = -200, column
    // 2 starts at 0 and counts, while column 1 starts at -100 and does not.
    return x + columnEdge(index) >= 0 && x + columnEdge(static_cast<int64_t>(index) + 1) <= m_width;
}

double QVGridList::columnEdge(int64_t column) const {
    return static_cast<double>(column) * static_cast<double>(cellW);
}

bool QVGridList::getCellIsInView(const engine::GameObject* cell) const {
    if (!isVertical() || !cell) {
        return true;
    }
    // The cell's origin is taken into the content's space and shifted by the content's position,
    // giving 0 at the view's top and -m_height at its bottom. Only that point is tested, not the
    // cell's full height.
    const float inContent = transform()->InverseTransformPoint(cell->transform()->position()).y;
    const float y = position().y + inContent;
    return -m_height <= y && y <= 0;
}

// Gives the page to move to so that a column becomes visible, or the current page if it already
// is.
int QVGridList::getInViewIndex(int index) const {
    if (isVertical()) {
        return 1;
    }
    const double x = position().x;
    const auto w = static_cast<double>(pitchW());
    const double right = columnEdge(static_cast<int64_t>(index) + 1);
    if (x + columnEdge(index) < 0) {
        return index + 1;
    }
    if (x + right > m_width) {
        // The page whose start brings the column's right edge to the view's right edge; like the
        // left-edge case it does not depend on where the content stands now.
        return toPage(std::ceil(std::fabs(right - m_width) / w)) + 1;
    }
    return m_crtPage;
}

bool QVGridList::getIsLeftToEnd() const {
    return position().x == 0;
}

bool QVGridList::getIsRightToEnd() const {
    // The comparison is exact and repeats the right-hand target in checkanddobeyondborderX; the
    // two expressions must change together.
    return position().x == m_width - containerW() - static_cast<float>(m_riskdis);
}

} // namespace kt
