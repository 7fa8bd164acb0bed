#ifndef KELO_UI_ELECTRONICMAP_CEMAPGROUPTREE_H
#define KELO_UI_ELECTRONICMAP_CEMAPGROUPTREE_H

#include <QModelIndex>
#include <QObject>
#include <QString>

struct CEMapPageState;
class EmapModel;
class QAction;
class QMenu;
class QWidget;

namespace Kelo7310 {
class CEmapMgr;
class CGroupMgr;
}  // namespace Kelo7310

namespace KeloUiForMac {
class Ui_CElectronicMapClass;
}

// The group tree beside the map: its expand menu, hiding it, a double click
// that opens the row's dialog, and the hot spot search, which walks the
// rows below the current one for a placed camera whose name holds every
// keyword. What it finds or asks goes on by signal. GUI thread only.
class CEMapGroupTree : public QObject {
    Q_OBJECT

public:
    // The menu is `page`'s child.
    CEMapGroupTree(QWidget* page, KeloUiForMac::Ui_CElectronicMapClass& form, const CEMapPageState& state,
                   EmapModel* model, Kelo7310::CGroupMgr* groups, Kelo7310::CEmapMgr* maps, QObject* parent);
    ~CEMapGroupTree() override;

    QAction* ExpandAction() const { return m_pActionAllExpand; }
    QAction* ShrinkAction() const { return m_pActionAllShrink; }
    // The expand menu over a top row, its marks as the groups stand.
    void ShowMenu(const QModelIndex& index);
    // The menu entry that was chosen.
    void MenuChosen(const QObject* action);
    void ToggleShown();
    void DoubleClicked(const QModelIndex& index);
    void Search();

signals:
    void GroupChosen(const QModelIndex& index);
    void HotspotFound(const QString& name);
    void AddHotspotAsked();
    void ModifyHotspotAsked();
    void ModifyMapAsked();

private:
    void GetGroupExpandState(bool& allExpanded, bool& noneExpanded);
    void SetAllExpand(bool expand);

    KeloUiForMac::Ui_CElectronicMapClass& m_form;
    const CEMapPageState& m_state;
    EmapModel* m_pModel = nullptr;
    Kelo7310::CGroupMgr* m_pGroups = nullptr;
    Kelo7310::CEmapMgr* m_pMaps = nullptr;
    QMenu* m_pTreeMenu = nullptr;
    QAction* m_pActionAllExpand = nullptr;
    QAction* m_pActionAllShrink = nullptr;
    bool m_bGroupTreeHidden = false;
};

#endif
