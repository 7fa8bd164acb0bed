#ifndef KELO_UI_PUBLIC_TABLE_CTABLEVIEW_H
#define KELO_UI_PUBLIC_TABLE_CTABLEVIEW_H

#include "Public/GuiVariant.h"

#include <QIcon>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTreeView>

#include <type_traits>

KELO_WIDGET_NS_BEGIN

class CHeaderView;
class CTreeViewItem;
class CTreeViewModel;

// The lists and tables of both binaries: a tree view without indentation
// over a model of its own, filled by row and column. Row numbers address
// top-level rows of whatever model is shown; operations on "own model"
// items do nothing while another model is shown.
class CTableView : public QTreeView {
    Q_OBJECT

public:
    explicit CTableView(QWidget* parent = nullptr);
    ~CTableView() override;

    void setModel(QAbstractItemModel* model) override;

    void ShowGridLine(bool show);
    int AddTopLevelItem();
    int AddBottomLevelItem();
    void AddTopLevelItems(const QList<CTreeViewItem*>& items);
    // Inserts before an existing row only; -1 otherwise.
    int InsertItem(int row);
    bool RemoveItem(int row);
    bool RemoveBottomRow();
    int GetRowCount() const;
    int TopLevelItemCount() const { return GetRowCount(); }
    void Clear();
    void SetColumnCount(int count);
    void SetHeaderLabel(int column, const QString& text);
    // Adds columns in front of any existing ones.
    void SetHeaderLabels(const QStringList& labels);
    void SetHeaderCheckState(int column, bool checked);
    void SetText(int row, int column, const QString& text);
    QString GetText(int row, int column) const;
    void SetCheckState(int row, int column, bool checked);
    void SetMaxLength(int row, int column, int length);
    void SetButtonState(int row, int column, const QString& text, const QIcon& icon);
    void SetButtonState(int row, int column, bool enabled);
    void SetItemWidget(int row, int column, QWidget* widget);
    void SetFlags(int row, int column, int flags);
    int GetFlags(int row, int column) const;
    CTreeViewItem* GetItemFromIndex(const QModelIndex& index) const;
    QModelIndex SetIndex(int row, int column, const QModelIndex& parent = QModelIndex()) const;
    bool SetUserDefineData(int row, int column, const QVariant& value, int role);
    QVariant GetUserDefineData(int row, int column, int role) const;
    void SetOpenMouseState(bool on);
    virtual bool CheckMouseValid(const QModelIndex& index);

    // The library's pages also read back check states and widgets.
    template <KeloBuild B = kKeloBuild, std::enable_if_t<B == KeloBuild::Library, int> = 0>
    int GetCheckState(int row, int column) const {
        return CheckStateOf(row, column);
    }
    template <KeloBuild B = kKeloBuild, std::enable_if_t<B == KeloBuild::Library, int> = 0>
    QWidget* GetItemWidget(int row, int column) const {
        return WidgetOf(row, column);
    }
    template <KeloBuild B = kKeloBuild, std::enable_if_t<B == KeloBuild::Library, int> = 0>
    int GetRowHeight(int x, int y) const {
        return rowHeight(indexAt(QPoint(x, y)));
    }
    template <KeloBuild B = kKeloBuild, std::enable_if_t<B == KeloBuild::Library, int> = 0>
    void SetRegExpRole(int row, int column, const QRegExp& pattern) {
        SetRole(row, column, QVariant(pattern), kRegExpRole);
    }

signals:
    void SignalHeaderCheckStateChanged(int state);
    void SignalClickRelease(const QModelIndex& index);
    void PressedBtn(const QModelIndex& index);
    void ClickedBtn(const QModelIndex& index);
    void currentItemChanged(const QModelIndex& current, const QModelIndex& previous);
    void SignalEditingFinished(const QModelIndex& index);
    void SignalComboBoxTextChanged(const QModelIndex& index);
    // Library build: every check-state change of a cell.
    void SignalRowHeaderCheckStateChanged(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The own model while it is the one shown; null otherwise.
    CTreeViewModel* OwnModelShown() const;
    // Creates column `column` when it is the next one, as the setters do.
    void EnsureColumn(int column);
    // The cell (row, column) once its column exists; invalid without one.
    QModelIndex CellCreatingColumn(int row, int column);
    bool IsButton(const QModelIndex& index) const;

private:
    static constexpr int kRegExpRole = 152;
    int CheckStateOf(int row, int column) const;
    QWidget* WidgetOf(int row, int column) const;
    void SetRole(int row, int column, const QVariant& value, int role);

    QPointer<CTreeViewModel> m_ownModel;
    bool m_gridLine = true;
    bool m_openMouse = false;
    QPersistentModelIndex m_pressed;
};

KELO_WIDGET_NS_END

#endif
