#pragma once
// Small operations nearly every window uses: the toolkit's tweens started on an object by index,
// sprite sizing and greying, layout rules, the short number and time forms shown to the player,
// the labels of the player's resources, a few language texts, and the logo and login background
// textures the configuration file chooses. No state of its own.
#include "core/Services.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UIForward.h"
#include "engine/ui/UITweener.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class QVSpriteAnimation;

// The player's amounts, as the player state keeps them, installed by it at set-up as
// Services<MainCharServices>; until then every amount reads 0.
// Filled by mainui.
struct MainCharServices {
    // The player attribute under a key as a 64-bit integer.
    Hook<int64_t(int32_t key)> getAttrValueInt64;
    // The maximum stamina for the lord's level.
    Hook<int64_t()> getMaxPhyValue;
};

class UIUtils {
public:
    UIUtils() = delete;
    using Method = engine::ui::UITweener::Method;
    using TextureCompleted = std::function<void(engine::ui::TexturePtr)>;

    // Tweens by index: the index-th tween of kind T on the object (in the order they were added),
    // its finish callbacks cleared; a new one when the object has no more than `index` of them.
    // The component of the node at `path` below `root`; none when either is missing.
    template <class T> static T* componentAt(engine::GameObject* root, std::string_view path) {
        engine::GameObject* n = root ? root->findChild(path) : nullptr;
        return n ? n->GetComponent<T>() : nullptr;
    }
    template <class T> static T* obtTweenOrCreate(engine::GameObject* go, int32_t index) {
        if (!go) {
            return nullptr;
        }
        std::vector<T*> all;
        go->GetComponents(all);
        if (index >= 0 && static_cast<size_t>(index) < all.size()) {
            T* t = all[static_cast<size_t>(index)];
            t->onFinished.clear();
            return t;
        }
        return go->AddComponent<T>();
    }
    static engine::ui::TweenScale* addScaleTween(engine::GameObject* go, int32_t index, float time, float delay,
                                                 float fromsacle, float toscale, Method method);
    static engine::ui::TweenPosition* addpositionTween(engine::GameObject* go, int32_t index, float delaytime,
                                                       Method method, float durationtime, float YOffset, float Xoffset);
    static engine::ui::TweenPosition* addpositionTween(engine::GameObject* go, engine::Vector3 startPos,
                                                       engine::Vector3 endPos, int32_t index, float delaytime,
                                                       Method method, float durationtime);
    static engine::ui::TweenAlpha* addAlphaTween(engine::GameObject* go, int32_t index, float delaytime,
                                                 float durationtime, float from, float to);
    // The pop of a notice: in (0.8 to 1.2 to 1, fading up from half), held about a second, then
    // shrunk and faded; the returned last tween ends it after 1.35 s.
    static engine::ui::TweenScale* addPopInOutTweens(engine::GameObject* go);
    static void addResultTween(engine::GameObject* resultsp, float delaytime, float scaleDelay,
                               std::function<void()> endcall, float fromScale);
    static void addTurnTween(engine::GameObject* frontform, engine::GameObject* backform, float durationtime,
                             float delaytime, std::function<void()> endcall);

    // Sprites, buttons and layout.
    static void changeSpriteToFixNormal(engine::ui::UISprite* sprite, float scale);
    static void changeSpriteToNowFix(engine::ui::UISprite* sprite, const std::string& spritename);
    static void setSpGray(engine::ui::UISprite* sprite);
    static void setSpNormal(engine::ui::UISprite* sprite);
    static void setBtnGrayOnly(engine::ui::UIButton* btn);
    static void setBtnNormalOnly(engine::ui::UIButton* btn);
    static int32_t getStartIndexPosx(int32_t cellwidth, int32_t maxnum, int32_t shownum);
    static int32_t getStartXByWidht(int32_t startX, int32_t width, int32_t totalwidht);
    static void adjustFightLbBg(engine::ui::UILabel* fightlb, engine::ui::UISprite* bgsp);
    static void SetNameLevelPos(engine::ui::UILabel* nameLb, engine::ui::UILabel* lvLb, int32_t gapW);
    // Places `after` on its line `gap` units past the drawn right edge of `before` (a value after
    // its caption, an icon after its text, the next after that), whatever the pivot or the box of
    // either: a label is measured by the text it prints.
    static void placeAfter(engine::ui::UIWidget* before, engine::ui::UIWidget* after, float gap);
    // Where the widget's drawn rectangle ends on the right, as an x in the space of `space`.
    static float drawnRightIn(engine::ui::UIWidget* widget, const engine::Transform* space);
    // Moves the widget along its line so that what it draws starts at `x` of its parent's space.
    static void placeLeftEdgeAt(engine::ui::UIWidget* widget, float x);
    static void adjustLevelAndBg(engine::ui::UISprite* BgSp, int32_t level);
    static void ChangeLbToRight(engine::ui::UILabel* label);
    static void ChangeLbToLeft(engine::ui::UILabel* label);
    static void setUIEffectShow(QVSpriteAnimation* animation, int32_t type, bool needrestwidth);

    // Numbers, times and texts.
    static std::string getBigNumFormat(int64_t num);
    static std::string getBigNumFormatByType(int32_t restype, int64_t num);
    static std::string getItemEffectCountShow(int64_t num) { return getBigNumFormat(num); }
    static std::string getBigDivisionNum(int64_t num);
    static std::string getItemTimeShow(int32_t seconds);
    // 0 for a total time of 0.
    static int32_t GetCostByTime(int32_t totalCost, int32_t totalTime, int32_t leftTime);
    static std::string getResShow(int32_t restype);
    static std::string getAttrStr(int32_t key);
    static std::string getAttrEffectStr(int32_t key);
    static std::vector<int32_t> getSlGRes();

    // Player resource labels.
    static void updatePhysical(engine::ui::UILabel* label);
    static void updateStone(engine::ui::UILabel* label);
    static void updateMoney(engine::ui::UILabel* label);
    static void updateGold(engine::ui::UILabel* label);
    static void updateType(engine::ui::UILabel* label, int32_t restype);
    static void setUILableFlashGreen(engine::ui::UILabel* label, engine::Color color, float interval, float duration);
    static void setResWithCompareLb(engine::ui::UILabel* resLb, int32_t restype, int64_t needresnum);
    static void setTaskStar(int32_t count, engine::ui::UISprite* starSp, engine::ui::UILabel* starLb);

    // Textures: every operation answers through `completed`, at once or after the load.
    static std::string getLogoTexturePath();
    static void setLogoTexture(engine::ui::UITexture* logo, TextureCompleted completed);
    // None when no login background is configured.
    static std::optional<std::string> getLoginBgTexturePath();
    static void setLoginBgTexturePath(engine::ui::UITexture* texture, TextureCompleted completed);
    static void setLoginBgByTexturePath(engine::ui::UITexture* texture, const std::string& bgpath,
                                        TextureCompleted completed);

    // The language text of a key with its arguments filled; empty for an unknown key.
    static std::string lanStr(const std::string& key, const std::vector<std::string>& params = {});

private:
    static void loadTexture(const std::string& path, TextureCompleted completed);
    static void flashGreen(engine::ui::UILabel* label);
};

// The translated text of `key` with its parameters, as windows write it.
inline std::string lan(std::string_view key, const std::vector<std::string>& params = {}) {
    return UIUtils::lanStr(std::string(key), params);
}

} // namespace kt
