/*
 * Lets the user act on the camera tree through two context menus and by dragging. A menu request
 * runs OnShowMenu, which takes the single selected row, sets up the matching menu and, for a
 * camera, stores its key in m_uStreamLsh. The chosen action arrives in OnMenuTriggered, which
 * emits that key, expands or collapses the groups, or reads the selection afresh and writes to the
 * streams. A drag runs through press, move and startDrag, tied together by m_ptPress, whose null
 * value means that no press is pending.
 */
#include "ResourceModel/CMainviewGroupView.h"

#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QIcon>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "BusinessRelated/CameraLookup.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "Public/CHandleException.h"
#include "Public/CModalSeam.h"
#include "ResourceModel/CGroupItem.h"
#include "ResourceModel/CMainviewGroupModel.h"
#include "ResourceModel/CStreamItem.h"

using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CStream;

namespace {

const char kDragFormat[] = "Group/Stream";

// The menu actions are not checkable; their state shows only through this icon, so it has to be
// set again before a menu opens.
QIcon CheckIcon(bool checked) {
    return QIcon(checked ? QStringLiteral(":/images/public/CheckBox/checkbox.png")
                         : QStringLiteral(":/images/public/CheckBox/uncheckbox.png"));
}

QAction* AddAction(QMenu* menu, const QIcon& icon, const QString& text, bool enabled) {
    QAction* action = menu->addAction(icon, text);
    action->setEnabled(enabled);
    return action;
}

// A handle that throws counts as not main, so GetGroupStreamType takes such a camera for a
// sub-stream one.
bool IsMain(const CHandle<CStream>& stream) {
    try {
        return !stream.Empty() && stream->GetStreamData().StreamType == Kelo7310::tagStreamData::MainStream;
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

void Notify(const QString& text, QWidget* parent) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformationAtScreenRightBottom(text, parent, false);
    }
}

}  // namespace

CMainviewGroupView::CMainviewGroupView(QWidget* parent) : CMainTreeView(parent) {
    setAcceptDrops(true);
    CreateMenu();
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &CMainviewGroupView::OnShowMenu);
}

// The null checks let this public method be called again without building second menus or
// connecting the actions twice.
void CMainviewGroupView::CreateMenu() {
    if (m_pStreamMenu == nullptr) {
        m_pStreamMenu = new QMenu(this);
        m_pActState = AddAction(m_pStreamMenu, QIcon(QStringLiteral(":/images/MainView/Preview/StreamState.png")),
                                tr("Camera State"), false);
        m_pActConfig = AddAction(m_pStreamMenu, QIcon(QStringLiteral(":/images/MainView/Preview/stream_configure.png")),
                                 tr("Camera Configure"), false);
        m_pActCheckTime =
            AddAction(m_pStreamMenu, QIcon(QStringLiteral(":/images/MainView/Preview/Synchronization.png")),
                      tr("Synchronize Time"), false);
        m_pStreamMenu->addSeparator();
        m_pActMainStream = AddAction(m_pStreamMenu, CheckIcon(false), tr("Main Stream"), true);
        m_pActSubStream = AddAction(m_pStreamMenu, CheckIcon(false), tr("Sub Stream"), true);
        for (QAction* action : m_pStreamMenu->actions()) {
            connect(action, &QAction::triggered, this, &CMainviewGroupView::OnMenuTriggered);
        }
    }
    if (m_pGroupMenu == nullptr) {
        m_pGroupMenu = new QMenu(this);
        m_pActAllExpand = AddAction(m_pGroupMenu, CheckIcon(false), tr("All Expand"), true);
        m_pActAllShrink = AddAction(m_pGroupMenu, CheckIcon(false), tr("All Shrink"), true);
        m_pGroupMenu->addSeparator();
        m_pActAllMain = AddAction(m_pGroupMenu, CheckIcon(false), tr("All Main Stream"), true);
        m_pActAllSub = AddAction(m_pGroupMenu, CheckIcon(false), tr("All Sub Stream"), true);
        for (QAction* action : m_pGroupMenu->actions()) {
            connect(action, &QAction::triggered, this, &CMainviewGroupView::OnMenuTriggered);
        }
    }
}

CGroupModel* CMainviewGroupView::GroupModel() const { return dynamic_cast<CGroupModel*>(model()); }

QModelIndex CMainviewGroupView::SingleSelected() const {
    if (selectionModel() == nullptr) {
        return QModelIndex();
    }
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.size() == 1 ? selected.first() : QModelIndex();
}

CHandle<CStream> CMainviewGroupView::StreamOf(const QModelIndex& index) const {
    const CGroupModel* groups = GroupModel();
    return groups == nullptr ? CHandle<CStream>() : groups->GetHStreamByIndex(index);
}

bool CMainviewGroupView::IsMainStream(const QModelIndex& index) const { return IsMain(StreamOf(index)); }

std::vector<QModelIndex> CMainviewGroupView::ShownGroupIndexes() const {
    std::vector<QModelIndex> shown;
    const CGroupModel* groups = GroupModel();
    if (groups == nullptr) {
        return shown;
    }
    std::vector<CHandle<CGroup>> all;
    Kelo7310::CGroupMgr::Instance()->GetAllGroups(all);
    for (const auto& group : all) {
        const QModelIndex index = groups->GetGroupIndex(group);
        if (index.isValid()) {
            shown.push_back(index);
        }
    }
    return shown;
}

void CMainviewGroupView::GetGroupExpandState(bool& allExpanded, bool& allCollapsed) const {
    allExpanded = true;
    allCollapsed = true;
    // An expanded group disproves allCollapsed, a collapsed one allExpanded. With one of two
    // groups open both end false, and neither menu entry is ticked.
    for (const QModelIndex& index : ShownGroupIndexes()) {
        (isExpanded(index) ? allCollapsed : allExpanded) = false;
    }
}

std::vector<CHandle<CStream>> CMainviewGroupView::StreamsOfGroup(const QModelIndex& index) const {
    const CGroupModel* groups = GroupModel();
    const CHandle<CGroup> group = groups == nullptr ? CHandle<CGroup>() : groups->GetHGroupByIndex(index);
    std::vector<CHandle<CStream>> streams;
    try {
        if (!group.Empty()) {
            group->GetAllStreams(streams);
        }
    } catch (const Kelo7310::CHandleException&) {
        // Drops whatever was filled in before the throw, so callers get either the whole group or
        // nothing.
        streams.clear();
    }
    return streams;
}

void CMainviewGroupView::GetGroupStreamType(const QModelIndex& index, bool& allMain, bool& allSub) const {
    allMain = true;
    allSub = true;
    const std::vector<CHandle<CStream>> streams = StreamsOfGroup(index);
    // Without this, an empty group would keep both flags true and the menu would tick All Main
    // Stream.
    if (streams.empty()) {
        allMain = false;
        allSub = false;
        return;
    }
    // With a main, a sub and a zero channel, the main one clears allSub, the sub one clears
    // allMain and the zero channel touches neither. A group of zero channels alone keeps both
    // true.
    for (const auto& stream : streams) {
        if (stream.Empty() || StreamIsZeroChannel(stream)) {
            continue;
        }
        (IsMain(stream) ? allSub : allMain) = false;
    }
}

bool CMainviewGroupView::SetStreamType(const QModelIndex& index, bool toMain) {
    const CHandle<CStream> stream = StreamOf(index);
    if (stream.Empty() || StreamIsZeroChannel(stream)) {
        return false;
    }
    try {
        stream->SetStreamType(toMain ? Kelo7310::tagStreamData::MainStream : Kelo7310::tagStreamData::SubStream);
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
    return true;
}

void CMainviewGroupView::SetAllExpand(bool expand) {
    for (const QModelIndex& index : ShownGroupIndexes()) {
        setExpanded(index, expand);
    }
}

bool CMainviewGroupView::SetAllStreamType(const QModelIndex& index, bool toMain) {
    bool set = false;
    for (const auto& stream : StreamsOfGroup(index)) {
        if (stream.Empty() || StreamIsZeroChannel(stream)) {
            continue;
        }
        // Caught per camera, so one that fails does not stop the rest. With a zero channel, a
        // camera that throws and one that accepts, the result is still true.
        try {
            stream->SetStreamType(toMain ? Kelo7310::tagStreamData::MainStream : Kelo7310::tagStreamData::SubStream);
            set = true;
        } catch (const Kelo7310::CHandleException&) {
        }
    }
    return set;
}

void CMainviewGroupView::OnShowMenu(const QPoint& /*ptMenu*/) {
    const QModelIndex selected = SingleSelected();
    if (!selected.isValid()) {
        return;
    }
    if (selected.parent().isValid()) {
        const CHandle<CStream> stream = StreamOf(selected);
        CHandle<Kelo7310::CChannel> channel;
        try {
            if (!stream.Empty()) {
                channel = stream->GetChannelHandle();
            }
        } catch (const Kelo7310::CHandleException&) {
            channel = CHandle<Kelo7310::CChannel>();
        }
        // A row with no camera or channel behind it gets no menu, and m_uStreamLsh keeps its
        // former value.
        if (stream.Empty() || channel.Empty()) {
            return;
        }
        // The key must be stored before the menu runs, since OnMenuTriggered emits it. If it
        // cannot be read, an opened menu would still name the camera of an earlier one.
        try {
            m_uStreamLsh = stream->GetLSH();
        } catch (const Kelo7310::CHandleException&) {
            return;
        }
        const bool zero = StreamIsZeroChannel(stream);
        // One menu serves all cameras, so these flags are set both ways; an entry disabled for a
        // zero channel would otherwise stay disabled for the next camera.
        m_pActState->setEnabled(!zero);
        m_pActMainStream->setEnabled(!zero);
        m_pActSubStream->setEnabled(!zero);
        m_pActConfig->setEnabled(true);
        m_pActCheckTime->setEnabled(true);
        const bool main = IsMain(stream);
        m_pActMainStream->setIcon(CheckIcon(main));
        m_pActSubStream->setIcon(CheckIcon(!main));
        CModalSeam::ExecMenu(*m_pStreamMenu, QCursor::pos());
        return;
    }
    bool allExpanded = true;
    bool allCollapsed = true;
    GetGroupExpandState(allExpanded, allCollapsed);
    m_pActAllExpand->setIcon(CheckIcon(allExpanded));
    m_pActAllShrink->setIcon(CheckIcon(!allExpanded && allCollapsed));
    bool allMain = true;
    bool allSub = true;
    GetGroupStreamType(selected, allMain, allSub);
    m_pActAllMain->setIcon(CheckIcon(allMain));
    // A group of zero channels alone has both flags true; testing allMain first keeps the two
    // boxes from being ticked together.
    m_pActAllSub->setIcon(CheckIcon(!allMain && allSub));
    CModalSeam::ExecMenu(*m_pGroupMenu, QCursor::pos());
}

void CMainviewGroupView::OnMenuTriggered() {
    const QObject* action = sender();
    if (action == m_pActState) {
        emit SignalMenuShowState(m_uStreamLsh);
    } else if (action == m_pActConfig) {
        emit SignalMenuShowConfig(m_uStreamLsh);
    } else if (action == m_pActCheckTime) {
        emit SignalMenuCheckTime(m_uStreamLsh);
    } else if (action == m_pActMainStream || action == m_pActSubStream) {
        const QModelIndex selected = SingleSelected();
        const bool toMain = action == m_pActMainStream;
        // A camera already on the wanted stream is neither written nor announced.
        if (!selected.isValid() || !selected.parent().isValid() || IsMainStream(selected) == toMain) {
            return;
        }
        if (SetStreamType(selected, toMain)) {
            Notify(tr("Save successful. It will take effect after reconnecting."), this);
        }
    } else if (action == m_pActAllExpand || action == m_pActAllShrink) {
        SetAllExpand(action == m_pActAllExpand);
    } else if (action == m_pActAllMain || action == m_pActAllSub) {
        const QModelIndex selected = SingleSelected();
        if (!selected.isValid() || selected.parent().isValid()) {
            return;
        }
        const bool toMain = action == m_pActAllMain;
        bool allMain = false;
        bool allSub = false;
        GetGroupStreamType(selected, allMain, allSub);
        // Nothing is left to change. For a group of zero channels alone both flags are true, so
        // either command ends here.
        if (toMain ? allMain : allSub) {
            return;
        }
        if (SetAllStreamType(selected, toMain)) {
            Notify(tr("Setting succeed, it will take effect after reconnecting."), this);
        }
    }
}

void CMainviewGroupView::mousePressEvent(QMouseEvent* event) {
    // The press point comes from PressRow; the other handlers only read or clear it.
    const QModelIndex index = PressRow(event, m_ptPress);
    if (index.isValid()) {
        emit PressedSig(index);
    }
}

void CMainviewGroupView::mouseReleaseEvent(QMouseEvent* event) {
    m_ptPress = QPoint();
    CMainTreeView::mouseReleaseEvent(event);
}

void CMainviewGroupView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_ptPress.isNull()) {
        // In the dragging state Qt's item view treats moves as a drag and calls startDrag once the
        // pointer is far enough from the press.
        setState(DraggingState);
    }
    CMainTreeView::mouseMoveEvent(event);
}

QMimeData* CMainviewGroupView::CreateDragData(const QModelIndex& index, QPixmap& pixmap) const {
    if (dynamic_cast<CMainviewGroupModel*>(model()) == nullptr || !index.isValid()) {
        return nullptr;
    }
    const QStandardItem* item = static_cast<CMainviewGroupModel*>(model())->itemFromIndex(index);
    const bool group = dynamic_cast<const CGroupItem*>(item) != nullptr;
    if (!group && dynamic_cast<const CStreamItem*>(item) == nullptr) {
        return nullptr;
    }
    QByteArray payload;
    if (index.parent().isValid()) {
        // A camera in row 3 of the group in row 2 is packed as 2 and 3, the group itself as 2 and
        // -1. These are positions, not keys, so they hold only while the rows keep their order.
        ConvertIntToArray(index.parent().row(), index.row(), payload);
    } else {
        ConvertIntToArray(index.row(), -1, payload);
    }
    // Made only after the checks have passed, so no early return has to free it. The caller owns
    // it until a QDrag takes it over.
    auto* data = new QMimeData;
    data->setData(QLatin1String(kDragFormat), payload);
    pixmap = QPixmap(group ? QStringLiteral(":/images/Import/GroupList/group.png")
                           : QStringLiteral(":/images/public/TreeView/camera.png"));
    return data;
}

void CMainviewGroupView::startDrag(Qt::DropActions /*supportedActions*/) {
    if (dynamic_cast<CMainviewGroupModel*>(model()) == nullptr) {
        return;
    }
    // The row under the press counts, as the pointer has already moved on, so the index is read
    // before the point is cleared. Clearing it here keeps later moves from forcing the dragging
    // state again, since the release that ends a drag does not reach mouseReleaseEvent.
    const QModelIndex index = indexAt(m_ptPress);
    m_ptPress = QPoint();
    QPixmap pixmap;
    QMimeData* data = CreateDragData(index, pixmap);
    if (data == nullptr) {
        return;
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(pixmap);
    ExecDrag(drag);
}

// The resulting action is ignored, so no row leaves the tree although the drag is a move. Qt's own
// startDrag would remove the dragged rows after a completed move.
void CMainviewGroupView::ExecDrag(QDrag* drag) { drag->exec(Qt::MoveAction); }

QObject* CMainviewGroupView::DropSource(const QDropEvent* event) const { return event->source(); }

void CMainviewGroupView::dragEnterEvent(QDragEnterEvent* event) {
    QObject* source = DropSource(event);
    // Classes are matched by name through Qt's meta-object, so renaming one means changing the
    // string here too. A drag not accepted on entry gets no move or drop events.
    if (source != nullptr && source != this &&
        (source->inherits("CPreviewPlayWnd") || source->inherits("CMainviewGroupView"))) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

void CMainviewGroupView::dragMoveEvent(QDragMoveEvent* event) {
    QObject* source = DropSource(event);
    // The enter event has been accepted by now, so the source's class is not tested again.
    if (source != nullptr && source != this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

void CMainviewGroupView::dropEvent(QDropEvent* event) {
    QObject* source = DropSource(event);
    if (source == nullptr || source == this) {
        event->ignore();
        return;
    }
    // Cameras reach play windows through the windows' own drop; a drop on
    // the tree only ends the drag.
    event->setDropAction(Qt::MoveAction);
    event->accept();
}
