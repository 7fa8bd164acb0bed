#ifndef KELO_UI_CLOCALLOGWIDGET_H
#define KELO_UI_CLOCALLOGWIDGET_H

#include "CBaseFrame.h"

// The local log page: searches, views and backs up the client's own logs.
// So far only its place among the pages: it shows its tab name.
class CLocalLogWidget : public CBaseFrame {
    Q_OBJECT

public:
    explicit CLocalLogWidget(QWidget* parent = nullptr);

    int GetType() override;
};

#endif
