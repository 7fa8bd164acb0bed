#ifndef KELO_UI_PUBLIC_COMBOBOX_CFILTERCOMBOBOX_H
#define KELO_UI_PUBLIC_COMBOBOX_CFILTERCOMBOBOX_H

#include "Public/ComboBox/CComboBox.h"

static_assert(!kKeloLibraryBuild, "the filtering combo box is the program's");

#include <QModelIndex>

class QSortFilterProxyModel;
class CListView;

// An editable combo box whose typed text filters a pop-up list of its
// entries (a case-insensitive wildcard match anywhere in the text); the
// chosen entry is reported as an index of the combo box's own model.
class CFilterComboBox : public CComboBox {
    Q_OBJECT

public:
    explicit CFilterComboBox(QWidget* parent = nullptr);
    ~CFilterComboBox() override;

    void setModel(QAbstractItemModel* model);
    // Lays the pop-up out below (or above) `anchor`, in global coordinates,
    // or below the combo box for an empty rectangle, and shows it.
    void ShowGeometry(const QRect& anchor);
    CListView* FilterPopup() const { return m_popup; }

    // Where a pop-up `height` high goes under the point `anchor` (the bottom
    // of an anchor `anchorHeight` high and `width` wide) on the available
    // area `screen`: below when it fits, else above when there is more room
    // there, cut to the larger room.
    static QRect PopupGeometry(const QPoint& anchor, int width, int anchorHeight, int height, int minimumHeight,
                               const QRect& screen);

signals:
    void SignalActivated(QModelIndex index);

public slots:
    void OnShowFilterCompletion();
    void OnComplete(QModelIndex index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Makes the source row of a filter index current and reports it.
    void Choose(const QModelIndex& filterIndex);

    CListView* m_popup;
    QSortFilterProxyModel* m_filterModel;
};

#endif
