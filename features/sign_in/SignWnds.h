#pragma once
// The sign-in's windows: the calendar of the current server month with today's rewards, the count
// of signed days and five accumulated-reward boxes; the dialog of one day (make up a missed day,
// see a signed day's rewards, or preview a coming day's); and the dialog of one box.
#include "engine/Ref.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace kt {

class QVGridList;
class SignAccCell;

// An item cell copied from the common template below `parent`, showing [proto id, count] from the
// tables alone.
engine::GameObject* addSignRewardCell(engine::GameObject* itemCell, engine::GameObject* parent, int32_t protoId,
                                      int32_t count, float scale, float x, float y, bool showName);

class SignWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr int32_t BOXES = 5;
    std::string_view typeName() const override { return "SignWnd"; }
    void onLoadFin() override;
    void setItemCell(engine::GameObject* itemcellgo);
    void initWnd(bool first);
    void onSignUpdate(int32_t day);
    void onDayChange();
    void onSignAccUpdate(int32_t accId);
    void onMonthChange() { initWnd(false); }

    int32_t col = 7;
    int32_t row = 6;
    QVGridList* grid() const { return m_grid.get(); }
    const std::vector<engine::Ref<SignAccCell>>& boxes() const { return m_boxesCell; }
    bool isFilled() const { return readyToDraw(); }

private:
    void initBottom();
    void updateCount();
    void initLeft(int32_t today);
    void redrawDay(int32_t day);
    // The calendar fills once its own layout is built and the item cell template has come.
    void drawWhenReady() override { initWnd(false); }

    engine::Ref<QVGridList> m_grid;
    std::vector<engine::Ref<SignAccCell>> m_boxesCell;
    engine::Ref<engine::GameObject> m_itemcellGo;
    bool m_closeRegistered = false;
};

class SignRepairWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "SignRepairWnd"; }
    void onLoadFin() override;
    void setData(int32_t day, engine::GameObject* itemcellgo);

    int32_t m_repairday = 0;

private:
    void drawWhenReady() override { fill(); }
    void fill();
    engine::Ref<engine::GameObject> m_itemcellGo;
};

class SignAccRewardWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "SignAccRewardWnd"; }
    void onLoadFin() override;
    void setData(int32_t accId, engine::GameObject* itemcellgo);

    int32_t m_accId = 0;

private:
    void drawWhenReady() override { fill(); }
    void fill();
    engine::Ref<engine::GameObject> m_itemcellGo;
};

// The three names the sign-in manager registers, with each start's window manager.
void registerSignWindows();

} // namespace kt
