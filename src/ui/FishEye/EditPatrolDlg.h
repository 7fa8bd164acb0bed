#ifndef KELO_UI_FISHEYE_EDITPATROLDLG_H
#define KELO_UI_FISHEYE_EDITPATROLDLG_H

#include "Public/Dialog/CBaseDialog.h"

class QComboBox;
class QSpinBox;
class Ui_EditPatrolDlg;

// Edits one patrol point: which preset it shows and how long it stays.
// The caller fills the preset box (preset number as item data) and runs it
// through CModalSeam.
class EditPatrolDlg : public CBaseDialog {
    Q_OBJECT

public:
    explicit EditPatrolDlg(QWidget* parent);
    ~EditPatrolDlg() override;

    QComboBox* getComboBox() const;
    QSpinBox* getSpinBox() const;
    int dwell() const;
    // The chosen preset number; 0 when the box is empty.
    int indexValue() const;

private:
    Ui_EditPatrolDlg* m_pUi = nullptr;
};

#endif
