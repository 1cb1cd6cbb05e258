#pragma once
// Timed attribute boosts: the server keeps them, the client mirrors the active ones (an effect id
// and its seconds left, counted on the device clock from reception), maps effect ids to the items
// that grant them and back, and shows every boost effect in "AttrAddShowWnd".
#include "core/BaseManager.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "net/ManagerPacket.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qz_net {
struct attr_add_data;
struct attr_add_init_s2c;
struct attr_add_reinit_s2c;
struct attr_add_add_s2c;
struct attr_add_delete_s2c;
struct attr_add_update_s2c;
} // namespace qz_net

namespace kt {

namespace engine::ui {
class UILabel;
}

class BaseItem;
class QVGridList;

class AttrAddVo {
public:
    explicit AttrAddVo(const qz_net::attr_add_data& data);
    void updateLeftTime(int32_t seconds);
    // Seconds left, never below 0; the boost stays listed until the server deletes it.
    int32_t getLeftTime() const;

    int32_t p_attr_effect_id = 0;
    int32_t m_left_sec = 0;
    int32_t m_current_sec = 0;
};
using AttrAddVoPtr = std::shared_ptr<AttrAddVo>;

class AttrAddData {
public:
    void initData(const std::vector<qz_net::attr_add_data>& list) { _initData(list); }
    void reinitData(const std::vector<qz_net::attr_add_data>& list) { _initData(list); }
    // A listed effect restarts its countdown instead of being listed twice.
    void addAttrAddData(const qz_net::attr_add_data& data);
    void deleteAttrAddData(int32_t effectId);
    void updateAttrAddData(const qz_net::attr_add_data& data);
    AttrAddVoPtr getAttrAddData(int32_t effectId) const;
    bool getIsHaveAttrAdd(int32_t effectId) const { return getAttrAddData(effectId) != nullptr; }
    const std::vector<AttrAddVoPtr>& getAllAttrAddData() const { return p_attradddatas; }

    std::vector<AttrAddVoPtr> p_attradddatas;

private:
    void _initData(const std::vector<qz_net::attr_add_data>& list);
};

class AttrAddManager;

class AttrAddPacket : public ManagerPacket<AttrAddManager> {
public:
    explicit AttrAddPacket(AttrAddManager* mgr);
};

// One boost effect of the window: its item's icon, grey while the boost is not active.
class AttrAddShowCell : public QVBaseCell, public DrawsWhenReady {
public:
    std::string_view typeName() const override { return "AttrAddShowCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_effectattrId); }
    GridDataId GetDataId() override { return int64_t{m_effectattrId}; }
    void setCellsObject(engine::GameObject* itemCellTemplate);
    void updateIsHave();
    bool isReady() const { return readyToDraw(); }
    void onPress(bool pressed);
    void onClick();

    engine::Ref<engine::GameObject> m_itempos, m_itemcellgo;
    engine::Ref<BaseItem> m_itemcell;
    bool is_init = false;
    int32_t m_effectattrId = 0;

private:
    void init();
    void drawWhenReady() override;
};

class AttrAddShowWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "AttrAddShowWnd"; }
    void setData(engine::GameObject* itemCellTemplate);
    void onUseAttrAddSuccess(int32_t itemId);
    // The effect ids listed, in order.
    std::vector<int32_t> shownEffects() const;

    engine::Ref<engine::ui::UILabel> m_titleLb;
    engine::Ref<engine::GameObject> m_closeBtn, m_content, m_showcellgo, m_itemcellgo;
    engine::Ref<QVGridList> m_grid;
    bool is_init = false;
    bool is_havedata = false;

private:
    void init();
    void initWnd();
};

class AttrAddManager : public BaseManager<AttrAddManager> {
public:
    AttrAddManager();

    int32_t getAttrAddNum() const { return static_cast<int32_t>(m_data.p_attradddatas.size()); }
    AttrAddVoPtr getAttrAddData(int32_t effectId) const { return m_data.getAttrAddData(effectId); }
    bool getIsHaveAttrAdd(int32_t effectId) const { return m_data.getIsHaveAttrAdd(effectId); }
    const std::vector<AttrAddVoPtr>& getAllAttrAddData() const { return m_data.getAllAttrAddData(); }
    std::vector<int32_t> getAllAttrAddItemId() const;
    static int32_t getItemIdByAttrId(int32_t effectId);
    static int32_t getAttrIdByItemId(int32_t itemProtoId);
    void onItemUseSuccess(int32_t itemProtoId);

    void recv_attr_add_init_s2c(const qz_net::attr_add_init_s2c& msg);
    void recv_attr_add_reinit_s2c(const qz_net::attr_add_reinit_s2c& msg);
    void recv_attr_add_add_s2c(const qz_net::attr_add_add_s2c& msg);
    void recv_attr_add_delete_s2c(const qz_net::attr_add_delete_s2c& msg);
    void recv_attr_add_update_s2c(const qz_net::attr_add_update_s2c& msg);

    engine::Ref<AttrAddShowWnd> m_showwnd;

private:
    AttrAddData m_data;
    AttrAddPacket m_packet;
};

// What the layers below ask of the boosts: the line-up's count, the item tip's time left and the
// item manager's word that an item was used.
void installAttrAddServices();

} // namespace kt
