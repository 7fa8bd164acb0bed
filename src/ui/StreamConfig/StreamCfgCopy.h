#ifndef KELO_UI_STREAMCONFIG_STREAMCFGCOPY_H
#define KELO_UI_STREAMCONFIG_STREAMCFGCOPY_H

#include "Public/Dialog/CBaseDialog.h"

#include <QModelIndex>

#include <memory>
#include <vector>

class QAbstractItemModel;

namespace KeloUiForMac {
class Ui_StreamCfgCopyDlg;
}

// The "Copy to" picker of the camera settings view: the other cameras of
// the configured camera's group, each with a check box. It only collects
// the choice; the view copies the settings when the page is saved.
class StreamCfgCopy : public CBaseDialog {
    Q_OBJECT

public:
    explicit StreamCfgCopy(QWidget* parent = nullptr);
    ~StreamCfgCopy() override;

    // Fills the table anew from the group at groupIndex (StreamCfgCopyCameras).
    void AddCamerasToTable(QAbstractItemModel* pModel, QModelIndex& groupIndex, int iCurRow, int iCopyType);
    // The child rows of the ticked cameras, in the table's order.
    std::vector<int> GetSelectedCameraRows() const;

    using Form = KeloUiForMac::Ui_StreamCfgCopyDlg;
    Form* GetForm() const { return m_ui.get(); }

    // The page whose settings are copied (0 quality ... 4 connection): the
    // view's own tag, never read here.
    int m_iCopyType = 0;

public slots:
    void SlotSettings();

private:
    std::unique_ptr<Form> m_ui;
};

#endif
