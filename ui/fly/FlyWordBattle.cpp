// Battle numbers of the floating-text service: a request over a unit becomes a pooled label that
// pops, rises and fades. Numbers use the bitmap font's coloured glyphs, which sit at fixed code
// distances from the ordinary digits (+33 for damage, +49 for healing).
#include "core/log/LoggerHelper.h"
#include "defs/BattleDefine.h"
#include "defs/SpellEffectDefine.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITools.h"
#include "tables/RowLookup.h"
#include "tables/buff_effect.h"
#include "ui/fly/FlyWordHooks.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/root/UIManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/UIServices.h"

#include <algorithm>
#include <string>

namespace kt {
namespace {

using engine::GameObject;
using Method = UIUtils::Method;
using B = BattleDefine;

// The meaning of args depends on the request type. Damage has the health-change kind, the value
// and a flag that is 1 for the lord; Buff and EFFECT have a table id and a flag that picks one of
// two names; the custom type has its kind and a number. A missing entry counts as 0 and logs a
// warning, so callers should fill every slot that is read.
int64_t argOrZero(const std::vector<int64_t>& args, size_t i) {
    if (i < args.size()) {
        return args[i];
    }
    LoggerHelper::WarningF("battle numbers: a request lacks its value {}", i);
    return 0;
}

// Every character moved by `shift` code points: the coloured glyphs of the number font.
std::string shifted(const std::string& text, int shift) {
    std::string out = text;
    for (char& c : out) {
        // Works byte by byte, so the input must be plain ASCII such as digits and signs. '5' is
        // 53: damage turns it into 86, 'V', and healing into 102, 'f'.
        c = static_cast<char>(static_cast<unsigned char>(c) + shift);
    }
    return out;
}

// When no text comes back the result is empty, so the label shows nothing instead of the raw key.
std::string lanStr(const std::string& key) {
    return Services<UIServices>::call("language texts", &UIServices::getLanStr, key, {}).value_or(std::string());
}

// The words of the health-change kinds that show one; empty for the others.
const char* wordKey(int64_t kind) {
    // Two places depend on this answer and must agree: setBattleFlyLabel switches to the "Buff"
    // label for a kind that has a key, and setLaberByBlood then writes the word. A kind added here
    // changes both. Plain misses and immunity are left out because they are drawn with glyphs of
    // the number font on the "Blood" label.
    switch (kind) {
    case B::HP_EFFECT_TYPE_SHIELD:
        return "BATTLE_MSG_SHIELD_RESIST";
    case B::HP_EFFECT_TYPE_ABSOLULYMISS:
        return "BATTLE_MSG_ABSOLULY_MISS";
    case B::HP_EFFECT_TYPE_GUARD:
        return "BATTLE_MSG_BUFF_GUARD";
    case B::HP_EFFECT_TYPE_BUFF_STUN_IMMU:
        return "BATTLE_MSG_BUFF_STUN_IMMU";
    case B::HP_EFFECT_TYPE_BUFF_FROZEN_IMMU:
        return "BATTLE_MSG_BUFF_FROZEN_IMMU";
    case B::HP_EFFECT_TYPE_BUFF_POISION_IMMU:
        return "BATTLE_MSG_BUFF_POISION_IMMU";
    case B::HP_EFFECT_TYPE_BUFF_PARALYSIS_IMMU:
        return "BATTLE_MSG_BUFF_PARALYSIS_IMMU";
    case B::HP_EFFECT_TYPE_BUFF_BURNED_IMMU:
        return "BATTLE_MSG_BUFF_BURNED_IMMU";
    case B::HP_EFFECT_TYPE_BUFF_INJURY_IMMU:
        return "BATTLE_MSG_BUFF_INJURY_IMMU";
    case B::HP_EFFECT_TYPE_BUFF_KICKDOWN_IMMU:
        return "BATTLE_MSG_BUFF_KICKDOWN_IMMU";
    case B::HP_EFFECT_TYPE_BUFF_SHEEP_IMMU:
        return "BATTLE_MSG_BUFF_SHEEP_IMMU";
    case B::HP_EFFECT_TYPE_BUFF_VAMPIRE_IMMU:
        return "BATTLE_MSG_BUFF_VAMPIRE_IMMU";
    case B::HP_EFFECT_TYPE_BUFF_IMMU:
        return "BATTLE_MSG_BUFF_RESIST";
    case B::HP_EFFECT_TYPE_BUFF_REFLECT:
        return "BATTLE_MSG_REFLECT";
    case B::HP_EFFECT_TYPE_DIRECT_HIT:
        return "BATTLE_MSG_DIRECT_HIT";
    default:
        return nullptr;
    }
}

bool isHeal(int64_t kind) {
    return kind == B::HP_EFFECT_TYPE_BUFF_SUCKHP || kind == B::HP_EFFECT_TYPE_BUFF_RECOVER ||
           kind == B::HP_EFFECT_TYPE_BUFF_RELIVE || kind == B::HP_EFFECT_TYPE_BUFF_RECOVER_CRITICAL;
}

// Damage over time and the like, shown in violet.
bool isViolet(int64_t kind) {
    // Consulted in the last branch of setLaberByBlood, so a kind that an earlier branch takes,
    // such as a heal or a word, would not turn violet by being added here.
    return kind == B::HP_EFFECT_TYPE_BURNED || kind == B::HP_EFFECT_TYPE_POISION || kind == B::HP_EFFECT_TYPE_FROZEN ||
           kind == B::HP_EFFECT_TYPE_STUN || kind == B::HP_EFFECT_TYPE_PARALYSIS || kind == B::HP_EFFECT_TYPE_VAMPIRE ||
           kind == B::HP_EFFECT_TYPE_INJURY || kind == B::HP_EFFECT_TYPE_BUFF_ADD_DAMAGE;
}

// Maps the effect that was resisted to the health-change kind whose word is shown. Each result,
// the general one for unlisted effects included, has an entry in wordKey, so a resist appears as a
// word and not as a number.
int32_t resistKind(int32_t effectType) {
    using S = SpellEffectDefine;
    switch (effectType) {
    case S::SPELL_EFFECT_DEACTIVE_SHEEP:
        return B::HP_EFFECT_TYPE_BUFF_SHEEP_IMMU;
    case S::SPELL_EFFECT_DEACTIVE_BURNED:
        return B::HP_EFFECT_TYPE_BUFF_BURNED_IMMU;
    case S::SPELL_EFFECT_DEACTIVE_POISION:
        return B::HP_EFFECT_TYPE_BUFF_POISION_IMMU;
    case S::SPELL_EFFECT_DEACTIVE_FROZEN:
        return B::HP_EFFECT_TYPE_BUFF_FROZEN_IMMU;
    case S::SPELL_EFFECT_DEACTIVE_STUN:
        return B::HP_EFFECT_TYPE_BUFF_STUN_IMMU;
    case S::SPELL_EFFECT_DEACTIVE_PARALYSIS:
        return B::HP_EFFECT_TYPE_BUFF_PARALYSIS_IMMU;
    case S::SPELL_EFFECT_DEACTIVE_KICKDOWN:
        return B::HP_EFFECT_TYPE_BUFF_KICKDOWN_IMMU;
    case S::SPELL_EFFECT_DEACTIVE_VAMPIRE:
        return B::HP_EFFECT_TYPE_BUFF_VAMPIRE_IMMU;
    case S::SPELL_EFFECT_DEACTIVE_INJURY:
        return B::HP_EFFECT_TYPE_BUFF_INJURY_IMMU;
    default:
        return B::HP_EFFECT_TYPE_BUFF_IMMU;
    }
}

// Null when the child is absent or holds no label; flyBattles then skips writing a text.
engine::ui::UILabel* labelAt(GameObject* go, const char* name) {
    GameObject* child = go->findChild(name);
    return child ? child->findComponent<engine::ui::UILabel>() : nullptr;
}

// The camera service is asked first; if its answer is null or not a UICamera, the camera held by
// UIManager is used. The result can still be null, which showBattleFly checks.
engine::ui::UICamera* uiRootCamera() {
    if (auto* cam =
            dynamic_cast<engine::ui::UICamera*>(Services<UIServices>::call("cameras", &UIServices::GetUIRootCamera))) {
        return cam;
    }
    return Global::use<UIManager>().uiCamera.get();
}

} // namespace

void FlyWordManager::showBattleFly(const IBattleFlyUnit* unit, BattleFly::BattleFlyType type,
                                   const std::vector<int64_t>& args) {
    // Requests made during scene loading are dropped, not queued, since a number belongs to a unit
    // at one moment.
    if (!unit || !unit->modelObject() ||
        Services<FlyWordHooks>::call("scene loading", &FlyWordHooks::isInSceneLoading)) {
        return;
    }
    engine::Transform* anchor = unit->billboard();
    if (!anchor) {
        LoggerHelper::Warning("battle numbers: the unit's model has no label anchor");
        return;
    }
    // The anchor's position is read once, so the number rises from where the unit stood and does
    // not follow it.
    showBattleFly(anchor->position(), type, args);
}

// Carries the point from the battle world to the interface: the world camera turns it into
// viewport coordinates, and the interface camera turns those into a point in its own world. The
// cap on height is applied in between, where y is a share of the screen: 0.97 becomes 0.9, while
// 0.5 stays.
void FlyWordManager::showBattleFly(engine::Vector3 worldPos, BattleFly::BattleFlyType type,
                                   const std::vector<int64_t>& args) {
    std::optional<engine::Vector2> vp =
        Services<FlyWordHooks>::call("world camera", &FlyWordHooks::worldToViewport, worldPos);
    engine::ui::UICamera* uiCam = uiRootCamera();
    if (!vp || !uiCam) {
        LoggerHelper::Warning("battle numbers: there is no world or interface camera; the number is dropped");
        return;
    }
    // Never starting in the top tenth of the screen.
    vp->y = std::min(vp->y, 0.9f);
    BattleFly fly;
    fly.targetpos = uiCam->viewportToWorldPoint(*vp);
    fly.type = type;
    fly.args = args;
    m_battleFlyList.push_back(std::move(fly));
    // Shown at once when the template is loaded; otherwise the request stays in the list until a
    // later flyBattles call finds the template, and then appears at the point computed here.
    flyBattles();
}

void FlyWordManager::showBattleResistFly(const IBattleFlyUnit* unit, int32_t effectType, int32_t rateDecrease) {
    if (rateDecrease <= 0) {
        return;
    }
    // The two zeros fill the value and lord slots, which setLaberByBlood reads even for a word;
    // without them each resist would log warnings.
    showBattleFly(unit, BattleFly::BattleFlyType::Damage, {resistKind(effectType), 0, 0});
}

// Turns each waiting request into a visible label: takes an object from the pool, lets
// setBattleFlyLabel place and animate it, then writes the text by request type. Nothing is removed
// from the list while the template is absent.
void FlyWordManager::flyBattles() {
    if (m_battleFlyList.empty() || !flyTemplateRoot(m_BattleFlyPrefab.get())) {
        return;
    }
    while (!m_battleFlyList.empty()) {
        BattleFly fly = std::move(m_battleFlyList.front());
        m_battleFlyList.pop_front();
        GameObject* go = takeBloodObject();
        // The request has already left the list, so without an object it is dropped and the loop
        // goes on to the next.
        if (!go) {
            continue;
        }
        engine::ui::UILabel* label = setBattleFlyLabel(go, fly);
        if (label) {
            // A pooled label may still be violet from its last number; white is restored before
            // the text step, which may tint it again.
            label->setColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
            switch (fly.type) {
            case BattleFly::BattleFlyType::Damage:
                setLaberByBlood(label, fly);
                break;
            case BattleFly::BattleFlyType::EFFECT:
                setLaberByEffect(label, fly);
                break;
            case BattleFly::BattleFlyType::Buff:
                setLaberByBuff(label, fly);
                break;
            default:
                // Any type other than the three above is treated as a custom one.
                setCustomlabel(label, fly);
                break;
            }
        }
        // Counted as live from here until the end of its fade hands it to destorybloodObj.
        m_battleFlyObjects.emplace_back(go);
    }
}

// Reuses the object that has rested longest, and adds a new copy of the template under the main
// interface layer when the cache yields none. Returns null if that layer does not exist.
GameObject* FlyWordManager::takeBloodObject() {
    while (!m_battleFlyCaches.empty()) {
        engine::Ref<GameObject> ref = m_battleFlyCaches.front();
        m_battleFlyCaches.erase(m_battleFlyCaches.begin());
        // A cached object may have been destroyed in the meantime; its reference is then null, and
        // the loop discards it and tries the next.
        if (GameObject* go = ref.get()) {
            go->SetActive(true);
            return go;
        }
    }
    GameObject* layer = Global::use<UIManager>().mainUILayer.get();
    if (!layer) {
        LoggerHelper::Error("battle numbers: there is no main interface layer");
        return nullptr;
    }
    return engine::ui::UITools::addChild(layer, flyTemplateRoot(m_BattleFlyPrefab.get()));
}

// Despite its name it destroys nothing: the object is hidden and moved from the live list to the
// cache for takeBloodObject. Call it once per showing, because each call adds a cache entry and
// two entries for one object would let two numbers share it.
void FlyWordManager::destorybloodObj(GameObject* go) {
    if (!go) {
        return;
    }
    auto it = std::find_if(m_battleFlyObjects.begin(), m_battleFlyObjects.end(),
                           [go](const auto& r) { return r.get() == go; });
    if (it != m_battleFlyObjects.end()) {
        m_battleFlyObjects.erase(it);
    }
    go->SetActive(false);
    m_battleFlyCaches.emplace_back(go);
}

// Empties the whole channel: live objects, cached ones and requests still waiting. Unlike
// destorybloodObj, this really destroys the objects.
void FlyWordManager::destoryBattleflys() {
    for (auto* list : {&m_battleFlyObjects, &m_battleFlyCaches}) {
        for (auto& ref : *list) {
            if (GameObject* go = ref.get()) {
                engine::Object::Destroy(go);
            }
        }
        list->clear();
    }
    m_battleFlyList.clear();
}

// The pop is two tweens, growth at index 0 and shrinking at index 1, the second delayed by the
// length of the first. A time of 0.4 grows for 0.2 and then shrinks for 0.2. Sharing one index
// would make the second call overwrite the first.
void FlyWordManager::addBloodScaleTween(GameObject* go, float time) {
    const float half = time / 2.0f;
    UIUtils::addScaleTween(go, 0, half, 0.0f, 1.0f, BLOOD_SCALE_BIG_VALUE, Method::Linear);
    UIUtils::addScaleTween(go, 1, half, half, BLOOD_SCALE_BIG_VALUE, 1.0f, Method::Linear);
}

// Places the object, chooses which of its two labels is visible and starts the scale, rise and
// fade that suit the request. In each branch the fade has the same delay and length as the rise,
// so its end marks the end of the rise and is used to return the object to the pool. The chosen
// label is returned for its text and may be null.
engine::ui::UILabel* FlyWordManager::setBattleFlyLabel(GameObject* go, const BattleFly& fly) {
    engine::Transform* tf = go->transform();
    tf->setPosition(fly.targetpos);
    // A reused object may have ended its last flight enlarged, as a critical hit does, so the
    // scale goes back to one.
    tf->setLocalScale(engine::Vector3::one());
    engine::ui::UILabel* blood = labelAt(go, "Blood");
    engine::ui::UILabel* buff = labelAt(go, "Buff");
    engine::ui::UILabel* picked = nullptr;
    engine::ui::TweenAlpha* fade = nullptr;

    if (fly.type != BattleFly::BattleFlyType::Damage) {
        widget::show(blood, false);
        widget::show(buff, true);
        picked = buff;
        // Buffs, effects and custom texts pop first; the rise and the fade wait until the pop's
        // time is over.
        addBloodScaleTween(go, BLOOD_TOTAL_SCALE_TIME);
        UIUtils::addpositionTween(go, 0, BLOOD_TOTAL_SCALE_TIME, Method::Linear, BLOOD_BUFF_FLY_TIME,
                                  BLOOD_POSITION_TARGET, 0.0f);
        fade = UIUtils::addAlphaTween(go, 0, BLOOD_TOTAL_SCALE_TIME, BLOOD_BUFF_FLY_TIME, 1.0f, 0.0f);
    } else {
        widget::show(blood, true);
        widget::show(buff, false);
        picked = blood;
        const int64_t kind = argOrZero(fly.args, 0);
        // A miss or immunity has no pop and no pause: it rises and fades from the first moment.
        if (kind == B::HP_EFFECT_TYPE_MISS || kind == B::HP_EFFECT_TYPE_IMMU) {
            UIUtils::addpositionTween(go, 0, 0.0f, Method::Linear, BLOOD_ALPHA_TIME, BLOOD_POSITION_TARGET, 0.0f);
            fade = UIUtils::addAlphaTween(go, 0, 0.0f, BLOOD_ALPHA_TIME, 1.0f, 0.0f);
        } else {
            const bool fromLord = argOrZero(fly.args, 2) == 1;
            if ((kind == B::HP_EFFECT_TYPE_CRITICAL || kind == B::HP_EFFECT_TYPE_CRITICAL_WITHOUT_NO) && !fromLord) {
                // A critical hit of another unit stays big.
                UIUtils::addScaleTween(go, 0, 0.1f, 0.0f, 1.0f, BLOOD_SCALE_BIG_VALUE, Method::Linear);
            } else {
                addBloodScaleTween(go, BLOOD_TOTAL_SCALE_TIME);
            }
            engine::Vector3 p = tf->localPosition();
            tf->setLocalPosition({p.x, p.y + BLOOD_CRITICAL_HEIGHT, p.z});
            // The number holds its height and opacity for 0.4 before rising and fading together.
            UIUtils::addpositionTween(go, 0, 0.4f, Method::EaseIn, BLOOD_ALPHA_TIME, BLOOD_POSITION_TARGET, 0.0f);
            fade = UIUtils::addAlphaTween(go, 0, 0.4f, BLOOD_ALPHA_TIME, 1.0f, 0.0f);
        }
        // Kinds with a word switch to the other label only now. The tweens above sit on the parent
        // object, so they move and fade whichever label is shown.
        if (wordKey(kind)) {
            widget::show(blood, false);
            widget::show(buff, true);
            picked = buff;
        }
    }
    if (fade) {
        engine::Ref<GameObject> ref(go);
        // The handler can fire after things have gone: whileAlive ties it to this manager, and the
        // reference yields null for a destroyed object, which destorybloodObj ignores.
        fade->setOnFinished(engine::whileAlive(this, [this, ref] { destorybloodObj(ref.get()); }));
    }
    return picked;
}

// The order of the tests decides the look. Words come first, then the critical glyph that stands
// without a number, then losses marked as the lord's, then heals, and at the end ordinary damage.
// The lord's losses must be caught before the damage branch, which would recolour them.
void FlyWordManager::setLaberByBlood(engine::ui::UILabel* label, const BattleFly& fly) {
    const int64_t kind = argOrZero(fly.args, 0);
    const int64_t value = argOrZero(fly.args, 1);
    const bool fromLord = argOrZero(fly.args, 2) == 1;
    const std::string number = std::to_string(value);
    std::string text;
    if (const char* key = wordKey(kind)) {
        text = lanStr(key);
    } else if (kind == B::HP_EFFECT_TYPE_CRITICAL_WITHOUT_NO) {
        text = BATTLE_FONT_DABAOJI;
    } else if (fromLord && value < 0) {
        // The digits stay unshifted here: -120 is written as "-120", whereas the damage branch
        // turns the same value into "NRSQ". Violet is not applied either.
        text = kind == B::HP_EFFECT_TYPE_CRITICAL ? BATTLE_FONT_DABAOJI + number : number;
    } else if (isHeal(kind)) {
        // The plus sign is added before the shift so that it gets a healing glyph too; the digits
        // of 120 become "bca".
        text = shifted("+" + number, BATTLE_FONT_INDEX_3);
        if (kind == B::HP_EFFECT_TYPE_BUFF_RECOVER_CRITICAL) {
            // Prefixed after the shift, because this constant already holds its final glyphs and
            // shifting would change them.
            text = BATTLE_FONT_PUZENG + text;
        }
    } else if (kind == B::HP_EFFECT_TYPE_MISS) {
        text = BATTLE_FONT_MISS;
    } else if (kind == B::HP_EFFECT_TYPE_IMMU) {
        text = BATTLE_FONT_IMMU;
    } else {
        text = shifted(number, BATTLE_FONT_INDEX_2);
        if (kind == B::HP_EFFECT_TYPE_CRITICAL) {
            text = BATTLE_FONT_BAOJI + text;
        }
        if (isViolet(kind)) {
            label->setColor(engine::Color(0.52f, 0.0f, 1.0f, 1.0f));
        }
    }
    label->setText(std::move(text));
}

// The first value is the buff's table id. A nonzero second value picks fly_name, zero picks
// caster_fly_name.
void FlyWordManager::setLaberByBuff(engine::ui::UILabel* label, const BattleFly& fly) {
    const auto* row = Proto::findRow<Proto::buff_proto>(argOrZero(fly.args, 0), Proto::mayLack);
    if (!row) {
        return;
    }
    label->setText(argOrZero(fly.args, 1) != 0 ? row->fly_name : row->caster_fly_name);
}

void FlyWordManager::setLaberByEffect(engine::ui::UILabel* label, const BattleFly& fly) {
    const auto* row = Proto::findRow<Proto::effect_show_proto>(argOrZero(fly.args, 0), Proto::mayLack);
    if (!row) {
        return;
    }
    // Unlike the buff names, which are written as they stand, these columns hold language keys and
    // go through lanStr.
    label->setText(lanStr(argOrZero(fly.args, 1) != 0 ? row->target_fly_name : row->caster_fly_name));
}

// Formats the number by custom kind: 3 becomes "3s" for BUFF_RAND_DURATION and "x3" for
// MUTIL_ATTACK.
void FlyWordManager::setCustomlabel(engine::ui::UILabel* label, const BattleFly& fly) {
    const int64_t kind = argOrZero(fly.args, 0);
    const std::string number = std::to_string(argOrZero(fly.args, 1));
    if (kind == static_cast<int64_t>(BattleFly::BattleFlyCustomType::BUFF_RAND_DURATION)) {
        label->setText(number + "s");
    } else if (kind == static_cast<int64_t>(BattleFly::BattleFlyCustomType::MUTIL_ATTACK)) {
        label->setText("x" + number);
    }
}

} // namespace kt
