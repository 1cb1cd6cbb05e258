#pragma once
// The head of a player, own or another: the head icon in its frame, the level on a badge and,
// when asked, the name in the colour of the player's title. A tap inspects the player unless the
// owner takes the tap itself. Windows and list cells of many features put it on a copy of the head
// template; the options are set before the first record.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "ui/grid/QVBaseCell.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace kt {

class QVGridList;

class BaseRoleCell : public QVBaseCell {
public:
    std::function<void(const World::BaseDataPtr&)> onClick;
    engine::Ref<QVGridList> p_othergrid;
    bool p_ishowLevel = true;
    bool p_isshowName = false;
    bool p_canClick = true;

    std::string_view typeName() const override { return "BaseRoleCell"; }

    // A player record only; other data leaves the cell as it was (logged).
    void SetData(const GridData& data) override;
    void SetData(const World::BaseDataPtr& data);
    GridData GetData() override { return GridData(m_roleData); }
    GridDataId GetDataId() override;

    void setNameFontSize(int32_t size);
    void setNamePos(int32_t x, int32_t y);
    // The width of the name's box, which the name shrinks to keep to.
    void setNameWidth(int32_t w);
    void setIsGray(bool gray);
    void onClickIcon();

    engine::Ref<engine::ui::UISprite> m_bgSp, m_iconSp, m_levelbgSp;
    engine::Ref<engine::ui::UILabel> m_levelLb, m_nameLb;

private:
    void init();
    void updateUI();

    World::BaseDataPtr m_roleData;
    bool is_init = false;
};

} // namespace kt
