#ifndef KELO_UI_ELECTRONICMAP_CEMAPBAR_H
#define KELO_UI_ELECTRONICMAP_CEMAPBAR_H

#include "ElectronicMap/CEMapPageRules.h"

struct CEMapPageState;
class CEMapItems;

namespace KeloUiForMac {
class Ui_CElectronicMapClass;
}

// The bar under the map: the view and edit buttons, and in edit mode the
// edit buttons the selection allows, in view mode the alarm frame instead.
// Its state is decided from the shown page, the tree's current row and the
// selection. GUI thread only.
class CEMapBar {
public:
    CEMapBar(KeloUiForMac::Ui_CElectronicMapClass& form, const CEMapPageState& state, const CEMapItems& items);

    // `kind`: 0 as the tree and the hot spots say, 1 one hot region
    // selected, 2 several.
    void UpdateBottom(int kind);
    void SetBottomState(CEMapPageRules::State state);
    int State() const { return m_nBottomState; }

private:
    void SetAllButtonsDisabled(bool disabled);
    void SetModeButtonLook();

    KeloUiForMac::Ui_CElectronicMapClass& m_form;
    const CEMapPageState& m_state;
    const CEMapItems& m_items;
    int m_nBottomState = CEMapPageRules::AllDisabled;
};

#endif
