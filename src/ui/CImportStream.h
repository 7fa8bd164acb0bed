#ifndef KELO_UI_CIMPORTSTREAM_H
#define KELO_UI_CIMPORTSTREAM_H

#include "CBaseFrame.h"

// The camera import page: groups and the cameras imported into them.
// So far only its place among the pages: it shows its tab name.
class CImportStream : public CBaseFrame {
    Q_OBJECT

public:
    explicit CImportStream(QWidget* parent = nullptr);

    int GetType() override;
};

#endif
