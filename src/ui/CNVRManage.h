#ifndef KELO_UI_CNVRMANAGE_H
#define KELO_UI_CNVRMANAGE_H

#include "CBaseFrame.h"

// The storage server list page.
// So far only its place among the pages: it shows its tab name.
class CNVRManage : public CBaseFrame {
    Q_OBJECT

public:
    explicit CNVRManage(QWidget* parent = nullptr);

    int GetType() override;
};

#endif
