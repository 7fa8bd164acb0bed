#ifndef KELO_UI_BUSINESSRELATED_DEVICEREMOTECONFIG_H
#define KELO_UI_BUSINESSRELATED_DEVICEREMOTECONFIG_H

#include <string>

class QWidget;

// Opens the configuration window of a logged-in encoding device over
// `parent`, the same way wherever the program offers it: the folder for
// remote configuration files of the system options goes to the library
// first, so a changed option reaches every window. Returns once the window
// has closed: true when one was shown (the caller logs it); false when none
// could be, the error already shown to the operator.
bool g_ShowDeviceRemoteConfig(int loginId, const std::string& userName, QWidget* parent);

#endif
