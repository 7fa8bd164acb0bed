/*
 * Puts the generated form inside the shared dialog frame and reads both inputs straight from its
 * widgets, so their values must be fetched before the dialog is destroyed.
 */
#include "FishEye/EditPatrolDlg.h"

#include "ui_EditPatrolDlg.h"

#include <QComboBox>
#include <QSpinBox>
#include <QVariant>

EditPatrolDlg::EditPatrolDlg(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true) {
    m_pUi = new Ui_EditPatrolDlg;
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Edit Patrol No"));
    setFixedSize(300, 220);
    SetShowCloseBtn(true);
}

EditPatrolDlg::~EditPatrolDlg() { delete m_pUi; }

QComboBox* EditPatrolDlg::getComboBox() const { return m_pUi->presetBox; }

QSpinBox* EditPatrolDlg::getSpinBox() const { return m_pUi->timeBox; }

int EditPatrolDlg::dwell() const { return m_pUi->timeBox->value(); }

// With no current item the data is an invalid QVariant, which toInt() turns into 0.
int EditPatrolDlg::indexValue() const { return m_pUi->presetBox->currentData(Qt::UserRole).toInt(); }
