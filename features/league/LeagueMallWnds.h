#pragma once
// The four league shop windows, built alike over one description per shop: the resource bar, the
// goods in groups (one group cell each, five goods to a row), the countdown of the shop's period
// or its condition text, and the single-goods updates the manager passes on.
#include "core/KetravoBehaviour.h"
#include "defs/ShopDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/league/LeagueMallData.h"
#include "features/mainui/HudUtil.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"
#include "world/data/BaseData.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kt {

class BaseItem;
class BaseResCell;
class QVGridList;
namespace engine::ui {
class UILabel;
}

// A shop's names as a template argument, so that one description per shop spells its window's,
// group cell's and goods cell's names from one stem.
template <size_t N> struct LeagueMallText {
    constexpr LeagueMallText(const char (&s)[N]) { std::copy_n(s, N, text); }
    char text[N]{};
};

template <LeagueMallText Stem, LeagueMallText Suffix> struct LeagueMallJoined {
    static constexpr size_t STEM = sizeof(Stem.text) - 1;
    static constexpr auto TEXT = [] {
        std::array<char, STEM + sizeof(Suffix.text)> out{};
        std::copy_n(Stem.text, STEM, out.begin());
        std::copy_n(Suffix.text, sizeof(Suffix.text), out.begin() + STEM);
        return out;
    }();
    static constexpr std::string_view VALUE{TEXT.data(), TEXT.size() - 1};
};

// What differs between the shops: the goods record and its list reply come with `V`.
template <class V, ShopDefine::SHOP_TYPE Kind, LeagueMallText Stem, LeagueMallText Title> struct LeagueMallShop {
    using Vo = V;
    using Record = typename V::Record;
    using List = typename V::List;
    static constexpr std::string_view NAME = LeagueMallJoined<Stem, "Wnd">::VALUE;
    static constexpr std::string_view BIG = LeagueMallJoined<Stem, "BigCell">::VALUE;
    static constexpr std::string_view CELL = LeagueMallJoined<Stem, "Cell">::VALUE;
    static constexpr ShopDefine::SHOP_TYPE KIND = Kind;
    static constexpr const char* TITLE = Title.text;
    // The normal shop has no period; the personal shop keeps its countdown line as its layout gives it.
    static constexpr bool COUNTDOWN =
        Kind == ShopDefine::SHOP_TYPE::LEAGUEMALL_FORCESHOP || Kind == ShopDefine::SHOP_TYPE::LEAGUEMALL_MAINLANDSHOP;
    static constexpr bool ROW_HINT = Kind == ShopDefine::SHOP_TYPE::LEAGUEMALL_PERSONALSHOP;
};

using LeagueMallNormalShop = LeagueMallShop<LeagueNormalMallVo, ShopDefine::SHOP_TYPE::LEAGUEMALL_NORMALSHOP,
                                            "LeagueMallNormalShop", "LEAGUEMALL_NORMAL_SHOP_TITLE_STR">;
using LeagueMallPersonalShop = LeagueMallShop<LeaguePersonalMallVo, ShopDefine::SHOP_TYPE::LEAGUEMALL_PERSONALSHOP,
                                              "LeagueMallPersonalShop", "LEAGUEMALL_PERSONAL_SHOP_TITLE_STR">;
using LeagueMallForceShop = LeagueMallShop<LeagueForceMallVo, ShopDefine::SHOP_TYPE::LEAGUEMALL_FORCESHOP,
                                           "LeagueMallForceShop", "LEAGUEMALL_FORCE_SHOP_TITLE_STR">;
using LeagueMallMainLandShop = LeagueMallShop<LeagueMainLandMallVo, ShopDefine::SHOP_TYPE::LEAGUEMALL_MAINLANDSHOP,
                                              "LeagueMallMainLandShop", "LEAGUEMALL_MAINLAND_SHOP_TITLE_STR">;

// The texts a goods cell and a group cell show, by shop.
std::string mallGroupTitle(const LeagueMallGroup<LeagueNormalMallVo>& g);
std::string mallGroupTitle(const LeagueMallGroup<LeaguePersonalMallVo>& g);
std::string mallGroupTitle(const LeagueMallGroup<LeagueForceMallVo>& g);
std::string mallGroupTitle(const LeagueMallGroup<LeagueMainLandMallVo>& g);
// The limit line's two numbers (left, limit), none when the line is hidden.
std::optional<std::pair<int32_t, int32_t>> mallLimitLine(const LeagueNormalMallVo& g);
std::optional<std::pair<int32_t, int32_t>> mallLimitLine(const LeaguePersonalMallVo& g);
std::optional<std::pair<int32_t, int32_t>> mallLimitLine(const LeagueForceMallVo& g);
std::optional<std::pair<int32_t, int32_t>> mallLimitLine(const LeagueMainLandMallVo& g);

// One entry of a shop's resource bar: the resource's icon and the player's amount, and a button
// that leads to buying more.
class LeagueMallNormalAddResNode : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueMallNormalAddResNode"; }
    void SetData(int32_t restype);
    std::function<void(int32_t)> p_onResChange;
    void refresh();

protected:
    void _OnDestroy() override;
    void drawWhenReady() override { refresh(); }

private:
    void bind(int32_t restype);
    int32_t m_restype = 0;
    hud::AttrWatch<MainCharManager> m_watch;
};

template <class Shop> class LeagueMallShopCell : public QVBaseCell, public DrawsWhenReady {
public:
    using Vo = typename Shop::Vo;
    std::string_view typeName() const override { return Shop::CELL; }
    void setItemGo(engine::GameObject* itemgo);
    void SetData(const GridData& data) override;
    GridData GetData() override { return m_good; }
    GridDataId GetDataId() override { return m_good ? GridDataId(int64_t{m_good->p_id}) : GridDataId{}; }
    void onUpdateData();
    void onResChange(int32_t restype);
    void onClickView();
    BaseItem* item() const { return m_itemcell.get(); }

private:
    void init();
    void drawWhenReady() override;
    void showMark();
    bool is_init = false;
    engine::Ref<BaseItem> m_itemcell;
    std::array<engine::Ref<BaseResCell>, 2> m_rescells;
    std::shared_ptr<Vo> m_good;
};

template <class Shop> class LeagueMallShopBigCell : public QVBaseCell, public DrawsWhenReady {
public:
    using Group = LeagueMallGroup<typename Shop::Vo>;
    std::string_view typeName() const override { return Shop::BIG; }
    void setItemGo(engine::GameObject* cellgo, engine::GameObject* itemgo);
    void SetData(const GridData& data) override;
    GridData GetData() override { return m_data; }
    GridDataId GetDataId() override { return m_data ? GridDataId(int64_t{m_data->key}) : GridDataId{}; }
    int GetContentHeight() override { return m_height; }
    void onUpdateData(int32_t goodId);
    void onResChange(int32_t restype);
    const std::vector<engine::Ref<LeagueMallShopCell<Shop>>>& cells() const { return m_cells; }

private:
    // Makes the group's goods cells from the cell template.
    void drawWhenReady() override;
    int32_t m_height = 0;
    engine::Ref<engine::GameObject> m_cellgo;
    engine::Ref<engine::GameObject> m_itemgo;
    std::vector<engine::Ref<LeagueMallShopCell<Shop>>> m_cells;
    std::shared_ptr<Group> m_data;
};

template <class Shop> class LeagueMallShopWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    using Vo = typename Shop::Vo;
    std::string_view typeName() const override { return Shop::NAME; }
    // A missing reply is refused (logged).
    void setData(const std::shared_ptr<const typename Shop::List>& reply, engine::GameObject* itemgo);
    void onUpdateData(const typename Shop::Record& record);
    void onResChange(int32_t restype);
    void Update() override;
    QVGridList* grid() const { return m_grid.get(); }
    const std::vector<std::shared_ptr<Vo>>& goods() const { return m_mallgoods; }
    LeagueMallShopBigCell<Shop>* groupCell(int32_t key) const;

protected:
    void _OnDestroy() override;

private:
    void init();
    void drawWhenReady() override;
    void refreshCountdown();
    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::GameObject> m_rowform;
    engine::Ref<engine::GameObject> m_itemgo;
    engine::Ref<engine::ui::UILabel> m_lefttimeLb;
    std::vector<std::shared_ptr<Vo>> m_mallgoods;
    int32_t m_lefttime = -1;
    int32_t m_currenttime = 0;
    int32_t m_lasttime = 0;
    bool m_medalListening = false;
    hud::AttrWatch<MainCharManager> m_medalWatch;
    engine::Connections m_subs;
};

using LeagueMallNormalShopWnd = LeagueMallShopWnd<LeagueMallNormalShop>;
using LeagueMallPersonalShopWnd = LeagueMallShopWnd<LeagueMallPersonalShop>;
using LeagueMallForceShopWnd = LeagueMallShopWnd<LeagueMallForceShop>;
using LeagueMallMainLandShopWnd = LeagueMallShopWnd<LeagueMallMainLandShop>;

extern template class LeagueMallShopWnd<LeagueMallNormalShop>;
extern template class LeagueMallShopWnd<LeagueMallPersonalShop>;
extern template class LeagueMallShopWnd<LeagueMallForceShop>;
extern template class LeagueMallShopWnd<LeagueMallMainLandShop>;
extern template class LeagueMallShopBigCell<LeagueMallNormalShop>;
extern template class LeagueMallShopBigCell<LeagueMallPersonalShop>;
extern template class LeagueMallShopBigCell<LeagueMallForceShop>;
extern template class LeagueMallShopBigCell<LeagueMallMainLandShop>;
extern template class LeagueMallShopCell<LeagueMallNormalShop>;
extern template class LeagueMallShopCell<LeagueMallPersonalShop>;
extern template class LeagueMallShopCell<LeagueMallForceShop>;
extern template class LeagueMallShopCell<LeagueMallMainLandShop>;

} // namespace kt
