#ifndef KELO_UI_BUSINESSRELATED_REMOTECONFIGERRORS_H
#define KELO_UI_BUSINESSRELATED_REMOTECONFIGERRORS_H

// The remote-configuration library's error texts reach the operator as the
// notification service's pop-up and event row, over the widget concerned.
// The application object installs this once its service exists.
void g_InstallRemoteConfigErrorReporter();

#endif
