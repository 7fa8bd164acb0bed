#ifndef KELO_UI_ELECTRONICMAP_CELECTRONICMAP_H
#define KELO_UI_ELECTRONICMAP_CELECTRONICMAP_H

#include "CBaseFrame.h"

// The e-map page: the maps, their hot spots and the alarms on them.
// So far only its place among the pages: it shows its tab name.
class CElectronicMap : public CBaseFrame {
    Q_OBJECT

public:
    explicit CElectronicMap(QWidget* parent = nullptr);

    int GetType() override;
};

#endif
