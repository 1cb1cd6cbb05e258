#pragma once
// The album window and its entry cell, as both albums (the tavern's heroes, the mounts) build and
// fill them: the window takes the hero cell and title bar templates that follow its layout, builds
// its frame and grid once, and on each fill shows the header, the first tab and the progress; an
// entry shows one prototype, grey until collected. An album says only what differs: its kind, its
// texts and colours, which prototypes are new or collected, and what a tap opens.
#include "core/Args.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "features/items/ItemPopupSupport.h"
#include "features/recruiting/HeroCollectionParts.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/grid/QVGridList.h"
#include "ui/windows/CloseButton.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class AlbumCell : public QVBaseCell {
public:
    // Only a prototype id is shown; other data leaves the cell as it was (logged).
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_protoId); }
    GridDataId GetDataId() override;
    // Opens the entry's information window, once the cell shows a prototype.
    void onTap();

    int32_t m_protoId = 0;
    engine::Ref<NewBarRoleCell> m_herocell;
    engine::Ref<engine::ui::UILabel> m_attrLb;
    engine::Ref<engine::ui::UISprite> m_newSp, m_vipSp;
    engine::Ref<engine::GameObject> m_bgSp;

protected:
    // The prototype kind of the album's entries (2 heroes, 3 mounts).
    virtual int32_t albumType() const = 0;
    // The hero cell template and the grid of the cell's window, none without a window.
    virtual engine::GameObject* heroTemplate() const = 0;
    virtual QVGridList* parentGrid() const = 0;
    virtual bool isNewProto(int32_t proto) const = 0;
    virtual bool isCollected(int32_t proto) const = 0;
    // The bonus label of a prototype granting `value` of effect `type`.
    virtual std::string bonusText(int32_t type, int32_t value) const;
    // The bonus label's colours, collected or not.
    virtual void showCollected(engine::ui::UILabel& label, bool collected) = 0;
    virtual void openEntry() = 0;
    // Once, after the entry's widgets are found.
    virtual void onFound() {}

private:
    void init();

    engine::Vector3 m_newSpPos;
    bool is_init = false;
    bool is_havedata = false;
};

// An album's cell, whose window `Wnd` (set by the album's grid) lends it the hero cell template
// and the grid.
template <class Wnd> class AlbumCellOf : public AlbumCell {
public:
    engine::Ref<Wnd> p_parent;

protected:
    engine::GameObject* heroTemplate() const override { return p_parent ? p_parent->heroCellTemplate() : nullptr; }
    QVGridList* parentGrid() const override { return p_parent ? p_parent->m_grid.get() : nullptr; }
};

// `Base` is the album's window base, `Wnd` the album window itself (its cells know it as their
// parent) and `Cell` its entry cell.
template <class Base, class Wnd, class Cell> class AlbumWindow : public Base {
public:
    static constexpr int32_t TABS = hero_collection::AlbumFrame::TABS;

    // The open arguments are none; the layouts after the window's own are the hero cell and the
    // title bar.
    void setData(const Args& list) override {
        Base::setData(list);
        const auto& t = this->m_templates;
        SetGos(t.size() > 0 ? t[0].get() : nullptr, t.size() > 1 ? t[1].get() : nullptr);
    }

    void SetGos(engine::GameObject* herocell, engine::GameObject* buygo) {
        p_baseHeroGo = herocell;
        m_buygo = buygo;
        setUp();
        m_ishaveGo = true;
        fill();
    }

    // The player chose tab `index`.
    virtual void onSelectTab(int32_t index) = 0;

    engine::GameObject* heroCellTemplate() const { return p_baseHeroGo.get(); }
    int32_t currentTab() const { return m_frame.currentTab(); }
    engine::GameObject* tipOfTab(int32_t index) const { return m_frame.tipOfTab(index); }
    const std::vector<engine::Ref<engine::GameObject>>& attrRows() const { return m_frame.attrRows(); }

    engine::Ref<engine::ui::UIProgressBar> m_expBar;
    engine::Ref<engine::ui::UILabel> m_expLb;

protected:
    // The title bar's text key, whether the grid reuses its cells, and the window the close
    // button closes.
    virtual std::string titleKey() const = 0;
    virtual bool reuseCells() const = 0;
    virtual std::string closeName() const = 0;
    // The header, the first tab and the progress, on every fill.
    virtual void fill() = 0;

    hero_collection::AlbumFrame m_frame;
    // True once the templates came: only then did the player see the album.
    bool m_ishaveGo = false;

private:
    void setUp() {
        if (this->templateHasCome()) {
            return;
        }
        engine::GameObject* root = this->gameObject();
        m_frame.setUp(root, m_buygo.get(), titleKey(), [this](int32_t index) { onSelectTab(index); });
        m_expBar = m_frame.expBar;
        m_expLb = m_frame.expLb;
        Wnd* self = static_cast<Wnd*>(this);
        this->m_grid = hero_collection::albumGrid<Cell>(self, root, reuseCells());
        closeOnRelease(root->findChild("top/btnClose"), closeName(), CloseSound::Back);
        this->templateCame();
    }

    engine::Ref<engine::GameObject> p_baseHeroGo;
    engine::Ref<engine::GameObject> m_buygo;
};

} // namespace kt
