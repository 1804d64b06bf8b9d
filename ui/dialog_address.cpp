// The controller's side of the page's address (web/web_main.cpp): the
// setting it shows, and a setting to show. A file of its own, so that the
// exe, which has no address, links none of it.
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

} // namespace wl
