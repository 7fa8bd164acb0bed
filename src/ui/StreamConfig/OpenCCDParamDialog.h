#ifndef KELO_UI_STREAMCONFIG_OPENCCDPARAMDIALOG_H
#define KELO_UI_STREAMCONFIG_OPENCCDPARAMDIALOG_H

#include "CameraPara.h"

#include <QString>

class QWidget;

// What the camera settings view's picture page holds for the camera whose
// image parameters the operator asks for.
struct SCCDParamOpening {
    int login = -1;
    int channel = -1;
    QString deviceName;
    // The view's camera parameter capability and the error of its last
    // request, both refilled here.
    Kelo7310::CameraPara* capability = nullptr;
    unsigned int* capabilityError = nullptr;
    // The "Advanced" button, disabled for a device that has no camera
    // parameters at all; may be null.
    QWidget* advancedButton = nullptr;
};

// Reads the channel's camera parameter capability and image record and runs
// the camera image dialog on them modally, bound to the view's slots
// OnRefreshStreamConfig(), OnLOPChangeReboot(), OnLCChangeReboot() and
// RebootDevice(); the dialog is gone when this returns. True when the dialog
// ran, so that the view shows the picture values afresh; false, with the
// failure shown, when something could not be read.
bool OpenCCDParamDialog(QWidget& view, const SCCDParamOpening& opening);

#endif
