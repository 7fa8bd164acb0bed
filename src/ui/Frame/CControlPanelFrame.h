#ifndef KELO_UI_CCONTROLPANELFRAME_H
#define KELO_UI_CCONTROLPANELFRAME_H

#include "CBaseFrame.h"

#include <memory>

class QListWidgetItem;

namespace KeloUiForMac {
class Ui_pControlPanelClass;
}

// The start page of the main window (type 1): the program's other pages as
// icons in three lists (operation, management, configuration). A click opens
// the page; hovering shows what the page is for in the tip band below.
class CControlPanelFrame : public CBaseFrame {
    Q_OBJECT

public:
    explicit CControlPanelFrame(QWidget* parent = nullptr);
    ~CControlPanelFrame() override;

    int GetType() override;
    void CreateIcons();

public slots:
    void ItemClicked(QListWidgetItem* pItem);
    void OnLeveWidget();
    void OnItemEntered(QListWidgetItem* pItem);

private:
    // Each list's icon cells grown to what their labels need in the lists'
    // font: the form's cells hold two lines only at a small font.
    void FitIconsToFont();

    std::unique_ptr<KeloUiForMac::Ui_pControlPanelClass> m_ui;
    QListWidgetItem* m_enteredItem = nullptr;
};

#endif
