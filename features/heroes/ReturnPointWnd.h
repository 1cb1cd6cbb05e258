#pragma once
// "ReturnPointWnd": the items the server gave back for attribute points (after a point reset or
// a hero transfer), one icon each in a row, with a confirm button; both buttons only hide it.
#include "features/items/ItemVo.h"

#include "engine/Ref.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <vector>

namespace qz_net {
struct rw;
}

namespace kt {

namespace engine::ui {
class UILabel;
}
class BaseItem;

struct ReturnPointWndData {
    explicit ReturnPointWndData(const std::vector<qz_net::rw>& returnitems);
    std::vector<ItemVoPtr> p_returnItems;
};
using ReturnPointWndDataPtr = std::shared_ptr<const ReturnPointWndData>;

class ReturnPointWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "ReturnPointWnd"; }

    // Refused (logged) without data.
    void setData(const ReturnPointWndDataPtr& data, engine::GameObject* itemcellgo);
    const std::vector<engine::Ref<BaseItem>>& itemCells() const { return m_itemcells; }

    engine::Ref<engine::ui::UILabel> m_titleLb;
    engine::Ref<engine::GameObject> m_closeBtn;
    engine::Ref<engine::GameObject> m_itemnode;
    engine::Ref<engine::ui::UILabel> m_tipLb;
    engine::Ref<engine::GameObject> m_sureBtn;
    engine::Ref<engine::ui::UILabel> m_sureBtnLb;
    engine::Ref<engine::GameObject> m_itemcellgo;
    ReturnPointWndDataPtr m_data;

private:
    void init();
    void initWnd();

    std::vector<engine::Ref<BaseItem>> m_itemcells;

    void drawWhenReady() override { initWnd(); }
};

} // namespace kt
