#pragma once
// The counters that follow the player's resources live: the city resource bar (grain, wood, rock,
// iron, crystal with a gauge against storage), the camp resource bar (medals, force medals,
// aurum, silver), the one-key collect button, and the title bar windows put at their top with
// its single counters. Every counter registers a listener with the player store for its attribute
// and removes it when its node goes.
#include "core/KetravoBehaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "features/mainui/HudUtil.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WndDrawsWhenReady.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

// A counter cell of a resource bar: its tap area "resbgsp", icon "ressp" and count "resLb",
// following its type's player attribute.
class ResBarCell : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    // Only the first call counts.
    void setData(int32_t type);
    virtual void refresh() = 0;
    engine::GameObject* getResSpTransform() const;
    int32_t resType() const { return m_restype; }

    void _OnDestroy() override;

protected:
    virtual void bindMore() {}
    virtual void onTap() = 0;
    int64_t amount() const;

    engine::Ref<engine::GameObject> m_resBtn;
    engine::Ref<engine::ui::UISprite> m_resSp;
    engine::Ref<engine::ui::UILabel> m_resLb;
    int32_t m_restype = 0;
    int32_t m_attr = 0;

private:
    void bind();
    void drawWhenReady() override;

    hud::AttrWatch<MainCharManager> m_watch;
    void onAttr(int32_t key, const World::AttrValue& oldValue, const World::AttrValue& newValue);
};

// One cell of the city bar: icon, count in the short form, gauge of count against capacity.
class MainUIResCell : public ResBarCell {
public:
    void refresh() override;
    // The gauge's fill, 0..1 (a capacity of 0 reads as full once anything is stored).
    float gaugeValue() const { return m_gauge; }

private:
    void bindMore() override;
    void onTap() override;

    engine::Ref<engine::ui::UISprite> m_resbar;
    float m_gauge = 0.0f;
};

// One cell of the camp bar: icon and the count in plain decimal.
class MainUICampResCell : public ResBarCell {
public:
    void refresh() override;

private:
    void onTap() override;
};

// A bar of cells on the child nodes "resnode_1", "resnode_2", ... in order.
class ResBar : public KetravoBehaviour {
public:
    // The icon of the cell showing the type, else the bar's own node.
    engine::GameObject* getResTransform(int32_t type) const;
    engine::GameObject* getResCellGo(int32_t type) const;
    const std::vector<engine::Ref<ResBarCell>>& cells() const { return m_resCells; }

protected:
    template <class Cell> void addCells(const std::vector<int32_t>& types) {
        for (size_t i = 0; i < types.size(); ++i) {
            if (engine::GameObject* slot = slotAt(i)) {
                auto* cell = slot->AddComponent<Cell>();
                m_resCells.emplace_back(cell);
                cell->setData(types[i]);
            }
        }
    }
    ResBarCell* cellOf(int32_t type) const;

    std::vector<engine::Ref<ResBarCell>> m_resCells;
    bool m_isinit = false;

private:
    engine::GameObject* slotAt(size_t i) const;
};

class MainUIResUI : public ResBar {
public:
    void _Awake() override;
    void _OnDestroy() override;

private:
    engine::Connection m_rescapacityhandler;
};

class MainUICampResUI : public ResBar {
public:
    void _Awake() override;
};

// Shown while some resource building has output waiting at its limit.
class MainUIOneKeyCollectNode : public KetravoBehaviour {
public:
    void InitUI();
    void refresh();
    void _OnDestroy() override;

private:
    engine::Ref<engine::GameObject> m_collectBtn;
    engine::Ref<engine::ui::UILabel> m_collectBtnLb;
    engine::Ref<engine::GameObject> m_collectEffectGo;
    bool is_init = false;
    engine::Connections m_handlers;
};

// One counter of a title bar or of the main screen's purchase cells.
class TopTitleCell : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    // The effects that decorate the money, gold and rune-stone counters, registered under this
    // name and removed with the counter.
    static constexpr const char* DECORATION_OWNER = "TopTitle";
    static constexpr const char* MONEY_FX = "jinbi_UI";
    static constexpr const char* GOLD_FX = "zhuanshi_UI";
    static constexpr const char* FUSHI_FX = "fushi_UI";

    // Only the first call counts.
    void setResType(int32_t type);
    engine::GameObject* getResTransform() const;
    int32_t resType() const { return m_restype; }
    // The key of the counter's decoration effect, 0 for none.
    int32_t decorationFx() const { return m_decorationFx; }

    void _Awake() override;
    void _OnDestroy() override;

protected:
    // The counter builds once it has woken and has its resource.
    void drawWhenReady() override { build(); }

private:
    void build();
    void fill();
    std::string countText() const;
    void onAttr(int32_t key, const World::AttrValue& oldValue, const World::AttrValue& newValue);
    void onTap();

    engine::Ref<engine::ui::UILabel> m_resLb;
    engine::Ref<engine::ui::UISprite> m_resSp;
    engine::Ref<engine::GameObject> m_addSp;
    engine::Ref<engine::GameObject> m_addBtn;
    int32_t m_restype = 0;
    int32_t m_attr = 0;
    hud::AttrWatch<MainCharManager> m_watch;
    int32_t m_decorationFx = 0;
};

// Up to three counters in the slots "creditnode", "glodnode" and the optional "phynode".
class TopTitle : public TopTitleBase {
public:
    // A repeated call replaces the counters the bar showed before, so each slot keeps one counter
    // and one listener.
    void setResType(int32_t onetype, int32_t twotype, int32_t threetype, bool isneedchangescale,
                    int32_t edgeAdd) override;
    // The counter in a slot, or none.
    TopTitleCell* cellIn(std::string_view slot) const;

private:
    void giveSlot(engine::GameObject* slot, int32_t type, int32_t moveX);

    engine::Ref<engine::GameObject> m_transform;
    std::vector<int32_t> m_showresIds;
    // Each slot's x in the layout, so the offset is applied once however often the bar is set.
    std::map<const engine::GameObject*, float> m_slotX;
    bool m_isinit = false;
};

} // namespace kt
