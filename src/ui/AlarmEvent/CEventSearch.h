#ifndef KELO_UI_ALARMEVENT_CEVENTSEARCH_H
#define KELO_UI_ALARMEVENT_CEVENTSEARCH_H

#include "CBaseFrame.h"

// The event search page: finds and plays back event record files.
// So far only its place among the pages: it shows its tab name.
class CEventSearch : public CBaseFrame {
    Q_OBJECT

public:
    explicit CEventSearch(QWidget* parent = nullptr);

    int GetType() override;
};

#endif
