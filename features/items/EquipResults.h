#pragma once
// The results of the equipment requests (strengthening, levelling, enchanting, gem-stone holes and
// stones) that the item manager passes on to the open item tip window ("EquipTipsWnd"), equipment
// window ("EquipInfoWnd") and gem-stone window ("EquipGemStoneInfoWnd"), listed once. An entry
// gives the result's member with its parameters and arguments, the windows it reaches in that
// order, and the tab of the equipment window whose panel shows it; a window hands each result to
// its information panel's member of the same name.
#include <cstdint>
#include <functional>

//  X(member, (parameters), (arguments), (windows, in order), tab)
#define KT_EQUIP_RESULTS(X)                                                                                            \
    X(onEquipEnhanceSuccess, (int32_t addEnhance), (addEnhance), (TIP, INFO), ENHANCE)                                 \
    X(onEquipEnhanceFailed, (), (), (TIP, INFO), ENHANCE)                                                              \
    X(onTreasureEnhanceSuccess, (int32_t levels), (levels), (TIP, INFO), ENHANCE)                                      \
    X(onSoulEnhanceSuccess, (int32_t advance), (advance), (TIP, INFO), ENHANCE)                                        \
    X(onEnchantSuccess, (int32_t stoneProtoid, int32_t desSlot), (stoneProtoid, desSlot), (INFO, TIP), ENCHANT)        \
    X(onRemoveEnchantStoneSuc, (int32_t stoneProtoid, int32_t desSlot), (stoneProtoid, desSlot), (INFO, TIP), ENCHANT) \
    X(onPunchSuccess, (int32_t slot, int32_t index), (slot, index), (TIP, INFO), GEMSTONE)                             \
    X(onPunchFail, (), (), (TIP, INFO), GEMSTONE)                                                                      \
    X(onItemBuySuccess, (int32_t count), (count), (TIP, INFO), GEMSTONE)                                               \
    X(onGemStoneInlaySuccess, (int32_t slot, int32_t index), (slot, index), (TIP, INFO), GEMSTONE)                     \
    X(onGemStoneRemoveSuccess, (int32_t slot, int32_t index), (slot, index), (TIP, INFO), GEMSTONE)                    \
    X(onGemStoneComposeInBagSuccess, (int64_t itemid), (itemid), (TIP), GEMSTONE)                                      \
    X(onGemStoneComposeInEquipSuccess, (int32_t slot, int32_t index), (slot, index), (TIP, INFO, GEMSTONE), GEMSTONE)  \
    X(onGemStoneAutoComposeSuccess, (int32_t protoId, int32_t count), (protoId, count), (TIP, GEMSTONE), GEMSTONE)

// An entry's parenthesised list without its parentheses.
#define KT_EQUIP_RESULT_UNWRAP(...) __VA_ARGS__

namespace kt {

// The windows the results reach.
enum class EquipResultWnd : uint8_t { TIP, INFO, GEMSTONE };

// A window that takes the equipment results.
class EquipResultWindow {
public:
    virtual ~EquipResultWindow() = default;

#define KT_EQUIP_RESULT_MEMBER(member, params, args, windows, tab) virtual void member params = 0;
    KT_EQUIP_RESULTS(KT_EQUIP_RESULT_MEMBER)
#undef KT_EQUIP_RESULT_MEMBER
};

// Passes each result to the open windows of its entry, in the entry's order.
class EquipResultRelay {
public:
    // The open window of a kind, or none.
    using WindowOf = std::function<EquipResultWindow*(EquipResultWnd which)>;

    explicit EquipResultRelay(WindowOf windowOf);

#define KT_EQUIP_RESULT_RELAY(member, params, args, windows, tab) void member params const;
    KT_EQUIP_RESULTS(KT_EQUIP_RESULT_RELAY)
#undef KT_EQUIP_RESULT_RELAY

private:
    WindowOf m_windowOf;
};

} // namespace kt
