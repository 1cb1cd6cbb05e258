#pragma once
// The ranking windows: the overview with one row per ranking and the player's own place in it,
// and the detail list of one ranking with the player's own place and value at the top.
#include "engine/Ref.h"
#include "features/rankings/RankManager.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kt {

class QVGridList;
class QVSpriteAnimation;

using RankSelfIndexPtr = std::shared_ptr<const qz_net::rank_self_index>;
using RankVoPtr = std::shared_ptr<RankVo>;

// The language key of a ranking's title; empty, and logged, for a type past the title list.
std::string rankTitleKey(int32_t type);

class RankTypeCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "RankTypeCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override { return m_data ? GridDataId(int64_t{m_data->type}) : GridDataId{}; }
    void onDetail();

    bool isHavedata() const { return is_havedata; }
    // Whether the row was drawn (a type with no sprite of its own is left as the template has it).
    bool isDrawn() const { return m_drawn; }

private:
    void init();
    void draw();
    RankSelfIndexPtr m_data;
    bool is_init = false;
    bool is_havedata = false;
    bool m_drawn = false;
};

class RankCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "RankCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override { return m_data ? GridDataId(m_data->rank_id) : GridDataId{}; }

    void addEffect();
    void removeEffect();
    // Restarts the medal effect of a top-three place.
    void onSynEffect();
    void onView();

    std::function<void()> p_addeffect;
    const RankVoPtr& data() const { return m_data; }
    bool effectShown() const;

private:
    void init();
    void draw();
    QVSpriteAnimation* effect() const;
    RankVoPtr m_data;
    bool is_init = false;
    bool is_havedata = false;
};

class RankWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "RankWnd"; }
    // A missing message is refused (logged).
    void setData(std::shared_ptr<const qz_net::rank_self_indexs_s2c> msg);
    QVGridList* grid() const { return m_grid.get(); }
    const std::vector<RankSelfIndexPtr>& rows() const { return m_rows; }

private:
    void drawWhenReady() override { initWnd(); }
    void init();
    void initWnd();
    std::shared_ptr<const qz_net::rank_self_indexs_s2c> m_data;
    std::vector<RankSelfIndexPtr> m_rows;
    engine::Ref<QVGridList> m_grid;
};

class RankDetailWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "RankDetailWnd"; }
    // A missing list is refused (logged). The window keeps the list it is given, cached or not.
    void setData(RankListPtr msg);
    void initTag(int32_t type);
    void onSynEffect();

    QVGridList* grid() const { return m_grid.get(); }
    const std::vector<RankVoPtr>& rows() const { return m_rows; }
    const RankListPtr& shown() const { return m_data; }

private:
    void drawWhenReady() override { initWnd(); }
    void init();
    void addResourceBar();
    void initWnd();
    // The icon and number of the own-value line placed after its caption.
    void placeOwnValue(bool withIcon);
    RankListPtr m_data;
    std::vector<RankVoPtr> m_rows;
    engine::Ref<QVGridList> m_grid;
};

} // namespace kt
