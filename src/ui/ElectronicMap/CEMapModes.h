#ifndef KELO_UI_ELECTRONICMAP_CEMAPMODES_H
#define KELO_UI_ELECTRONICMAP_CEMAPMODES_H

#include <QModelIndex>
#include <QObject>

struct CEMapPageState;
class CEMapBar;
class CEMapItems;
class CEMapPicture;
class EmapModel;
class QWidget;

namespace KeloUiForMac {
class Ui_CElectronicMapClass;
}

// Which group's map the page shows and in which mode. A press on the tree
// shows the row's group, keeping the mode where the e-map right allows;
// view mode locks the map's scale and items, edit mode frees them. A map
// whose hot region leads here offers the way back. Before the items are
// placed anew a zoom's pending places are written (ZoomSaveDue). GUI thread
// only.
class CEMapModes : public QObject {
    Q_OBJECT

public:
    // Refusals are shown over `page`.
    CEMapModes(QWidget* page, KeloUiForMac::Ui_CElectronicMapClass& form, CEMapPageState& state, EmapModel* model,
               CEMapPicture& picture, CEMapItems& items, CEMapBar& bar, QObject* parent);
    ~CEMapModes() override;

    void ShowCurrentGroupMap();
    void ClickedGroup(const QModelIndex& index);
    void EnterViewMode();
    // Edit mode once the right has been checked.
    void EnterEditMode();
    void AskForEditMode();
    // Edit mode ends for a user without the right.
    void UserChanged();
    // The first group, the first time the page is shown.
    void LoadMapViewInitState();
    void SetGotoParentBtn();
    void GotoParentMap();
    void GotoLinkMap();
    void RowsRemoved(const QModelIndex& parent, int first, int last);

signals:
    void ZoomSaveDue();

private:
    QWidget* m_pPage = nullptr;
    KeloUiForMac::Ui_CElectronicMapClass& m_form;
    CEMapPageState& m_state;
    EmapModel* m_pModel = nullptr;
    CEMapPicture& m_picture;
    CEMapItems& m_items;
    CEMapBar& m_bar;
    unsigned m_uParentMapLSH = 0;
};

#endif
