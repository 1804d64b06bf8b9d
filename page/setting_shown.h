// The dialog's controller as the page starts and drives it through its
// address: a start in a setting, the setting shown and a setting to show (its
// table re-derived from the start table, its unit's toggle alone pressed),
// and a start on a page that shows the start state already (its build wrote
// in what onInit writes): the same state, taken over without a write, so
// that nothing typed or clicked meanwhile is overwritten.
#pragma once

#include "dialog_controller.h"
#include "page_setting.h"

namespace wl {

void startInSetting(DialogController& controller, WindowHandle dialog, const Setting& setting);
Setting settingShown(const DialogController& controller);
void showSetting(DialogController& controller, const Setting& setting);
void takeOverShown(DialogController& controller, WindowHandle dialog);

} // namespace wl
