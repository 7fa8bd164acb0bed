#ifndef KELO_UI_CSMSMANAGE_H
#define KELO_UI_CSMSMANAGE_H

#include "CBaseFrame.h"

// The stream media server list page.
// So far only its place among the pages: it shows its tab name.
class CSMSManage : public CBaseFrame {
    Q_OBJECT

public:
    explicit CSMSManage(QWidget* parent = nullptr);

    int GetType() override;
};

#endif
