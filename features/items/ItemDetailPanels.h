#pragma once
// The bag window's nine detail panels. Every panel sets itself up once, on its first item (the
// equipment panel once it also has the cell templates: it builds its gem-stone holes from them),
// refills everything on each new item and refreshes on `updatePanel` only what can change while
// the item stays selected. Content is stacked downward in a scroll view, each block placed at
// the running height.
#include "engine/ui/UIForward.h"
#include "features/items/ItemBasePanel.h"
#include "features/items/ItemPanelParts.h"
#include "features/items/ItemUtil.h"

#include "core/Args.h"
#include "core/Services.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kt {

class BaseStar;
class BaseResTips;
class QVGridList;
// What the props panel's use button asks of features built later: the hero roster's count of
// heroes besides the lord, and the scene the player is in. Unset, there are no heroes and the
// scene is not the main city.
struct ItemPanelServices {
    // Filled by heroes.
    Hook<int32_t()> getAllFollowerNum;
    // Filled by items.
    Hook<int32_t()> currentSceneId;
};
using ItemPanelHooks = Services<ItemPanelServices>;

class ItemDetailPanel : public ItemBasePanel, public ItemPanelWidgets {
public:
    std::string_view typeName() const override { return "ItemDetailPanel"; }

    void setData(const ItemVoPtr& data) override;

    bool is_init = false;
    bool is_havedata = false;
    int32_t m_height = 0;
    engine::Ref<QVGridList> m_infogrid;

protected:
    // Finds the parts, sets the fixed texts, makes the scroll view and binds the buttons.
    virtual void initScript();
    virtual void fill() = 0;
    // Whether set-up waits for the cell templates.
    virtual bool needsTemplates() const { return false; }
    void setUpAndFill();
    int32_t proto() const { return p_protoId; }
    // Level, attributes, gem stones, enchant stone, suit and sale of equipment, souls and
    // treasures share these.
    void fillSale(bool hideWhenFree, engine::GameObject* button);
    int32_t fillSuit(int32_t targetProto, int32_t worn, int32_t pad);
    // The suit window for the item, when it belongs to a suit.
    void openOwnSuit();
    // A worn item is not sold: the tip, and true.
    bool refusedWhileWorn(const std::string& tipKey);
};

// What the props panel's use button does with an item, rule by rule; the first rule that matches
// decides. A function to check with its locked tip stops the use when locked; one checked
// silently (after closing the windows when both apply) stops it without a tip.
struct ItemUseStep {
    int32_t rule = 0;
    int32_t needFunction = 0;
    bool closeAll = false;
    int32_t openFunction = 0;
    std::string tip;
    bool use = false;
    std::string wnd;
    Args args;
    bool inCity = false;
    bool keepInterface = false;
};
// `followers`: the heroes besides the lord.
ItemUseStep itemUseStep(const ItemVoPtr& item, int32_t followers);

class ItemPropoPanel : public ItemDetailPanel {
public:
    std::string_view typeName() const override { return "ItemPropoPanel"; }
    void updatePanel() override;

    static bool IsBox(const ItemVo& item);
    static bool IsGotoSkill(const ItemVo& item);
    static bool IsGotoLibrary(const ItemVo& item);
    static bool IsGotoBlackMarket(const ItemVo& item);
    static bool IsGotoNewBar(const ItemVo& item);
    static bool IsPointCard(const ItemVo& item);
    static bool IsAdvanceCard(const ItemVo& item);

    void onClickSole();
    void onClickPreview();
    void onClickUse();

protected:
    void initScript() override;
    void fill() override;
};

class ItemEquipPanel : public ItemDetailPanel {
public:
    std::string_view typeName() const override { return "ItemEquipPanel"; }
    void setItemCellGo(engine::GameObject* itemcellgo, engine::GameObject* gemstonecellgo) override;
    void updatePanel() override;

    void onClickSell();
    void onClickStrength();
    void onClickSuit();

    std::vector<engine::Ref<engine::GameObject>> m_gemstonecells;
    std::vector<engine::Ref<engine::GameObject>> m_effectcells;

protected:
    bool needsTemplates() const override { return true; }
    void initScript() override;
    void fill() override;
    void fillVariable();
};

class ItemFashionPanel : public ItemDetailPanel {
public:
    std::string_view typeName() const override { return "ItemFashionPanel"; }
    void updatePanel() override;
    void onClickEquip();

protected:
    void initScript() override;
    void fill() override;
};

// Both fragment panels: the compose progress and the compose and source buttons.
class ItemComposePanel : public ItemDetailPanel {
public:
    void updatePanel() override { fillCompose(); }
    void onClickCompose();
    void onClickSource();

protected:
    void fillCompose();
    int32_t needCount() const;
};

class ItemFragmentPanel : public ItemComposePanel {
public:
    std::string_view typeName() const override { return "ItemFragmentPanel"; }
    void onClickIcon();
    void onClickSuit();
    int32_t targetId() const;

protected:
    void initScript() override;
    void fill() override;
};

class ItemGoldFragmentPanel : public ItemComposePanel {
public:
    std::string_view typeName() const override { return "ItemGoldFragmentPanel"; }
    void onClickIcon();

protected:
    void initScript() override;
    void fill() override;
};

class ItemGemStonePanel : public ItemDetailPanel {
public:
    std::string_view typeName() const override { return "ItemGemStonePanel"; }
    void updatePanel() override { fill(); }
    void onClickSell();
    void onClickLevelUp();

protected:
    void initScript() override;
    void fill() override;
};

class ItemSoulPanel : public ItemDetailPanel {
public:
    std::string_view typeName() const override { return "ItemSoulPanel"; }
    void updatePanel() override { updateIU(); }
    void onClickSell();
    void onClickShow();
    void onClickEquip();
    void onClickSuit();

protected:
    void initScript() override;
    void fill() override;
    void updateIU();
};

class ItemTaskPanel : public ItemDetailPanel {
public:
    std::string_view typeName() const override { return "ItemTaskPanel"; }
    // The count shown changes only with a new selection.
    void updatePanel() override {}
    void onClickFrom();

protected:
    void initScript() override;
    void fill() override;
};

class ItemTreasurePanel : public ItemDetailPanel {
public:
    std::string_view typeName() const override { return "ItemTreasurePanel"; }
    void updatePanel() override { updateIU(); }
    void onClickSell();
    void onClickShow();

protected:
    void initScript() override;
    void fill() override;
    void updateIU();
};

} // namespace kt
