#pragma once
// The cells of the lord's magic-and-book tab: a group cell per skill grade or book race, holding a
// title and the learnt skills or read books of that group as small icons, four to a row; holding a
// finger on an icon shows its tip. The same cells serve the player's own lord (the skill and
// library records) and an inspected player's lord (the inspection reply).
#include "core/Services.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "ui/grid/QVBaseCell.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kt {

// What the book cells ask of the library, which comes after the hero window; until installed
// no book counts as read (logged once).
// Filled by lord.
struct RoleBookServices {
    Hook<bool(int32_t bookId)> getBookIsRead;
};
using RoleBookHooks = Services<RoleBookServices>;

// One icon of a group: a college skill or a library book.
class RoleBookItemCell : public QVBaseCell {
public:
    static constexpr const char* AUTOTAGSP = "tishitag";
    static constexpr const char* BEAUTOTAGSP = "tishitag1";

    // Takes the id as a number; anything else is refused (logged) and the cell keeps its id.
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_id); }
    GridDataId GetDataId() override { return GridDataId(int64_t{m_id}); }

    int32_t id() const { return m_id; }
    engine::ui::UISprite* icon() const { return m_iconSp.get(); }
    engine::ui::UISprite* tag() const { return m_tagSp.get(); }
    engine::GameObject* button() const { return m_btnGo.get(); }

    bool p_isself = true;

protected:
    // The widgets under the cell's background node ("librarybg" or "skillbg").
    void build(const char* bg, const char* iconName);
    virtual void refresh() = 0;
    virtual void openTip() = 0;
    virtual void closeTip() = 0;
    void onPress(bool pressed);

    int32_t m_id = 0;
    bool is_init = false;
    bool is_havedata = false;
    engine::Ref<engine::ui::UISprite> m_iconSp;
    engine::Ref<engine::ui::UISprite> m_tagSp;
    engine::Ref<engine::GameObject> m_btnGo;
};

// A read book: built as soon as its object is made.
class RoleLibraryCell : public RoleBookItemCell {
public:
    std::string_view typeName() const override { return "RoleLibraryCell"; }
    void _Awake() override;
    void _OnDestroy() override;
    void SetData(const GridData& data) override;

protected:
    void refresh() override;
    void openTip() override;
    void closeTip() override;
};

// A learnt college skill: built on its first data.
class RoleMagicCell : public RoleBookItemCell {
public:
    std::string_view typeName() const override { return "RoleMagicCell"; }
    void SetData(const GridData& data) override;

protected:
    void refresh() override;
    void openTip() override;
    void closeTip() override;
};

// A group of one skill grade or book race. It is filled on its first data only: the page's grid
// holds one cell per group (never reused), so a group cell always shows the group it was made for.
class RoleBookGroupCell : public QVBaseCell {
public:
    static constexpr int32_t TITLE_EMPTY_EXTRA = 60;
    static constexpr int32_t BOTTOM_EXTRA = 10;

    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_level); }
    GridDataId GetDataId() override { return GridDataId(int64_t{m_level}); }
    int GetContentHeight() override;

    int32_t level() const { return m_level; }
    // The item cells in display order.
    std::vector<RoleBookItemCell*> items() const;
    engine::ui::UILabel* titleLabel() const { return m_titleLb.get(); }
    engine::ui::UILabel* emptyLabel() const { return m_tipsLb.get(); }

    int32_t CELL_NUMS = 4;
    int32_t CELL_HEIGHT = 112;
    int32_t CELL_WIDTH = 104;
    bool p_isself = true;

protected:
    virtual std::string getTitleStr() const = 0;
    // The group's member ids in table order.
    virtual std::vector<int32_t> memberIds() const = 0;
    virtual engine::GameObject* itemTemplate() const = 0;
    virtual RoleBookItemCell* attachItem(engine::GameObject* go) = 0;

    // Equal ids 0, a smaller first id -1, else 1.
    static int32_t CompareFunc(int32_t a, int32_t b) { return a == b ? 0 : (a < b ? -1 : 1); }

private:
    void build();
    void initUI();

    int32_t m_level = 0;
    bool is_init = false;
    bool is_havedata = false;
    engine::Ref<engine::ui::UISprite> m_titleSp;
    engine::Ref<engine::ui::UILabel> m_titleLb;
    engine::Ref<engine::GameObject> m_itemPos;
    engine::Ref<engine::ui::UILabel> m_tipsLb;
    std::vector<engine::Ref<RoleBookItemCell>> m_items;
};

class RoleLibraryBigCell : public RoleBookGroupCell {
public:
    static constexpr int32_t SPECIAL_RACE = 6;
    std::string_view typeName() const override { return "RoleLibraryBigCell"; }
    engine::Ref<engine::GameObject> p_bookcellgo;

protected:
    std::string getTitleStr() const override;
    std::vector<int32_t> memberIds() const override;
    engine::GameObject* itemTemplate() const override { return p_bookcellgo.get(); }
    RoleBookItemCell* attachItem(engine::GameObject* go) override;
};

class RoleMagicBigCell : public RoleBookGroupCell {
public:
    std::string_view typeName() const override { return "RoleMagicBigCell"; }
    engine::Ref<engine::GameObject> p_magiccellgo;

protected:
    std::string getTitleStr() const override;
    std::vector<int32_t> memberIds() const override;
    engine::GameObject* itemTemplate() const override { return p_magiccellgo.get(); }
    RoleBookItemCell* attachItem(engine::GameObject* go) override;
};

} // namespace kt
