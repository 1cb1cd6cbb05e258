#pragma once
// The small tips that show while the player holds a finger on an icon: item and resource tips,
// skill tips, library book tips, mount skill tips and explanation tips. At most one tip of each
// kind is open; each is a copy of its layout template on the tips layer, placed next to the
// pressed node and kept inside the screen. The manager also serves the explanation window
// "ExplainWnd" and the game-services panel "GoogleTipWnd" through the window framework.
#include "core/Args.h"
#include "core/BaseManager.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace kt {

class BaseWnd;
class ItemTips;
class SchoolSkillInfoTips;
class LibraryTips;
class RideInfoTips;
class ExplainTips;
class ExplainWnd;

class TipsManager : public BaseManager<TipsManager>, public engine::Anchored {
public:
    // Within this distance of a side of the screen a tip is pulled inward.
    static constexpr int32_t SKILL_TIPS_WIDGH = 200;

    TipsManager();
    ~TipsManager() override;

    // The placement of a tip at `p` (the target's position in the tip's parent space) on a screen
    // of `w` x `h` interface units: the bottom rule for a tip of `height` (0: none), the side rule,
    // then the offsets, which are not clamped.
    static engine::Vector3 limitInScreen(engine::Vector3 p, int32_t w, int32_t h, float distance, float distancex,
                                         int32_t height);
    // The placement of a tip opened by window name next to its target: pulled in from the sides
    // by other amounts, then raised by 120; no bottom rule.
    static engine::Vector3 windowTipPlace(engine::Vector3 p, int32_t w);
    // The target's position carried into the tip's parent space.
    static engine::Vector3 targetInTipSpace(engine::GameObject* tip, engine::GameObject* target);

    // Direct opens: nothing when a tip of the kind is open or its template has not loaded.
    void DirectOpenItemTip(int32_t protoId, engine::GameObject* target, int32_t posy);
    void DirectCloseItemTip();
    void DirectOpenExplainTip(int32_t protoId, engine::GameObject* target, int32_t posy);
    void DirectCloseExplainTip();
    void DirectOpenSkillTip(int32_t skillID, engine::GameObject* target, int32_t posy, bool isself);
    void DirectCloseSkillTip();
    void DirectOpenLibraryTip(int32_t bookId, engine::GameObject* target);
    void DirectCloseLibraryTip();
    void DirectOpenRideSkillTip(int32_t skillID, int32_t skilllevel, engine::GameObject* target, int32_t posx,
                                int32_t posy);
    void DirectCloseRideSkillTip();
    void doLimitInScreen(engine::GameObject* tip, engine::GameObject* target, float distance, float distancex,
                         int32_t height);
    // Redraws the game-services panel when it is open.
    void UpdateGoogleLogState();

    // The window framework's handlers of the five names.
    BaseWnd* OpenSchoolSkillTip(const std::vector<engine::GameObject*>& objs, const Args& list);
    void CloseSchoolSkillTip(const Args& list);
    BaseWnd* OpenItemTip(const std::vector<engine::GameObject*>& objs, const Args& list);
    void CloseItemTip(const Args& list);
    BaseWnd* OpenExplainWnd(const std::vector<engine::GameObject*>& objs, const Args& list);
    void CloseExplainWnd(const Args& list);
    BaseWnd* OpenGoogleWnd(const std::vector<engine::GameObject*>& objs, const Args& list);
    void CloseGoogleWnd(const Args& list);
    BaseWnd* OpenExplainTip(const std::vector<engine::GameObject*>& objs, const Args& list);
    void CloseExplainTip(const Args& list);

    engine::Ref<engine::GameObject> m_itemTipsGo;
    engine::Ref<engine::GameObject> m_skillTipsGo;
    engine::Ref<engine::GameObject> m_rideskillTipsGo;
    engine::Ref<engine::GameObject> m_explainTipGo;
    engine::Ref<SchoolSkillInfoTips> m_skillTips;
    engine::Ref<LibraryTips> m_libraryTips;
    engine::Ref<ItemTips> m_itemTips;
    engine::Ref<ExplainWnd> m_explainWnd;
    engine::Ref<ExplainTips> m_explainTips;
    engine::Ref<RideInfoTips> m_rideSkillTip;
    engine::Ref<BaseWnd> m_googleTip;

private:
    void loadTemplate(std::string_view wndName, engine::Ref<engine::GameObject> TipsManager::*slot);
    // A visible copy of the template on the tips layer; none without template or layer.
    static engine::GameObject* copyOnTips(engine::GameObject* tmpl);
    // The id and the optional target of an open by name.
    static std::pair<int32_t, engine::GameObject*> idAndTarget(const Args& list);
    void placeByWindowRule(engine::GameObject* tip, engine::GameObject* target);
    // A direct open: a copy of the template with the tip component, filled, unless the slot holds
    // a tip or the template has not loaded.
    template <class T, class Fill> T* openTipDirect(engine::Ref<T>& slot, engine::GameObject* tmpl, Fill&& fill);
    // An open by name: the slot's tip replaced, filled with the id and placed at the target.
    template <class T, class Fill>
    BaseWnd* openTipByName(const std::vector<engine::GameObject*>& objs, const Args& list, engine::Ref<T>& slot,
                           std::string_view wndName, bool show, Fill&& fill);
};

// Runs a tip's close on the tips manager when there is one: with none no tip is open, and cells
// that close their tip as they are destroyed (also after a restart's clean-up) must not make a
// manager that would outlive the clean-up.
void closeTip(void (TipsManager::*close)());

} // namespace kt
