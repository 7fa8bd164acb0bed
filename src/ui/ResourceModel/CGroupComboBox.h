#ifndef KELO_UI_RESOURCEMODEL_CGROUPCOMBOBOX_H
#define KELO_UI_RESOURCEMODEL_CGROUPCOMBOBOX_H

#include <QModelIndex>

#include "ResourceModel/CLocationComboBox.h"

class CGroupTreeView;
class QAction;

// The camera picker: its drop-down is the shared group tree (registry
// number 1) with its search field; pressing a camera there chooses it, and
// the box shows the camera's name. The choice is kept as (group row, camera
// row) and follows the tree's insertions, removals and renames; a chosen
// camera that goes away is replaced by its neighbour, or by none (an invalid
// index in SignalCurrentIndexChanged). A name wider than the panel is cut in
// its middle, where the cameras of one device share a prefix, and shows
// whole as the row's tip.
class CGroupComboBox : public CLocationComboBox {
    Q_OBJECT

public:
    explicit CGroupComboBox(QWidget* parent = nullptr);

    // Invalid while no camera is chosen.
    QModelIndex GetCurrentIndex() const;
    // Only a camera index; the chosen camera again changes nothing.
    void SetCurrentIndex(const QModelIndex& index);
    void SetCurrentIndex(int groupRow, int cameraRow);

    CGroupTreeView* TreeView() const { return m_pTreeView; }
    // The chosen name as the box draws it: cut in its middle when the box
    // is too narrow; the box's tip is the whole name.
    QString ShownText() const;
    int GetGroupRow() const { return m_iGroupRow; }
    int GetCameraRow() const { return m_iCameraRow; }

signals:
    void SignalPressed(const QModelIndex& index);
    void SignalCurrentIndexChanged(const QModelIndex& index);

public slots:
    void OnPressed(const QModelIndex& index);
    void OnRowsInserted(const QModelIndex& parent, int first, int last);
    void OnRowsRemoved(const QModelIndex& parent, int first, int last);
    void OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnItemRightClicked(QModelIndex& index);
    void OnExpandStateChanged();

protected:
    // The tree's rows tell their whole names as tips.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowName(const QString& name);

    int m_iGroupRow = -1;
    int m_iCameraRow = -1;
    CGroupTreeView* m_pTreeView = nullptr;
    QAction* m_pActAllExpand = nullptr;
    QAction* m_pActAllShrink = nullptr;
};

#endif
