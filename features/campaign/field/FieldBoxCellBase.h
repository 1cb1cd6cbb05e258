#pragma once
// A cell showing one star box of a field: the threshold in "numLb" (red while the field's progress
// is below it, green once reached), the box picture in "boxSp" by the box's state (claimed and
// black, claimable with a glow, closed), and a tap on the box opening the box's window. The field
// screen's bar and the field's progress window show their boxes so; they differ only in how the
// threshold reads and in the picture of a claimed box.
#include "ui/effects/BoxGlow.h"
#include "ui/grid/QVBaseCell.h"

#include <cstdint>
#include <string>

namespace kt {

class FieldBoxCellBase : public QVBaseCell {
public:
    void SetData(int32_t boxId);
    // Redraws the box picture and its glow for the box's state now.
    void onUpdateState();
    void _OnDestroy() override;

    int32_t m_boxId = 0;
    BoxGlow m_glow;
    bool is_havedata = false;

protected:
    virtual std::string thresholdText(int32_t process) const = 0;
    // A claimed box keeps its open picture (drawn black) rather than the claimed one.
    virtual bool claimedShowsOpenPicture() const = 0;

private:
    bool is_init = false;

    void init();
};

} // namespace kt
