#ifndef KELO_UI_CSTREAMCONFIG_H
#define KELO_UI_CSTREAMCONFIG_H

#include "CBaseFrame.h"

// The camera settings view.
// So far only its place among the pages: it shows its tab name.
class CStreamConfig : public CBaseFrame {
    Q_OBJECT

public:
    explicit CStreamConfig(QWidget* parent = nullptr);

    int GetType() override;
};

#endif
