// The dialog's controller started in a setting and showing one (setting_shown.h).
#include "setting_shown.h"

namespace wl {

void startInSetting(DialogController& controller, WindowHandle dialog, const Setting& setting) {
    controller.begin(dialog);
    showSetting(controller, setting);
}

Setting settingShown(const DialogController& controller) {
    return settingOf(controller.table, selectedUnit(controller.dialog));
}

void showSetting(DialogController& controller, const Setting& setting) {
    controller.show(tableOf(setting), setting.unit);
}

void takeOverShown(DialogController& controller, WindowHandle dialog) {
    controller.dialog = dialog;
    controller.table.initialise();
}

} // namespace wl
