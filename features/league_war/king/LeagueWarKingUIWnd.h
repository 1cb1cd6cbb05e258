#pragma once
// The interface of the king scene: the throne's holder standing in the scene as a model, the league
// that holds the throne with its camp, and the way to the throne's history. Whatever takes the
// window away while the king scene shows leads back to the war map.
#include "engine/Ref.h"
#include "protocol/mainland.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <memory>

namespace kt {

class LeagueFlagCell;

namespace World {
class BaseModel;
}

class LeagueWarKingUIWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueWarKingUIWnd"; }
    void setData(std::shared_ptr<const qz_net::mainland_god_s2c> msg, engine::GameObject* flagcellgo);
    // The league block and the king's model again.
    void initUI();
    void onClickClose();
    void onClickHistory();
    void onClickKing();

    bool getIsReady() const { return readyToDraw(); }
    const std::shared_ptr<World::BaseModel>& kingModel() const { return m_kingmodel; }

protected:
    void _OnDestroy() override;

private:
    void init();
    void drawWhenReady() override { initUI(); }
    void initLeague();
    void initKingModel();
    void releaseModel();

    engine::Ref<LeagueFlagCell> m_flagcell;
    engine::Ref<engine::GameObject> m_kingpos;
    std::shared_ptr<World::BaseModel> m_kingmodel;
    bool m_isDestroy = false;
    engine::Ref<engine::GameObject> m_flagcellGo;
    std::shared_ptr<const qz_net::mainland_god_s2c> m_data;
};

} // namespace kt
