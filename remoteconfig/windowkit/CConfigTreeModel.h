#ifndef YK_CONFIG_WINDOWKIT_CCONFIGTREEMODEL_H
#define YK_CONFIG_WINDOWKIT_CCONFIGTREEMODEL_H

#include <QDomNode>
#include <QList>

#include "ConfigFileEditor.h"
#include "Public/Table/CTreeViewModel.h"

namespace YKConfig {

// The page tree of one configuration window, filled from the window kind's
// list in "TreeView.XML" (read once, when the model is made). Groups are
// top-level rows, pages their children. Each row carries its id (column 0,
// user role), its visibility (column 1, display role) and its group id
// (column 1, user role: -1 for a group). A row is addressed by (sub id,
// group id), a group by (group id, -1).
class CConfigTreeModel : public CTreeViewModel, public ConfigFileEditor {
    Q_OBJECT

public:
    explicit CConfigTreeModel(QTreeView* view);
    ~CConfigTreeModel() override;

    // Replaces the tree by the list of the window kind. False when the kind
    // has no list (the tree is then empty); true otherwise, also when the
    // file or the list is missing.
    bool GetConfigLists(int treeType);
    // The list element of a window kind, or an empty text.
    static QString GetNodeNameByType(int treeType);
    // One item of a file entry; null when it cannot be allocated.
    CTreeViewItem* CreateLevel1ItemByNode(const QDomNode& node);
    CTreeViewItem* CreateLevel2ItemByNode(const QDomNode& node, int groupId);
    // Places the visible items of the last load; always true.
    bool InputIntoModel();
    // The first top-level row of the id, or an invalid index.
    QModelIndex GetLevel1IndexByID(int groupId) const;

    // Removes a page (and its group with its last page) or a whole group.
    bool HideTreeItemByID(int id, int groupId);
    // Keeps only the group, and of it only the page when one is named.
    // True when the group kept at least one page.
    bool ShowOnlyOneItem(int id, int groupId);
    // Renames a group or page as shown; false when the group is missing.
    bool ChangeTreeItemNameByID(int id, int groupId, const QString& text);

private:
    CTreeViewItem* CreateItemByNode(const QDomNode& node, int groupId, const char* icon);
    void ReleaseLoadedItems();

    QList<CTreeViewItem*> m_level1Items;
    QList<CTreeViewItem*> m_level2Items;
};

}  // namespace YKConfig

#endif
