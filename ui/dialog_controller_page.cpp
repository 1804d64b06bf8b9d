// The controller's operations that only the page uses: a start in a setting
// (its address's), the setting shown and a setting to show, and the start
// on a page that shows the start state already. A file of its own, so that
// the exe, which has no address, links none of it.
#include "dialog_controller.h"

namespace wl {

void DialogController::onInit(WindowHandle dialogWindow, const Setting& setting) {
    begin(dialogWindow);
    showSetting(setting);
}

Setting DialogController::setting() const {
    return settingOf(table, selectedUnit(dialog));
}

void DialogController::showSetting(const Setting& setting) {
    show(tableOf(setting), setting.unit);
}

void DialogController::onInitShown(WindowHandle dialogWindow) {
    dialog = dialogWindow;
    table.initialise();
}

} // namespace wl
