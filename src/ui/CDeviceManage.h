#ifndef KELO_UI_CDEVICEMANAGE_H
#define KELO_UI_CDEVICEMANAGE_H

#include "CBaseFrame.h"

// The device list page: the encoding devices and their settings.
// So far only its place among the pages: it shows its tab name.
class CDeviceManage : public CBaseFrame {
    Q_OBJECT

public:
    explicit CDeviceManage(QWidget* parent = nullptr);

    int GetType() override;
};

#endif
