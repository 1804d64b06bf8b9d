// The controller's side of the page (web/web_main.cpp): the setting its
// address shows, a setting to show, and the start on a page that shows the
// start state already. A file of its own, so that the exe, which has no
// address, links none of it.
#include "dialog_controller.h"
#include "dialog_layout.h"
#include "dialog_setting.h"

namespace wl {

Setting DialogController::setting() const {
    return settingOf(table, selectedUnit(dialog));
}

void DialogController::showSetting(const Setting& setting) {
    table = tableOf(setting);
    for (const UnitToggle& toggle : kUnitToggles) {
        surface::setChecked(dialog, toggle.id, toggle.unit == setting.unit);
    }
    refresh();
}

void DialogController::onInitShown(WindowHandle dialogWindow) {
    dialog = dialogWindow;
    table.initialise();
}

} // namespace wl
