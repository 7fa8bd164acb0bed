#include "DeviceManage/CImportGroupWidget.h"

#include <QAction>
#include <QCursor>
#include <QDebug>
#include <QItemSelectionModel>
#include <QMenu>
#include <QStringList>

#include <string>

#include "BusinessRelated/CameraLookup.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "DeviceManage/CGroupInfoWnd.h"
#include "ResourceModel/CModelManager.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "PreviewEx/CWorkStateMgr.h"
#include "Public/CHandleException.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/GuiTextCodec.h"
#include "ResourceModel/CGroupModel.h"

// What the form's generated header includes.
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVariant>

#include "Public/Button/CPushButton.h"
#include "ResourceModel/CGroupTreeView.h"
#include "ResourceModel/CLocationViewWidget.h"
#include "ui_CImportGroupWidgetClass.h"

using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CStream;
using Kelo7310::tagOperationLog;
using Kelo7310::tagPermissionData;

namespace {

const unsigned int kGroupPanelNoKey = 0xFFFFFFFFu;

const tagOperationLog::LogType kAddGroupLog = tagOperationLog::LogType(100);
const tagOperationLog::LogType kModifyGroupLog = tagOperationLog::LogType(101);
const tagOperationLog::LogType kRemoveGroupLog = tagOperationLog::LogType(102);
const tagOperationLog::LogType kModifyCameraLog = tagOperationLog::LogType(104);
const tagOperationLog::LogType kRemoveCameraLog = tagOperationLog::LogType(105);

const char kUncheckedIcon[] = ":/images/public/CheckBox/uncheckbox.png";
const char kCheckedIcon[] = ":/images/public/CheckBox/checkbox.png";

Kelo7310::CGroupMgr* GroupPanelGroups() { return Kelo7310::CSingleton<Kelo7310::CGroupMgr>::Instance(); }

bool IsCameraRow(const QModelIndex& index) { return index.parent().isValid(); }

bool IsValidRow(const QModelIndex& index) {
    return index.row() >= 0 && index.column() >= 0 && index.model() != nullptr;
}

void GroupPanelToast(const QString& text, QWidget* parent) {
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
        notices->ShowInformationAtScreenRightBottom(text, parent, false);
    }
}

void GroupPanelEvent(const QString& text, QWidget* parent) {
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
        notices->ShowInfoAtRightBottomANDAddEvent(text, parent);
    }
}

int GroupPanelCameraCount(const CHandle<CGroup>& group) {
    std::vector<CHandle<CStream>> cameras;
    group->GetAllStreams(cameras);
    return static_cast<int>(cameras.size());
}

// Every name in the database is in the client's 8-bit code page.
std::string GroupPanelBytes(const QString& text) { return qKelo7310::ConvertFromUnicodeQString(text, false); }

QString GroupPanelText(const std::string& bytes) { return qKelo7310::ConvertToUnicode(bytes.c_str(), false); }

}  // namespace

CImportGroupWidget::CImportGroupWidget(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<KeloUiForMac::Ui_CImportGroupWidgetClass>()) {
    m_ui->setupUi(this);
    CGroupTreeView* view = m_ui->m_pGroupView;
    if (CGroupModel* model = Model()) {
        view->setModel(model);
    }
    view->SetMultiSelectEnabled(true);
    view->SetDragRootItemEnable(true);
    if (view->selectionModel() != nullptr) {
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &CImportGroupWidget::OnSlotSelectionChanged);
    }
    // The model lists this type, so the drag carries nothing and the drop
    // works on the rows selected in the tree.
    view->SetMimeType(QStringLiteral("application/x-qstandarditemmodeldatalist"));
    view->setDragDropMode(QAbstractItemView::DragDrop);
    if (view->model() != nullptr) {
        view->setCurrentIndex(view->model()->index(0, 0));
    }
    connect(m_ui->m_pAddGroupBtn, &QPushButton::clicked, this, &CImportGroupWidget::OnAddGroupBtnClicked);
    connect(m_ui->m_pModifyGroupBtn, &QPushButton::clicked, this, &CImportGroupWidget::OnSlotModifyGroup);
    connect(m_ui->m_pRemoveGroupBtn, &QPushButton::clicked, this, &CImportGroupWidget::OnDelSelectedRows);
    connect(view, &CGroupTreeView::ItemDoubleClicked, this, &CImportGroupWidget::GroupDoubleClicked);
    connect(view, &CGroupTreeView::SignalDrop, this, &CImportGroupWidget::OnDrop);
    CreateMenu();
    connect(view, &CGroupTreeView::ItemRightClicked, this, &CImportGroupWidget::ItemRightClicked);
    m_ui->m_pLocationViewWidget->SetView(view);
}

CImportGroupWidget::~CImportGroupWidget() = default;

void CImportGroupWidget::CreateMenu() {
    const auto entry = [this](QMenu* menu, const QString& text, const char* icon) {
        QAction* action =
            icon != nullptr ? menu->addAction(QIcon(QString::fromLatin1(icon)), text) : menu->addAction(text);
        action->setEnabled(true);
        return action;
    };
    m_pStreamMenu = new QMenu(this);
    m_pStreamModifyAction = entry(m_pStreamMenu, tr("Modify"), ":/images/button/Modify.png");
    m_pStreamDeleteAction = entry(m_pStreamMenu, tr("Delete"), ":/images/button/Remove.png");
    m_pStreamUpdateNameAction = entry(m_pStreamMenu, tr("Update Camera Name"), nullptr);

    m_pGroupMenu = new QMenu(this);
    m_pExpandAllAction = entry(m_pGroupMenu, tr("All Expand"), kUncheckedIcon);
    m_pShrinkAllAction = entry(m_pGroupMenu, tr("All Shrink"), kUncheckedIcon);
    m_pGroupMenu->addSeparator();
    m_pGroupModifyAction = entry(m_pGroupMenu, tr("Modify"), ":/images/button/Modify.png");
    m_pGroupDeleteAction = entry(m_pGroupMenu, tr("Delete"), ":/images/button/Remove.png");
    m_pGroupUpdateNameAction = entry(m_pGroupMenu, tr("Update Camera Name"), nullptr);

    for (QAction* modify : {m_pStreamModifyAction, m_pGroupModifyAction}) {
        connect(modify, &QAction::triggered, this, &CImportGroupWidget::OnSlotModifyGroup);
    }
    for (QAction* remove : {m_pStreamDeleteAction, m_pGroupDeleteAction}) {
        connect(remove, &QAction::triggered, this, &CImportGroupWidget::OnDelSelectedRows);
    }
    for (QAction* other :
         {m_pStreamUpdateNameAction, m_pExpandAllAction, m_pShrinkAllAction, m_pGroupUpdateNameAction}) {
        connect(other, &QAction::triggered, this, &CImportGroupWidget::OnMenuTriggered);
    }
}

CGroupModel* CImportGroupWidget::Model() const {
    return qobject_cast<CGroupModel*>(
        Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kGroupModel));
}

bool CImportGroupWidget::HasRight() const {
    return Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->VerifyCurUserPermis(tagPermissionData::GroupManagement,
                                                                                     Kelo7310::CUser::s_uNoneParam);
}

void CImportGroupWidget::SetViewDragEnable(bool enable) { m_ui->m_pGroupView->SetViewDragEnable(enable); }

void CImportGroupWidget::SetExpanded(const QModelIndex& index, bool expanded) {
    m_ui->m_pGroupView->setExpanded(index, expanded);
}

QModelIndex CImportGroupWidget::CurrentGroupViewIndex() const { return m_ui->m_pGroupView->currentIndex(); }

QList<QModelIndex> CImportGroupWidget::SelectedIndexes() const {
    QItemSelectionModel* selection = m_ui->m_pGroupView->selectionModel();
    return selection != nullptr ? selection->selectedIndexes() : QList<QModelIndex>();
}

void CImportGroupWidget::SetCurrentGroupViewIndex(const QModelIndex& index) {
    m_ui->m_pGroupView->setCurrentIndex(index);
}

QList<QModelIndex> CImportGroupWidget::SortedSelection() const {
    QList<QModelIndex> indexes = SelectedIndexes();
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

int CImportGroupWidget::SelectedRowCount() const {
    QItemSelectionModel* selection = m_ui->m_pGroupView->selectionModel();
    return selection != nullptr ? selection->selectedRows(0).size() : 0;
}

// Adding a group.

void CImportGroupWidget::OnAddGroupBtnClicked() {
    if (!HasRight()) {
        GroupPanelToast(tr("No add group privilege."), this);
        return;
    }
    QAbstractItemModel* model = m_ui->m_pGroupView->model();
    if (model != nullptr && model->rowCount() >= kMaxGroups) {
        GroupPanelToast(tr("Group number already achieved maximum."), this);
        return;
    }
    CGroupInfoWnd dialog(this, CGroupInfoWnd::GroupItem);
    dialog.SetTitle(tr("Add Group"));
    if (CModalSeam::ExecDialog(dialog) == QDialog::Accepted) {
        CreatDeviceGroup(dialog.GetName());
    }
}

CHandle<CGroup> CImportGroupWidget::CreatDeviceGroup(QString name) {
    std::vector<CHandle<CGroup>> groups;
    GroupPanelGroups()->GetAllGroups(groups);
    if (static_cast<int>(groups.size()) >= kMaxGroups) {
        GroupPanelToast(tr("Group number already achieved maximum."), this);
        return CHandle<CGroup>();
    }
    CHandle<CGroup> group = GroupPanelGroups()->CreateGroup(GroupPanelBytes(name));
    if (group.Empty()) {
        GroupPanelEvent(tr("Create group failed!"), this);
        return CHandle<CGroup>();
    }
    CModelManager* models = Kelo7310::CSingleton<CModelManager>::Instance();
    CGroupModel* tree = Model();
    try {
        if (tree != nullptr && tree->addGroup(group)) {
            g_WriteGroupOperationLog(kAddGroupLog, group->GetLSH(), kGroupPanelNoKey, tr("Add Group"));
        }
    } catch (const Kelo7310::CHandleException&) {
        return CHandle<CGroup>();
    }
    // The manager does not announce a new group to the models.
    for (int number :
         {static_cast<int>(CModelManager::kEmapModel), static_cast<int>(CModelManager::kMainviewGroupModel),
          static_cast<int>(CModelManager::kPlaybackGroupModel)}) {
        if (auto* model = qobject_cast<CGroupModel*>(models->GetModel(number))) {
            model->addGroup(group);
        }
    }
    if (tree != nullptr && tree->rowCount() > 0) {
        const QModelIndex last = tree->index(tree->rowCount() - 1, 0);
        SetCurrentGroupViewIndex(last);
        SetExpanded(last, true);
    }
    return group;
}

// Deleting.

CImportGroupWidget::ItemPlace CImportGroupWidget::NextCurrentItem(const QList<ItemPlace>& sorted, int siblings,
                                                                  int groups) {
    ItemPlace none;
    if (sorted.isEmpty()) {
        return none;
    }
    const ItemPlace& first = sorted.first();
    const ItemPlace& last = sorted.last();
    const bool cameras = first.cameraRow >= 0;
    const int lastRow = cameras ? last.cameraRow : last.groupRow;
    const int firstRow = cameras ? first.cameraRow : first.groupRow;
    if (lastRow + 1 < siblings) {
        return cameras ? ItemPlace{last.groupRow, lastRow + 1} : ItemPlace{lastRow + 1, -1};
    }
    if (firstRow - 1 >= 0) {
        return cameras ? ItemPlace{first.groupRow, firstRow - 1} : ItemPlace{firstRow - 1, -1};
    }
    if (cameras) {
        return ItemPlace{first.groupRow, -1};
    }
    return groups > 1 ? ItemPlace{1, -1} : none;
}

void CImportGroupWidget::SetCurrentSelItem(const QList<QModelIndex>& indexes) {
    CGroupModel* model = Model();
    if (indexes.isEmpty() || model == nullptr) {
        return;
    }
    QList<ItemPlace> places;
    for (const QModelIndex& index : indexes) {
        places.append(IsCameraRow(index) ? ItemPlace{index.parent().row(), index.row()} : ItemPlace{index.row(), -1});
    }
    const QModelIndex parent = indexes.last().parent();
    const ItemPlace next = NextCurrentItem(places, model->rowCount(parent), model->rowCount());
    if (next.groupRow < 0) {
        SetCurrentGroupViewIndex(QModelIndex());
        return;
    }
    const QModelIndex group = model->index(next.groupRow, 0);
    SetCurrentGroupViewIndex(next.cameraRow < 0 ? group : model->index(next.cameraRow, 0, group));
}

void CImportGroupWidget::OnDelSelectedRows() {
    const QList<QModelIndex> sorted = SortedSelection();
    if (sorted.isEmpty() || Model() == nullptr) {
        return;
    }
    if (IsCameraRow(sorted.first())) {
        DeleteStreams(sorted);
    } else {
        DeleteGroups(sorted);
    }
}

void CImportGroupWidget::DeleteStreams(const QList<QModelIndex>& sorted) {
    CGroupModel* model = Model();
    if (!HasRight()) {
        GroupPanelToast(tr("No remove stream privilege."), this);
        return;
    }
    for (int i = sorted.size() - 1; i >= 0; --i) {
        if (model->IsStreamWorking(model->GetHStreamByIndex(sorted[i]))) {
            if (CWarningDlg::CheckMessageInfo(tr("Information"),
                                              tr("This camera is at preview or playback. Are you sure want to delete?"),
                                              this) != 1) {
                return;
            }
            break;
        }
    }
    // Rows kept as persistent indexes: choosing the next current item and
    // each deletion may move the rows of the model.
    QList<QPersistentModelIndex> doomed;
    for (const QModelIndex& index : sorted) {
        doomed.append(QPersistentModelIndex(index));
    }
    SetCurrentSelItem(sorted);
    for (int i = doomed.size() - 1; i >= 0; --i) {
        const QModelIndex index(doomed[i]);
        const CHandle<CGroup> group = index.isValid() ? model->GetGroup(index.parent().row()) : CHandle<CGroup>();
        const CHandle<CStream> camera = index.isValid() ? model->GetHStreamByIndex(index) : CHandle<CStream>();
        if (group.Empty() || camera.Empty()) {
            qDebug() << "[vmr] failure to delete stream.";
            continue;
        }
        try {
            g_WriteGroupOperationLog(kRemoveCameraLog, group->GetLSH(), camera->GetLSH(), tr("Remove Camera"));
            group->Delete(camera);
        } catch (const Kelo7310::CHandleException&) {
            qDebug() << "[vmr] failure to delete stream.";
        }
    }
}

void CImportGroupWidget::DeleteGroups(const QList<QModelIndex>& sorted) {
    CGroupModel* model = Model();
    if (!HasRight()) {
        GroupPanelToast(tr("No remove group privilege."), this);
        return;
    }
    const CHandle<CGroup> asked = model->GetGroup(sorted.last().row());
    if (asked.Empty()) {
        return;
    }
    const QString question =
        model->IsGroupWorking(asked)
            ? tr("There is some camera at preview or playback in this group. Are you sure want to delete?")
            : tr("Are you sure want to delete?");
    if (CWarningDlg::CheckMessageInfo(tr("Information"), question, this) != 1) {
        return;
    }
    QList<QPersistentModelIndex> doomed;
    for (const QModelIndex& index : sorted) {
        doomed.append(QPersistentModelIndex(index));
    }
    SetCurrentSelItem(sorted);
    auto* live = qobject_cast<CGroupModel*>(
        Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kMainviewGroupModel));
    for (int i = doomed.size() - 1; i >= 0; --i) {
        const CHandle<CGroup> group = doomed[i].isValid() ? model->GetGroup(doomed[i].row()) : CHandle<CGroup>();
        if (group.Empty()) {
            qDebug() << "[vmr] failure to delete group.";
            continue;
        }
        try {
            const unsigned int key = group->GetLSH();
            g_WriteGroupOperationLog(kRemoveGroupLog, key, kGroupPanelNoKey, tr("Remove Group"));
            Kelo7310::CSingleton<Kelo7310::CWorkStateMgr>::Instance()->ClearSpecifiedGroup(key);
            if (live != nullptr) {
                live->DeleteGroup(group);
            }
            GroupPanelGroups()->Delete(group);
        } catch (const Kelo7310::CHandleException&) {
            qDebug() << "[vmr] failure to delete group.";
        }
    }
}

// Renaming.

void CImportGroupWidget::OnSlotModifyGroup() {
    QModelIndex current = CurrentGroupViewIndex();
    if (IsCameraRow(current)) {
        ModifyStream(current);
    } else {
        ModifyGroup(current);
    }
}

void CImportGroupWidget::GroupDoubleClicked(QModelIndex& index) {
    if (SelectedRowCount() != 1) {
        return;
    }
    if (IsCameraRow(index)) {
        ModifyStream(index);
    } else {
        ModifyGroup(index);
    }
}

void CImportGroupWidget::ModifyGroup(QModelIndex& index) {
    if (!HasRight()) {
        GroupPanelToast(tr("No modify group privilege."), this);
        return;
    }
    CGroupModel* model = Model();
    const int row = index.row();
    const CHandle<CGroup> group = model != nullptr ? model->GetGroup(row) : CHandle<CGroup>();
    if (group.Empty()) {
        return;
    }
    CGroupInfoWnd dialog(this, CGroupInfoWnd::GroupItem);
    dialog.SetTitle(tr("Modify Group"));
    try {
        dialog.SetName(GroupPanelText(group->GetName()));
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    if (CModalSeam::ExecDialog(dialog) != QDialog::Accepted || dialog.GetName().isEmpty()) {
        return;
    }
    // The dialog was open long enough for the group to go.
    const CHandle<CGroup> still = Model() != nullptr ? Model()->GetGroup(row) : CHandle<CGroup>();
    if (still.Empty()) {
        return;
    }
    try {
        still->SetGroupName(GroupPanelBytes(dialog.GetName()));
        g_WriteGroupOperationLog(kModifyGroupLog, still->GetLSH(), kGroupPanelNoKey, tr("Modify Group"));
    } catch (const Kelo7310::CHandleException&) {
    }
}

void CImportGroupWidget::ModifyStream(QModelIndex& index) {
    if (!HasRight()) {
        GroupPanelToast(tr("No modify stream privilege."), this);
        return;
    }
    const int groupRow = index.parent().row();
    const int row = index.row();
    const auto find = [this, groupRow, row](CHandle<CGroup>& group) {
        CGroupModel* model = Model();
        group = model != nullptr ? model->GetGroup(groupRow) : CHandle<CGroup>();
        return group.Empty() || row < 0 ? CHandle<CStream>() : group->GetStream(static_cast<unsigned long>(row));
    };
    try {
        CHandle<CGroup> group;
        const CHandle<CStream> camera = find(group);
        if (camera.Empty()) {
            return;
        }
        CGroupInfoWnd dialog(this, CGroupInfoWnd::StreamItem);
        dialog.SetTitle(tr("Modify Camera"));
        dialog.SetName(GroupPanelText(camera->GetName()));
        if (CModalSeam::ExecDialog(dialog) != QDialog::Accepted || dialog.GetName().isEmpty()) {
            return;
        }
        const CHandle<CStream> still = find(group);
        if (still.Empty()) {
            return;
        }
        still->SetName(GroupPanelBytes(dialog.GetName()));
        g_WriteGroupOperationLog(kModifyCameraLog, group->GetLSH(), still->GetLSH(), tr("Modify Camera"));
    } catch (const Kelo7310::CHandleException&) {
        // The group or the camera went meanwhile.
    }
}

// Drops.

QString CImportGroupWidget::MoveFailedText(const QStringList& failedNames) {
    QString text = tr("Move cameras failed!") + tr("This group has maximum cameras.") + QLatin1Char(' ') +
                   tr("The failed cameras(s) are:");
    for (const QString& name : failedNames) {
        text += QLatin1Char('\n') + name;
    }
    return text;
}

void CImportGroupWidget::OnDrop(int position, int groupRow) {
    if (!HasRight()) {
        GroupPanelToast(tr("No operate stream privilege."), this);
        return;
    }
    CGroupModel* model = Model();
    if (model == nullptr) {
        return;
    }
    const CHandle<CGroup> target =
        groupRow == -1 ? model->GetGroup(std::min(position, model->GroupCount() - 1)) : model->GetGroup(groupRow);
    if (target.Empty()) {
        return;
    }
    if (model->IsGroupWorking(target)) {
        GroupPanelToast(tr("There is some camera at preview or playback in this group."), this);
        return;
    }
    const QList<QModelIndex> sorted = SortedSelection();
    if (sorted.isEmpty()) {
        return;
    }
    try {
        if (groupRow == -1) {
            DropGroups(position, sorted);
        } else {
            DropStreams(position, groupRow, target, sorted);
        }
    } catch (const Kelo7310::CHandleException&) {
        // A group or camera went during the drop: it ends here.
    }
}

void CImportGroupWidget::DropGroups(int position, const QList<QModelIndex>& sorted) {
    CGroupModel* model = Model();
    std::vector<CHandle<CGroup>> moved;
    for (const QModelIndex& index : sorted) {
        if (model->IsGroupWorking(model->GetHGroupByIndex(index))) {
            GroupPanelToast(tr("There is some camera at preview or playback in this group."), this);
            return;
        }
    }
    for (const QModelIndex& index : sorted) {
        moved.push_back(model->GetGroup(index.row()));
    }
    const CHandle<CGroup> anchor = model->GetGroup(position);
    Kelo7310::CGroupMgr* groups = GroupPanelGroups();
    MoveBeforeAnchor<CHandle<CGroup>>(
        [groups] {
            std::vector<CHandle<CGroup>> order;
            groups->GetAllGroups(order);
            return order;
        },
        [groups](const CHandle<CGroup>& group, int place) {
            groups->ChangeOrder(group, static_cast<unsigned long>(place));
        },
        moved, anchor.Empty() ? nullptr : &anchor);
    if (!moved.empty()) {
        SetCurrentGroupViewIndex(model->GetGroupIndex(moved.front()));
    }
}

void CImportGroupWidget::DropStreams(int position, int groupRow, const CHandle<CGroup>& target,
                                     const QList<QModelIndex>& sorted) {
    CGroupModel* model = Model();
    const CHandle<CGroup> source = model->GetGroup(sorted.first().parent().row());
    if (source.Empty()) {
        return;
    }
    if (model->IsGroupWorking(source)) {
        GroupPanelToast(tr("There is some camera at preview or playback in this group."), this);
        return;
    }
    std::vector<CHandle<CStream>> moved;
    for (const QModelIndex& index : sorted) {
        moved.push_back(model->GetHStreamByIndex(index));
    }
    const CHandle<CStream> anchor = model->GetStream(groupRow, position);

    if (source == target) {
        MoveBeforeAnchor<CHandle<CStream>>(
            [target] {
                std::vector<CHandle<CStream>> order;
                target->GetAllStreams(order);
                return order;
            },
            [target](const CHandle<CStream>& camera, int place) {
                target->ChangeOrder(camera, static_cast<unsigned long>(place));
            },
            moved, anchor.Empty() ? nullptr : &anchor);
        const QModelIndex group = model->index(groupRow, 0);
        SetCurrentGroupViewIndex(model->index(position > 0 ? position - 1 : 0, 0, group));
        return;
    }

    int inserted = 0;
    QStringList failed;
    for (const CHandle<CStream>& camera : moved) {
        if (camera.Empty()) {
            return;
        }
        if (GroupPanelCameraCount(target) >= kMaxGroupCameras) {
            failed.append(GroupPanelText(camera->GetName()));
            continue;
        }
        const CHandle<CChannel> channel = camera->GetChannelHandle();
        if (IsContainChannel(target, channel)) {
            source->Delete(camera);
            continue;
        }
        const CHandle<CStream> there =
            position >= 0 ? target->GetStream(static_cast<unsigned long>(position)) : CHandle<CStream>();
        const int treeRow = there.Empty() ? -1 : model->GetStreamIndex(there).row();
        const long place = treeRow < 0 ? -1 : treeRow + inserted;
        if (!target->CreateStream(channel, static_cast<unsigned long>(place)).Empty()) {
            source->Delete(camera);
            ++inserted;
        }
    }
    const CHandle<CStream> current =
        position >= 0 ? target->GetStream(static_cast<unsigned long>(position)) : CHandle<CStream>();
    SetCurrentGroupViewIndex(current.Empty() ? QModelIndex() : model->GetStreamIndex(current));
    if (!failed.isEmpty()) {
        GroupPanelEvent(MoveFailedText(failed), this);
    }
}

// The context menus.

void CImportGroupWidget::EnableEditEntries(QAction* modify, QAction* remove, QAction* update) {
    const bool right = HasRight();
    modify->setEnabled(right && SelectedRowCount() == 1);
    remove->setEnabled(right);
    update->setEnabled(right);
}

void CImportGroupWidget::ItemRightClicked(QModelIndex& index) {
    if (!IsValidRow(index)) {
        return;
    }
    if (IsCameraRow(index)) {
        EnableEditEntries(m_pStreamModifyAction, m_pStreamDeleteAction, m_pStreamUpdateNameAction);
        CModalSeam::ExecMenu(*m_pStreamMenu, QCursor::pos());
        return;
    }
    bool allExpanded = true;
    bool allCollapsed = true;
    GetGroupExpandState(allExpanded, allCollapsed);
    const QIcon checked(QString::fromLatin1(kCheckedIcon));
    const QIcon unchecked(QString::fromLatin1(kUncheckedIcon));
    m_pExpandAllAction->setIcon(allExpanded ? checked : unchecked);
    m_pShrinkAllAction->setIcon(!allExpanded && allCollapsed ? checked : unchecked);
    EnableEditEntries(m_pGroupModifyAction, m_pGroupDeleteAction, m_pGroupUpdateNameAction);
    CModalSeam::ExecMenu(*m_pGroupMenu, QCursor::pos());
}

void CImportGroupWidget::ExpandState(const QList<bool>& expanded, bool& allExpanded, bool& allCollapsed) {
    allExpanded = true;
    allCollapsed = true;
    for (bool open : expanded) {
        (open ? allCollapsed : allExpanded) = false;
    }
}

void CImportGroupWidget::GetGroupExpandState(bool& allExpanded, bool& allCollapsed) {
    CGroupModel* model = Model();
    std::vector<CHandle<CGroup>> groups;
    GroupPanelGroups()->GetAllGroups(groups);
    QList<bool> states;
    for (const CHandle<CGroup>& group : groups) {
        const QModelIndex index = model != nullptr ? model->GetGroupIndex(group) : QModelIndex();
        if (index.isValid()) {
            states.append(m_ui->m_pGroupView->isExpanded(index));
        }
    }
    ExpandState(states, allExpanded, allCollapsed);
}

void CImportGroupWidget::SetAllExpand(bool expand) {
    CGroupModel* model = Model();
    if (model == nullptr) {
        return;
    }
    std::vector<CHandle<CGroup>> groups;
    GroupPanelGroups()->GetAllGroups(groups);
    for (const CHandle<CGroup>& group : groups) {
        const QModelIndex index = model->GetGroupIndex(group);
        if (index.isValid()) {
            SetExpanded(index, expand);
        }
    }
}

void CImportGroupWidget::RefreshStreamName(const CHandle<CGroup>& group, const CHandle<CStream>& stream) {
    CHandle<CChannel> channel = stream->GetChannelHandle();
    if (channel.Empty()) {
        return;
    }
    if (channel->RefreshChannelName()) {
        const std::string name = std::string(channel->GetHostDeviceData().Name) + "_" + channel->GetName();
        stream->SetName(name);
        g_WriteGroupOperationLog(kModifyCameraLog, group->GetLSH(), stream->GetLSH(), tr("Modify Camera"));
        return;
    }
    const CHandle<CDevice> device = Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->FindDevice(channel);
    CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance();
    if (notices != nullptr && !device.Empty()) {
        notices->ShowLastErrorInfo(device, GroupPanelText(stream->GetName()), tr("Update camera name failed!"), this);
    }
}

void CImportGroupWidget::OnMenuTriggered() {
    QObject* entry = sender();
    if (entry == m_pExpandAllAction) {
        SetAllExpand(true);
        return;
    }
    if (entry == m_pShrinkAllAction) {
        SetAllExpand(false);
        return;
    }
    if (entry != m_pGroupUpdateNameAction && entry != m_pStreamUpdateNameAction) {
        return;
    }
    if (!HasRight()) {
        GroupPanelToast(tr("No modify stream privilege."), this);
        return;
    }
    CGroupModel* model = Model();
    const QList<QModelIndex> sorted = SortedSelection();
    if (model == nullptr || sorted.isEmpty()) {
        return;
    }
    if (entry == m_pGroupUpdateNameAction) {
        for (const QModelIndex& index : sorted) {
            const CHandle<CGroup> group = model->GetGroup(index.row());
            if (group.Empty()) {
                continue;
            }
            try {
                std::vector<CHandle<CStream>> cameras;
                group->GetAllStreams(cameras);
                for (const CHandle<CStream>& camera : cameras) {
                    try {
                        if (!camera.Empty()) {
                            RefreshStreamName(group, camera);
                        }
                    } catch (const Kelo7310::CHandleException&) {
                    }
                }
            } catch (const Kelo7310::CHandleException&) {
            }
        }
        return;
    }
    if (!IsCameraRow(sorted.first())) {
        return;
    }
    // Every row of this entry is logged under the first camera's group.
    const CHandle<CGroup> group = model->GetGroup(sorted.first().parent().row());
    if (group.Empty()) {
        return;
    }
    for (const QModelIndex& index : sorted) {
        const CHandle<CStream> camera = model->GetHStreamByIndex(index);
        try {
            if (!camera.Empty()) {
                RefreshStreamName(group, camera);
            }
        } catch (const Kelo7310::CHandleException&) {
        }
    }
}

// The buttons.

void CImportGroupWidget::UpdateButtons() {
    const int rows = SelectedRowCount();
    m_ui->m_pModifyGroupBtn->setEnabled(rows == 1);
    m_ui->m_pRemoveGroupBtn->setEnabled(rows > 0);
}

void CImportGroupWidget::OnSlotSelectionChanged(const QItemSelection&, const QItemSelection&) {
    if (HasRight()) {
        UpdateButtons();
    }
}

void CImportGroupWidget::OnUpdate(bool enable) {
    m_ui->m_pAddGroupBtn->setEnabled(enable);
    m_ui->m_pRemoveGroupBtn->setEnabled(enable);
    m_ui->m_pModifyGroupBtn->setEnabled(enable);
    OnSlotSelectionChanged(QItemSelection(), QItemSelection());
}
