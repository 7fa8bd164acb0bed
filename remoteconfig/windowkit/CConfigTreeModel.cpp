#include "CConfigTreeModel.h"

#include <QDomElement>
#include <QIcon>

#include <new>

namespace YKConfig {

namespace {

const char kGroupIcon[] = ":/images/public/TreeView/Remote-configuration.png";
const char kPageIcon[] = ":/images/public/TreeView/configuration.png";

// A number of the file: text that is no number counts as 0.
QVariant NumberOf(const QDomElement& element) {
    bool ok = false;
    const int value = element.text().trimmed().toInt(&ok);
    return ok ? value : 0;
}

bool HasId(const QModelIndex& index, int id) {
    const QVariant value = index.data(Qt::UserRole);
    return value.isValid() && value.toInt() == id;
}

// Only an entry whose "Visible" reads 1 is shown; a missing one reads 0.
bool IsVisible(const CTreeViewItem& item) { return item.data(1, Qt::DisplayRole).toInt() == 1; }

}  // namespace

CConfigTreeModel::CConfigTreeModel(QTreeView* view)
    : CTreeViewModel(view), ConfigFileEditor(QStringLiteral("TreeView.XML")) {}

CConfigTreeModel::~CConfigTreeModel() { ReleaseLoadedItems(); }

QString CConfigTreeModel::GetNodeNameByType(int treeType) {
    switch (treeType) {
        case 0:
            return QStringLiteral("DeviceDisPlayLists");
        case 1:
            return QStringLiteral("AlarmDeviceConfigDisPlayLists");
        case 2:
            return QStringLiteral("AlarmDeviceOpeartionDisPlayLists");
        case 3:
            return QStringLiteral("AlarmDeviceStatusDisPlayLists");
        case 5:
            return QStringLiteral("DecoderDisPlayLists");
        case 6:
            return QStringLiteral("MatrixDisPlayLists");
        case 7:
            return QStringLiteral("MainPanelLists");
        case 8:
            return QStringLiteral("ZHVServerDisPlayLists");
        default:
            return QString();
    }
}

void CConfigTreeModel::ReleaseLoadedItems() {
    // Placed items belong to the tree; only those the load left out are
    // ours. Called before any placed row can have been removed.
    for (CTreeViewItem* item : m_level1Items + m_level2Items) {
        if (item->parent() == nullptr) {
            delete item;
        }
    }
    m_level1Items.clear();
    m_level2Items.clear();
}

bool CConfigTreeModel::GetConfigLists(int treeType) {
    removeRows(0, rowCount(QModelIndex()), QModelIndex());
    ReleaseLoadedItems();
    const QString listName = GetNodeNameByType(treeType);
    if (listName.isEmpty()) {
        return false;
    }
    const QDomNodeList entries = GetChildNodeListByNodeName(listName);
    for (int i = 0; i < entries.count(); ++i) {
        const QDomNode entry = entries.at(i);
        CTreeViewItem* group = CreateLevel1ItemByNode(entry);
        if (group == nullptr) {
            continue;
        }
        m_level1Items.append(group);
        const QVariant groupId = group->data(0, Qt::UserRole);
        const QDomNodeList pages = entry.toElement().elementsByTagName(QStringLiteral("Level2Node"));
        for (int p = 0; p < pages.count(); ++p) {
            if (CTreeViewItem* page = CreateLevel2ItemByNode(pages.at(p), groupId.toInt())) {
                m_level2Items.append(page);
            }
        }
    }
    InputIntoModel();
    return true;
}

CTreeViewItem* CConfigTreeModel::CreateItemByNode(const QDomNode& node, int groupId, const char* icon) {
    auto* item = new (std::nothrow) CTreeViewItem();
    if (item == nullptr) {
        return nullptr;
    }
    // A repeated element: the last one counts.
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == QLatin1String("DisplayName")) {
            item->SetData(0, Qt::DisplayRole, child.text().trimmed());
        } else if (tag == QLatin1String("Visible")) {
            item->SetData(1, Qt::DisplayRole, NumberOf(child));
        } else if (tag == QLatin1String("ID")) {
            item->SetData(0, Qt::UserRole, NumberOf(child));
        }
    }
    item->SetData(1, Qt::UserRole, groupId);
    item->SetData(0, Qt::DecorationRole, QIcon(QLatin1String(icon)));
    return item;
}

CTreeViewItem* CConfigTreeModel::CreateLevel1ItemByNode(const QDomNode& node) {
    return CreateItemByNode(node, -1, kGroupIcon);
}

CTreeViewItem* CConfigTreeModel::CreateLevel2ItemByNode(const QDomNode& node, int groupId) {
    return CreateItemByNode(node, groupId, kPageIcon);
}

bool CConfigTreeModel::InputIntoModel() {
    for (CTreeViewItem* group : m_level1Items) {
        if (IsVisible(*group)) {
            insertRow(group, rowCount(QModelIndex()), QModelIndex());
        }
    }
    // Pages of a group that was not placed have nowhere to go.
    for (CTreeViewItem* page : m_level2Items) {
        if (!IsVisible(*page)) {
            continue;
        }
        const QModelIndex group = GetLevel1IndexByID(page->data(1, Qt::UserRole).toInt());
        if (group.isValid()) {
            insertRow(page, rowCount(group), group);
        }
    }
    // Rows are removed later by their ids; the working lists must not
    // outlive the items the tree may delete.
    ReleaseLoadedItems();
    return true;
}

QModelIndex CConfigTreeModel::GetLevel1IndexByID(int groupId) const {
    const int rows = rowCount(QModelIndex());
    for (int row = 0; row < rows; ++row) {
        const QModelIndex group = index(row, 0, QModelIndex());
        if (HasId(group, groupId)) {
            return group;
        }
    }
    return QModelIndex();
}

bool CConfigTreeModel::HideTreeItemByID(int id, int groupId) {
    const bool wholeGroup = groupId == -1;
    const QModelIndex group = GetLevel1IndexByID(wholeGroup ? id : groupId);
    if (!group.isValid()) {
        return true;
    }
    if (wholeGroup) {
        removeRows(group.row(), 1, QModelIndex());
        return true;
    }
    const int pages = rowCount(group);
    for (int row = 0; row < pages; ++row) {
        if (HasId(index(row, 0, group), id)) {
            removeRows(row, 1, group);
            // A group is there for its pages: it goes with its last one.
            if (rowCount(group) == 0) {
                removeRows(group.row(), 1, QModelIndex());
            }
            break;
        }
    }
    return true;
}

bool CConfigTreeModel::ShowOnlyOneItem(int id, int groupId) {
    const bool wholeGroup = groupId == -1;
    const int keptId = wholeGroup ? id : groupId;
    QModelIndex kept;
    for (int row = rowCount(QModelIndex()) - 1; row >= 0; --row) {
        const QModelIndex group = index(row, 0, QModelIndex());
        if (HasId(group, keptId)) {
            kept = group;
        } else {
            removeRows(row, 1, QModelIndex());
        }
    }
    if (!kept.isValid()) {
        return false;
    }
    // Rows above it are gone: the kept group is now the first row.
    kept = index(0, 0, QModelIndex());
    if (!wholeGroup) {
        for (int row = rowCount(kept) - 1; row >= 0; --row) {
            if (!HasId(index(row, 0, kept), id)) {
                removeRows(row, 1, kept);
            }
        }
    }
    return rowCount(kept) > 0;
}

bool CConfigTreeModel::ChangeTreeItemNameByID(int id, int groupId, const QString& text) {
    const bool wholeGroup = groupId == -1;
    const QModelIndex group = GetLevel1IndexByID(wholeGroup ? id : groupId);
    if (!group.isValid()) {
        return false;
    }
    if (wholeGroup) {
        setData(group, text, Qt::DisplayRole);
        return true;
    }
    const int pages = rowCount(group);
    for (int row = 0; row < pages; ++row) {
        const QModelIndex page = index(row, 0, group);
        if (HasId(page, id)) {
            setData(page, text, Qt::DisplayRole);
            break;
        }
    }
    return true;
}

}  // namespace YKConfig
