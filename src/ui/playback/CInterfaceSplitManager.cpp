/*
 * Turns a table of division names into Qt grids and moves a fixed set of numbered widgets between
 * them. Load parses the layout file into the division store, AddWidget numbers the widgets, and
 * ReDisplay looks a division up by name, builds a new grid on the parent and puts widget n into
 * the cell with id n. The current type, the current division and the maximised flag are shared
 * state: ShowMaximized leaves the first two alone, so ShowNormal can rebuild from them. Neighbour
 * lookup needs a successful ReDisplay first, since it reads the cells of the current division.
 */
#include "playback/CInterfaceSplitManager.h"

#include <QGridLayout>
#include <QSpacerItem>
#include <QStringList>
#include <QWidget>

#include <functional>

#include "Public/CGenericDS.h"

namespace {

// Indexed by SplitType, so the order must match the enum, with slot 0 for SplitNone. The names
// carry data too: the part after "-" is parsed as the window count and the part before "x" as the
// column figure, so a new entry has to keep this form.
const char* const kSplitNames[CInterfaceSplitManager::kSplitTypeCount + 1] = {
    "",       "1x1-1",  "2x2-4",  "3x3-6",  "3x3-9",  "4x4-8",  "4x4-10", "4x4-13", "4x4-16",
    "5x5-10", "5x5-13", "5x5-14", "5x5-17", "5x5-19", "5x5-22", "5x5-25", "7x7-32", "8x8-64",
};

// The number after the last "-" of a division name, 0 when none.
int WindowCountOfName(const std::string& name) {
    // For "4x4-13" the dash is at position 3 and the text from 4 on, "13", gives 13.
    const std::size_t dash = name.rfind('-');
    return dash == std::string::npos ? 0 : QString::fromStdString(name.substr(dash + 1)).toInt();
}

std::string TextOf(const CGenericDS& element) {
    std::string text;
    element.GetValue(text);
    return text;
}

int IntAttribute(const CGenericDS& element, const char* name) {
    int value = 0;
    element.GetAttribute(QString::fromLatin1(name), value);
    return value;
}

// Feeds a comma-separated list to a row or column setter by position: "1,1,2" calls set(0, 1),
// set(1, 1) and set(2, 2). A part that is no number counts as 0.
void SetStretches(const std::string& factors, const std::function<void(int, int)>& set) {
    const QStringList parts = QString::fromStdString(factors).split(QLatin1Char(','));
    for (int i = 0; i < parts.size(); ++i) {
        set(i, parts[i].toInt());
    }
}

// Both ends are inclusive: a cell at column 1 with span 2 covers columns 1 and 2, not 3.
bool Covers(const ElementItem& item, int column) {
    return item.column <= column && column <= item.column + item.columnSpan - 1;
}

}  // namespace

CInterfaceSplitManager::CInterfaceSplitManager() : m_pConfigManager(new CElementConfigManager) {}

CInterfaceSplitManager::~CInterfaceSplitManager() { m_mapWidget.clear(); }

// Resetting the type to SplitNone keeps ReDisplay from taking its "same type" exit, so the new
// parent gets its grid. The current division is dropped because a successful Load has deleted the
// object it pointed to.
void CInterfaceSplitManager::Init(const QString& path, QWidget* parent, QList<QWidget*> widgets, SplitType type) {
    Load(path, m_pConfigManager.get());
    m_mapWidget.clear();
    m_eSplitType = SplitNone;
    m_pCurConfig = nullptr;
    m_pParent = parent;
    for (QWidget* widget : widgets) {
        AddWidget(widget);
    }
    ReDisplay(type);
}

// The file is parsed into a local tree before the store is cleared, which is what leaves the old
// divisions in place on failure.
bool CInterfaceSplitManager::Load(const QString& path, CElementConfigManager* manager) {
    CGenericDS root;
    if (manager == nullptr || !root.LoadXML(path)) {
        return false;
    }
    manager->Clear();
    for (int i = 0; i < root.GetNumberOfChildren(); ++i) {
        const CGenericDS node = root.GetChild(i);
        if (node.GetName() != "ElementConfig") {
            continue;
        }
        auto* config = new ElementConfig;
        config->Name = TextOf(node.GetChildByName("Name"));
        node.GetChildByName("Type").GetValue(config->Type);
        config->rowstretch = TextOf(node.GetChildByName("rowstretch"));
        config->columnstretch = TextOf(node.GetChildByName("columnstretch"));
        const CGenericDS cells = node.GetChildByName("ElementItems");
        for (int k = 0; k < cells.GetNumberOfChildren(); ++k) {
            const CGenericDS cell = cells.GetChild(k);
            ElementItem item;
            cell.GetAttribute(QStringLiteral("name"), item.name);
            // The id is read as a double and cut to an int; it must equal a widget number for the
            // cell to be filled.
            double id = 0;
            cell.GetAttribute(QStringLiteral("id"), id);
            item.id = static_cast<int>(id);
            item.row = IntAttribute(cell, "row");
            item.column = IntAttribute(cell, "column");
            item.rowSpan = IntAttribute(cell, "rowSpan");
            item.columnSpan = IntAttribute(cell, "columnSpan");
            config->AddElementItem(item);
        }
        // Ownership passes to the manager here, so the config must be complete and not be deleted
        // afterwards.
        manager->AddElementConfig(config);
    }
    return true;
}

bool CInterfaceSplitManager::ReDisplay(SplitType type) {
    // While a widget is maximised, asking for the current type still goes on, since the grid on
    // screen then holds just that one widget.
    if (type == m_eSplitType && !m_bMaximized) {
        return true;
    }
    m_eSplitType = type;
    return ReDisplay(GetTypeNameBySplitType(type));
}

QGridLayout* CInterfaceSplitManager::NewGridLayout() {
    // A QWidget holds one layout at a time and Qt refuses a second, so the old one goes first.
    // Deleting a layout does not delete the widgets it arranged.
    delete m_pParent->layout();
    auto* grid = new QGridLayout(m_pParent);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    return grid;
}

bool CInterfaceSplitManager::ReDisplay(const std::string& name) {
    const ElementConfig* config = m_pConfigManager->GetElementConfig(name);
    if (config == nullptr || m_pParent == nullptr) {
        return false;
    }
    QGridLayout* grid = NewGridLayout();
    SetHideByName(name);
    for (const ElementItem& item : config->GetElementItems()) {
        if (item.name == "QSpacerItem") {
            grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), item.row, item.column,
                          item.rowSpan, item.columnSpan);
            continue;
        }
        QWidget* widget = GetWidget(item.id);
        // Filling ends at the first cell without a widget, so with fewer widgets than cells the
        // later cells stay empty, spacers among them.
        if (widget == nullptr) {
            break;
        }
        grid->addWidget(widget, item.row, item.column, item.rowSpan, item.columnSpan, Qt::Alignment());
        widget->setVisible(true);
    }
    SetStretches(config->rowstretch, [grid](int i, int factor) { grid->setRowStretch(i, factor); });
    SetStretches(config->columnstretch, [grid](int i, int factor) { grid->setColumnStretch(i, factor); });
    m_pCurConfig = config;
    m_bMaximized = false;
    return true;
}

void CInterfaceSplitManager::ShowMaximized(QWidget* widget) {
    if (m_eSplitType == Split1x1_1 || widget == nullptr || m_pParent == nullptr) {
        return;
    }
    QGridLayout* grid = NewGridLayout();
    SetHideExWidget(widget);
    grid->addWidget(widget, 0, 0, 1, 1);
    widget->setVisible(true);
    // The type stays that of the division underneath, which is how ShowNormal knows what to
    // restore.
    m_bMaximized = true;
}

void CInterfaceSplitManager::ShowMaximized(int id) {
    if (QWidget* widget = GetWidget(id)) {
        ShowMaximized(widget);
    }
}

void CInterfaceSplitManager::ShowNormal() {
    if (m_eSplitType == Split1x1_1) {
        return;
    }
    // Goes through the name overload, which has no "same type" exit, so the grid is rebuilt
    // although the type did not change.
    m_bMaximized = false;
    ReDisplay(GetTypeNameBySplitType(m_eSplitType));
}

bool CInterfaceSplitManager::Maximized(QWidget* widget) const {
    return m_bMaximized && widget != nullptr && widget->isVisible();
}

QWidget* CInterfaceSplitManager::GetWidget(QWidget* widget, Direction direction) const {
    if (m_pCurConfig == nullptr) {
        return nullptr;
    }
    const std::vector<ElementItem>& items = m_pCurConfig->GetElementItems();
    const ElementItem* found = nullptr;
    for (const ElementItem& item : items) {
        if (GetWidget(item.id) == widget) {
            found = &item;
            break;
        }
    }
    if (found == nullptr || found->row == -1 || found->column == -1) {
        return nullptr;
    }
    const int last = m_pCurConfig->Size() - 1;
    int id = found->id;
    // Left and right step through the ids, not the geometry: with last = 3, left of 0 is 3 and
    // right of 3 is 0.
    switch (direction) {
        case DirectionLeft:
            id = id == 0 ? last : id - 1;
            break;
        case DirectionRight:
            id = id == last ? 0 : id + 1;
            break;
        case DirectionUp:
            for (const ElementItem& item : items) {
                // The cell above ends where this one starts: for a cell at row 2, one at row 0
                // with span 2 fits (0 + 2 == 2) if it covers the same column. Without a match the
                // id is unchanged and the widget itself is returned.
                if (item.row + item.rowSpan == found->row && Covers(item, found->column)) {
                    id = item.id;
                    break;
                }
            }
            break;
        case DirectionDown:
            for (const ElementItem& item : items) {
                if (item.row == found->row + found->rowSpan && Covers(item, found->column)) {
                    id = item.id;
                    break;
                }
            }
            break;
        default:
            break;
    }
    return GetWidget(id);
}

CInterfaceSplitManager::SplitType CInterfaceSplitManager::GetSuitableLayoutType(int minCount, int maxCount) {
    if (maxCount < minCount) {
        return SplitNone;
    }
    SplitType best = SplitNone;
    int bestDifference = 0;
    for (int type = 1; type <= kSplitTypeCount; ++type) {
        const int count = GetWndCountByType(static_cast<SplitType>(type));
        if (count < minCount || count > maxCount) {
            continue;
        }
        // The strict comparison keeps the lower type on a tie. For 10 to 12 windows both "4x4-10"
        // and "5x5-10" have difference 0, and "4x4-10" wins; for 5 to 9 it is "3x3-6", with
        // difference 1.
        if (best == SplitNone || count - minCount < bestDifference) {
            best = static_cast<SplitType>(type);
            bestDifference = count - minCount;
        }
    }
    return best;
}

int CInterfaceSplitManager::GetWndCountByType(SplitType type) {
    return WindowCountOfName(GetTypeNameBySplitType(type));
}

int CInterfaceSplitManager::GetXPlayWndCountByType(SplitType type) {
    const std::string name = GetTypeNameBySplitType(type);
    // "4x4-13" is cut at the "x" to "4" and gives 4; a type without a name gives 0.
    return QString::fromStdString(name.substr(0, name.find('x'))).toInt();
}

std::string CInterfaceSplitManager::GetTypeNameBySplitType(SplitType type) {
    return type >= 1 && type <= kSplitTypeCount ? kSplitNames[type] : "";
}

CInterfaceSplitManager::SplitType CInterfaceSplitManager::GetSplitTypeByString(const std::string& name) {
    for (int type = 1; type <= kSplitTypeCount; ++type) {
        if (name == kSplitNames[type]) {
            return static_cast<SplitType>(type);
        }
    }
    return Split1x1_1;
}

// Size() is read before the map inserts the entry, so the new widget gets the next free number:
// the third one added becomes 2.
void CInterfaceSplitManager::AddWidget(QWidget* widget) { m_mapWidget[Size()] = widget; }

QWidget* CInterfaceSplitManager::GetWidget(int id) const {
    const auto it = m_mapWidget.find(id);
    return it == m_mapWidget.end() ? nullptr : it->second;
}

// Forgets widgets, parent and type but keeps the loaded divisions, so a later use needs no new
// Load unless the file changes.
void CInterfaceSplitManager::Clear() {
    m_mapWidget.clear();
    m_eSplitType = SplitNone;
    m_pCurConfig = nullptr;
    m_pParent = nullptr;
}

void CInterfaceSplitManager::SetHideByName(const std::string& name) {
    const int count = WindowCountOfName(name);
    for (const auto& entry : m_mapWidget) {
        if (entry.second != nullptr) {
            entry.second->setVisible(entry.first < count);
        }
    }
}

void CInterfaceSplitManager::SetHideExWidget(QWidget* widget) {
    for (const auto& entry : m_mapWidget) {
        if (entry.second != nullptr) {
            entry.second->setVisible(entry.second == widget);
        }
    }
}
