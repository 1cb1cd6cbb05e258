#pragma once
// The league's flag changed by a member with the right: a background picker and an emblem picker
// (their cells are the creation panel's too), the preview in the camp's colour, the cost, and a
// confirmed change request.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/league/LeagueUtil.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace kt {

class QVGridList;

struct LeagueCreateFlagBgCellData {
    LeagueCreateFlagBgCellData(int32_t flagbgId, int32_t forceId) : p_flagbgId(flagbgId), p_forceId(forceId) {}
    int32_t p_flagbgId = 0;
    int32_t p_forceId = 0;
};

// A picker cell: draws its flag part, marks itself when the owner's test says it is the chosen
// one, and hands its id to the owner when tapped. It never keeps the choice itself.
class LeagueFlagPartCell : public QVBaseCell {
public:
    void updateIsChoose();
    GridDataId GetDataId() override { return hasId() ? GridDataId(int64_t{id()}) : GridDataId{}; }
    bool isMarked() const;

    std::function<void(int32_t)> p_chooseFunc;
    std::function<bool(int32_t)> p_getIsChooseFunc;

protected:
    void initPart(std::string_view spritePath);
    void onTap();
    virtual int32_t id() const = 0;
    virtual bool hasId() const = 0;
    engine::Ref<engine::ui::UISprite> m_sprite;
    engine::Ref<engine::GameObject> m_choosesp;
    bool is_init = false;
};

class LeagueCreateFlagBgCell : public LeagueFlagPartCell {
public:
    std::string_view typeName() const override { return "LeagueCreateFlagBgCell"; }
    // Data that is not a background entry is refused (logged).
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }

protected:
    int32_t id() const override { return m_data ? m_data->p_flagbgId : 0; }
    bool hasId() const override { return bool(m_data); }

private:
    std::shared_ptr<const LeagueCreateFlagBgCellData> m_data;
};

class LeagueCreateFlagIconCell : public LeagueFlagPartCell {
public:
    std::string_view typeName() const override { return "LeagueCreateFlagIconCell"; }
    // Data that is not an emblem id is refused (logged).
    void SetData(const GridData& data) override;
    GridData GetData() override { return m_has ? GridData(m_flagiconId) : GridData(); }

protected:
    int32_t id() const override { return m_flagiconId; }
    bool hasId() const override { return m_has; }

private:
    int32_t m_flagiconId = 0;
    bool m_has = false;
};

// The two pickers and the preview, as the flag window and the creation panel drive them.
class LeagueFlagPickers {
public:
    // Builds both grids under `root` and the preview from the flag template; false when the layout
    // lacks a part (logged).
    // `owner` holds the pickers: the cells' taps do nothing once it is gone.
    bool build(engine::GameObject* root, std::string_view previewPath, engine::GameObject* flagCellGo,
               engine::Behaviour* owner);
    // The rows of both tables given to the grids; the chosen parts are the ones given when the
    // grids hold them, else (with `orFirst`) the first row's, else none; `jump` scrolls each picker
    // to its chosen part.
    void fill(int32_t bgId, int32_t iconId, bool orFirst, bool jump);
    void chooseBg(int32_t id);
    void chooseIcon(int32_t id);
    void redrawPreview();
    int32_t flagId() const { return LeagueUtil::getFlagId(m_chooseflagbgId, m_chooseflagId); }

    int32_t m_chooseflagbgId = 0;
    int32_t m_chooseflagId = 0;
    engine::Ref<QVGridList> m_bggrid;
    engine::Ref<QVGridList> m_icongrid;
    engine::Ref<LeagueFlagCell> m_flagCell;

private:
    static void refreshMark(QVGridList* grid, int32_t id);
};

class LeagueChangeFlagWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueChangeFlagWnd"; }
    void setData(engine::GameObject* flagCellGo);
    void onClickChangeBtn();
    int32_t cost() const;

    LeagueFlagPickers& pickers() { return m_pickers; }
    engine::ui::UILabel* costLb() const { return m_costLb.get(); }

private:
    void init();
    void fill();
    void drawWhenReady() override { fill(); }

    LeagueFlagPickers m_pickers;
    engine::Ref<engine::GameObject> p_flagCellGo;
    engine::Ref<engine::ui::UILabel> m_costLb;
};

} // namespace kt
