#ifndef YK_CONFIG_WINDOWKIT_CCONFIGTREEVIEW_H
#define YK_CONFIG_WINDOWKIT_CCONFIGTREEVIEW_H

#include "CMainTreeView.h"

class QLabel;

namespace YKConfig {

class CConfigTreeModel;

// The page tree of a configuration window: loads the window kind's page
// list, opens the first group and selects its first page, and reports every
// change of the selected page with TreeItemClicked(sub id, group id), or
// (group id, -1) for a group without pages. A loading animation covers the
// tree while the window asks the device for its abilities. Page names are
// never cut: the tree keeps its window's width and its one column is as
// wide as the longest name it shows, so the operator scrolls sideways to
// read a name that is wider than the tree.
class CConfigTreeView : public CMainTreeView {
    Q_OBJECT

public:
    explicit CConfigTreeView(QWidget* parent = nullptr);
    ~CConfigTreeView() override;

    // Loads the list of the window kind, undoing earlier trimming, and
    // reports its first page. Always true.
    bool SetConfigTreeType(int treeType);
    // Always true.
    bool HideTreeItemByID(int id, int groupId);
    // Keeps only the group (and page), then reports its first page.
    bool ShowOnlyOneItem(int id, int groupId);
    bool ChangeTreeItemNameByID(int id, int groupId, const QString& text);
    // Non-zero: moving to a page closes every other group.
    void SetAutoCollapse(int on) { m_autoCollapse = on; }

    void AutoExpandFirstItem();
    void ItemChanged(QModelIndex& current, QModelIndex& previous);
    void SetOnlyIndexExpand(const QModelIndex& index);

    // The animation shown over the tree while waiting; null when it could
    // not be made.
    QLabel* LoadingLabel() const { return m_pLoadingLabel; }

signals:
    void TreeItemClicked(int id, int groupId);

public slots:
    void StartWaitStatus();
    void EndWaitStatus();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void EmitCurrent();
    // The column as wide as the widest shown name, and never narrower than
    // the tree's viewport (the rows' selection fills the row).
    void FitColumnToNames();
    void FitColumnSoon();

    CConfigTreeModel* m_pModel;
    int m_autoCollapse = 0;
    QLabel* m_pLoadingLabel = nullptr;
    bool m_fitPending = false;
};

}  // namespace YKConfig

#endif
