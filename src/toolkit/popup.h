// A control that opens over the others: a select or a drawer. While open it holds the input, by
// making the other controls and the keyboard inactive.
#pragma once

#include <span>

#include "toolkit/control.h"

namespace toolkit {

class Popup : public PaddedControl {
public:
    bool ui_open = false;

    void on_destroy(Toolkit& ui) override;

protected:
    using PaddedControl::PaddedControl;

    void open(Toolkit& ui, std::span<const Handle> spared = {});
    /// Makes all the others active, whatever they were before.
    void close(Toolkit& ui);

private:
    void set_others_active(Toolkit& ui, bool active, std::span<const Handle> spared);
};

}  // namespace toolkit
