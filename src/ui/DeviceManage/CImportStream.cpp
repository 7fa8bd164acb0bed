#include "DeviceManage/CImportStream.h"

#include <QCoreApplication>
#include <QShowEvent>

#include <algorithm>
#include <string>
#include <vector>

#include "BusinessRelated/CameraLookup.h"
#include "BusinessRelated/DiskSpace.h"
#include "BusinessRelated/OperationLog.h"
#include "DeviceManage/CAddDvrDialog.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/DeviceRemoteConfig.h"
#include "ResourceModel/CModelManager.h"
#include "DeviceManage/CImportComboBoxModel.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/Layout/FixedTextFit.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "PreviewEx/CWorkStateMgr.h"
#include "Public/CHandleException.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/GuiTextCodec.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/DeviceModel.h"
#include "Public/struFrameTypeData.h"

// What the form's generated header includes.
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QVariant>

#include "DeviceManage/CImportGroupWidget.h"
#include "DeviceManage/CImportDevTree.h"
#include "Public/Button/CPushButton.h"
#include "Public/ComboBox/CFilterComboBox.h"
#include "ui_CImportStreamClass.h"

using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CStream;
using Kelo7310::tagOperationLog;
using Kelo7310::tagPermissionData;

namespace {

const unsigned int kImportPageNoKey = 0xFFFFFFFFu;

const tagOperationLog::LogType kImportAddDeviceLog = tagOperationLog::LogType(0);
const tagOperationLog::LogType kImportModifyDeviceLog = tagOperationLog::LogType(1);
const tagOperationLog::LogType kImportRemoveDeviceLog = tagOperationLog::LogType(2);
const tagOperationLog::LogType kImportRemoteSettingLog = tagOperationLog::LogType(3);
const tagOperationLog::LogType kImportCameraLog = tagOperationLog::LogType(103);

// Texts shared with other pages live in the global context.
QString GlobalText(const char* text) { return QCoreApplication::translate("QObject", text); }

Kelo7310::CGroupMgr* ImportPageGroups() { return Kelo7310::CSingleton<Kelo7310::CGroupMgr>::Instance(); }
Kelo7310::CDeviceMgr* ImportPageDevices() { return Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance(); }

CGroupModel* ImportPageGroupModel() {
    return qobject_cast<CGroupModel*>(
        Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kGroupModel));
}

DeviceModel* ImportPageDeviceModel() {
    return qobject_cast<DeviceModel*>(
        Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kDeviceModel));
}

int ImportPageCameraCount(const CHandle<CGroup>& group) {
    std::vector<CHandle<CStream>> cameras;
    group->GetAllStreams(cameras);
    return static_cast<int>(cameras.size());
}

void ImportPageToast(const QString& text, QWidget* parent) {
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
        notices->ShowInformationAtScreenRightBottom(text, parent, false);
    }
}

void ImportPageEvent(const QString& text, QWidget* parent) {
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
        notices->ShowInfoAtRightBottomANDAddEvent(text, parent);
    }
}

int ImportPageEnabledCount(const CHandle<CDevice>& device) {
    std::vector<CHandle<CChannel>> channels;
    device->GetEnableChannels(channels);
    return static_cast<int>(channels.size());
}

void ImportPageButtonImages(QPushButton* button, const char* name, const QString& tip) {
    button->setMaximumSize(22, 22);
    button->setToolTip(tip);
    button->setStyleSheet(
        QStringLiteral("QPushButton{border-image:url(:/images/Import/%1.png) 4 4 4 4; border-width: 4px;}"
                       "QPushButton:hover, QPushButton:focus{border-image:url(:/images/Import/%1_hover.png) 4 4 4 4;}"
                       "QPushButton:pressed{border-image:url(:/images/Import/%1_down.png) 4 4 4 4;}")
            .arg(QLatin1String(name)));
}

}  // namespace

CImportStream::CImportStream(QWidget* parent)
    : CBaseFrame(parent), m_ui(std::make_unique<KeloUiForMac::Ui_CImportStreamClass>()) {
    m_ui->setupUi(this);
    m_ui->m_pDeviceTree->SetModel(ImportPageDeviceModel());
    m_pComboModel = std::make_unique<CImportComboBoxModel>();
    m_pComboModel->LoadDeviceModel(ImportPageDeviceModel());
    m_ui->m_pComboBoxDevice->setModel(m_pComboModel.get());
    m_ui->m_pImportGroupWidget->SetViewDragEnable(true);
    // The group pane's least width holds its row of buttons at a small font
    // only; a narrower window would clip the last of them.
    CImportGroupWidget* groups = m_ui->m_pImportGroupWidget;
    FitLaidOutButtonsToTheirTexts(groups);
    groups->setMinimumWidth(std::max(groups->minimumWidth(), groups->minimumSizeHint().width()));
    setAutoFillBackground(true);
    connect(m_ui->m_pComboBoxDevice, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CImportStream::comboxChangeDev);
    ImportPageButtonImages(m_ui->m_pBtnExpand, "Expand", tr("All Expand"));
    ImportPageButtonImages(m_ui->m_pBtnFold, "Fold", tr("All Shrink"));
    connect(m_ui->m_pBtnExpand, &QPushButton::clicked, this, &CImportStream::OnExpandAll);
    connect(m_ui->m_pBtnFold, &QPushButton::clicked, this, &CImportStream::OnFoldAll);

    CImportDevTree* tree = m_ui->m_pDeviceTree;
    connect(tree, &CImportDevTree::SignalDeviceTreeModify, this, &CImportStream::OnDeviceTreeModify);
    connect(tree, &CImportDevTree::SignalDeviceTreeRemove, this, &CImportStream::OnDeviceTreeRemove);
    connect(tree, &CImportDevTree::SignalDeviceTreeFresh, this, &CImportStream::OnDeviceTreeFresh);
    connect(tree, &CImportDevTree::SignalDeviceTreeImport, this, &CImportStream::OnDeviceTreeImportToGroup);
    connect(tree, &CImportDevTree::SignalDeviceTreeConfig, this, &CImportStream::OnDeviceTreeRemoteConfig);
    connect(this, &CImportStream::SignalImportOneSucceed, tree, &CImportDevTree::SignalMoveToNextChannel);

    connect(m_ui->m_pAddDeviceBtn, &QPushButton::clicked, this, &CImportStream::OnAddDeviceBtnClicked);
    connect(m_ui->m_pImportSelectBtn, &QPushButton::clicked, this, &CImportStream::OnImportSelectBtnClicked);
    connect(m_ui->m_pImportAllBtn, &QPushButton::clicked, this, &CImportStream::OnImportAllBtnClicked);

    setStyleSheet(QStringLiteral("CImportStream{border-image:url(:/images/public/background_gray.png);}"));
    m_ui->m_pComboBoxDevice->setFocus(Qt::OtherFocusReason);
    setFocusPolicy(Qt::StrongFocus);
    OnUpdate();
}

CImportStream::~CImportStream() = default;

int CImportStream::GetType() { return qKelo7310::struFrameTypeData::CameraImport; }

bool CImportStream::HasRight(int right, unsigned int target) const {
    return Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->VerifyCurUserPermis(
        static_cast<tagPermissionData::PermissionType>(right), target);
}

void CImportStream::OnUpdate() {
    const bool groups = HasRight(tagPermissionData::GroupManagement, Kelo7310::CUser::s_uNoneParam);
    m_ui->m_pImportGroupWidget->OnUpdate(groups);
    m_ui->m_pImportAllBtn->setEnabled(groups);
    m_ui->m_pImportSelectBtn->setEnabled(groups);
    m_ui->m_pAddDeviceBtn->setEnabled(HasRight(tagPermissionData::DeviceManagement, Kelo7310::CUser::s_uNoneParam));
    m_ui->m_pDeviceTree->UpdateStatus();
}

void CImportStream::OnClose() { m_ui->m_pDeviceTree->StopAll(); }

void CImportStream::showEvent(QShowEvent* event) {
    setFocus(Qt::MouseFocusReason);
    CBaseFrame::showEvent(event);
}

int CImportStream::comboxChangeDev(int index) {
    m_ui->m_pDeviceTree->ShowDeviceAllOrOnlyOne(index - 1);
    return 0;
}

void CImportStream::OnExpandAll() { m_ui->m_pDeviceTree->SetPicListFolded(false); }

void CImportStream::OnFoldAll() { m_ui->m_pDeviceTree->SetPicListFolded(true); }

// Adding a device.

int CImportStream::OnAddDeviceBtnClicked() {
    std::vector<CHandle<CDevice>> registered;
    ImportPageDevices()->GetAllDevices(registered);
    if (static_cast<int>(registered.size()) >= kMaxDevices) {
        ImportPageToast(GlobalText("Devices number already achieved maximum."), this);
        return -1;
    }
    CAddDvrDialog dialog(CHandle<CDevice>(), this);
    dialog.SetTitle(tr("Add DVR"));
    dialog.SetConfirmBtnText(tr("Add"));
    if (CModalSeam::ExecDialog(dialog) != QDialog::Accepted) {
        return 0;
    }
    if (dialog.IsBatchAddMode()) {
        if (dialog.IsImportToGroup()) {
            for (unsigned int key : dialog.GetBatchDeviceLshs()) {
                ImportDeviceToGroup(ImportPageDevices()->FindDevice(key));
            }
        }
        return 0;
    }
    g_WriteOperationLog(dialog.GetDeviceLsh(), kImportPageNoKey, kImportPageNoKey, kImportAddDeviceLog,
                        GlobalText("Add Device"));
    if (dialog.IsImportToGroup()) {
        ImportDeviceToGroup(ImportPageDevices()->FindDevice(dialog.GetDeviceLsh()));
    }
    return 0;
}

// Imports.

bool CImportStream::CheckMaxStreamNum(CHandle<CGroup> group) {
    if (ImportPageCameraCount(group) >= kMaxGroupCameras) {
        return true;
    }
    std::vector<CHandle<CGroup>> groups;
    ImportPageGroups()->GetAllGroups(groups);
    int total = 0;
    for (const CHandle<CGroup>& each : groups) {
        try {
            total += ImportPageCameraCount(each);
        } catch (const Kelo7310::CHandleException&) {
            // A group deleted meanwhile holds nothing.
        }
    }
    return total >= kMaxCameras;
}

bool CImportStream::CheckExisting(const CHandle<CGroup>& group, const CHandle<CChannel>& channel) {
    if (!IsContainChannel(group, channel)) {
        return false;
    }
    ++m_existing;
    return true;
}

QString CImportStream::CameraEntry(const CHandle<CChannel>& channel) const {
    const CHandle<CDevice> device = ImportPageDevices()->FindDevice(channel);
    QString name;
    try {
        if (!device.Empty()) {
            name = qKelo7310::ConvertToUnicode(device->GetName().c_str(), false);
        }
    } catch (const Kelo7310::CHandleException&) {
    }
    return name + QStringLiteral(": ") + qKelo7310::ConvertToUnicode(channel->GetName().c_str(), false);
}

void CImportStream::ResetImport() {
    m_failedCameras.clear();
    m_existing = 0;
}

QString CImportStream::ImportSummary(const QStringList& failedCameras, bool limitReached, int groupCameras,
                                     const QString& successText, bool* failed) {
    *failed = !failedCameras.isEmpty();
    if (!*failed) {
        return successText;
    }
    QString text = tr("Import failed!");
    if (limitReached) {
        // Below the group's own limit only the limit of all groups together
        // can have stopped it.
        text += QLatin1Char(' ') + (groupCameras < kMaxGroupCameras ? tr("Already has maximum cameras.")
                                                                    : tr("This group has maximum cameras."));
    }
    text += QLatin1Char(' ') + tr("The failed channel(s) are:");
    for (const QString& camera : failedCameras) {
        text += QLatin1Char('\n') + camera;
    }
    return text;
}

void CImportStream::ShowSummary(bool limitReached, const CHandle<CGroup>& group, const QString& successText) {
    bool failed = false;
    const QString text =
        ImportSummary(m_failedCameras, limitReached, ImportPageCameraCount(group), successText, &failed);
    if (failed) {
        ImportPageEvent(text, this);
    } else {
        ImportPageToast(text, this);
    }
}

bool CImportStream::ImportOneDeviceToGroup(CHandle<CGroup> group, CHandle<CDevice> device) {
    std::vector<CHandle<CChannel>> channels;
    device->GetEnableChannels(channels);
    bool result = true;
    for (size_t i = 0; i < channels.size(); ++i) {
        if (CheckMaxStreamNum(group)) {
            result = false;
            for (size_t rest = i; rest < channels.size(); ++rest) {
                if (!CheckExisting(group, channels[rest])) {
                    m_failedCameras.append(CameraEntry(channels[rest]));
                }
            }
            break;
        }
        if (CheckExisting(group, channels[i])) {
            continue;
        }
        const CHandle<CStream> camera = group->CreateStream(channels[i], static_cast<unsigned long>(-1));
        if (camera.Empty()) {
            m_failedCameras.append(CameraEntry(channels[i]));
        } else {
            g_WriteOperationLog(kImportPageNoKey, group->GetLSH(), camera->GetLSH(), kImportCameraLog,
                                tr("Import Camera"));
        }
    }
    return result;
}

void CImportStream::ImportDeviceToGroup(CHandle<CDevice> device) {
    if (device.Empty()) {
        return;
    }
    try {
        if (!device->Login()) {
            ImportPageEvent(tr("Import failed!") + QLatin1Char(' ') + tr("Failed to connect to the device."), this);
            return;
        }
        const std::string nameBytes = device->GetName();
        CHandle<CGroup> group = ImportPageGroups()->FindGroup(nameBytes.substr(0, 64));
        if (group.Empty()) {
            group = m_ui->m_pImportGroupWidget->CreatDeviceGroup(qKelo7310::ConvertToUnicode(nameBytes.c_str(), false));
            if (group.Empty()) {
                return;
            }
        }
        if (g_IsGroupCyclePreview(group) &&
            CWarningDlg::CheckMessageInfo(GlobalText("Information"),
                                          GlobalText("This Group is cycle previewing. Are you sure to stop?"),
                                          this) != 1) {
            return;
        }
        ResetImport();
        const int enabled = ImportPageEnabledCount(device);
        if (enabled == 0) {
            return;
        }
        const bool complete = ImportOneDeviceToGroup(group, device);
        const QString success = m_existing == enabled
                                    ? tr("All channel(s) of this device are already existed in the group.")
                                    : tr("Import succeed!");
        ShowSummary(!complete, group, success);
        if (m_failedCameras.isEmpty()) {
            if (CGroupModel* model = ImportPageGroupModel()) {
                m_ui->m_pImportGroupWidget->SetCurrentGroupViewIndex(model->GetGroupIndex(group));
            }
        }
    } catch (const Kelo7310::CHandleException&) {
        // The device or the group went meanwhile: the import ends here.
    }
}

CHandle<CGroup> CImportStream::TargetGroup(bool* refused) {
    *refused = true;
    CImportGroupWidget* groups = m_ui->m_pImportGroupWidget;
    const QModelIndex current = groups->CurrentGroupViewIndex();
    if (!current.isValid()) {
        ImportPageToast(GlobalText("Please select a group."), this);
        return CHandle<CGroup>();
    }
    const QList<QModelIndex> selected = groups->SelectedIndexes();
    if (selected.size() > 1 && !selected.first().parent().isValid()) {
        ImportPageToast(GlobalText("Please select a single group."), this);
        return CHandle<CGroup>();
    }
    *refused = false;
    CGroupModel* model = ImportPageGroupModel();
    const int row = current.parent().isValid() ? current.parent().row() : current.row();
    return model != nullptr ? model->GetGroup(row) : CHandle<CGroup>();
}

void CImportStream::OnImportSelectBtnClicked() {
    bool refused = false;
    const CHandle<CGroup> group = TargetGroup(&refused);
    if (group.Empty()) {
        return;
    }
    CImportGroupWidget* groups = m_ui->m_pImportGroupWidget;
    const QModelIndex current = groups->CurrentGroupViewIndex();
    const bool afterCamera = current.parent().isValid();
    const int currentRow = current.row();
    ResetImport();
    QList<CHandle<CChannel>> selected;
    if (!m_ui->m_pDeviceTree->GetSelPicHChannel(&selected)) {
        return;
    }
    if (selected.isEmpty()) {
        ImportPageToast(GlobalText("Please select camera."), this);
        return;
    }
    try {
        bool limitReached = false;
        int created = 0;
        for (int i = 0; i < selected.size(); ++i) {
            if (CheckMaxStreamNum(group)) {
                for (int rest = i; rest < selected.size(); ++rest) {
                    if (!selected[rest].Empty() && !CheckExisting(group, selected[rest])) {
                        m_failedCameras.append(CameraEntry(selected[rest]));
                    }
                }
                limitReached = true;
                break;
            }
            const CHandle<CChannel>& channel = selected[i];
            if (channel.Empty()) {
                continue;
            }
            groups->SetExpanded(groups->CurrentGroupViewIndex(), true);
            if (CheckExisting(group, channel)) {
                continue;
            }
            CHandle<CGroup> cycling = group;
            if (g_IsGroupCyclePreview(cycling) &&
                CWarningDlg::CheckMessageInfo(
                    tr("Information"), tr("Some camera under this group is being previewed. Are you sure to stop?"),
                    this) != 1) {
                return;
            }
            const long place = afterCamera ? currentRow + 1 + created : -1;
            const CHandle<CStream> camera = group->CreateStream(channel, static_cast<unsigned long>(place));
            if (camera.Empty()) {
                m_failedCameras.append(CameraEntry(channel));
                continue;
            }
            ++created;
            if (CGroupModel* model = ImportPageGroupModel()) {
                groups->SetCurrentGroupViewIndex(model->GetStreamIndex(camera));
            }
            g_WriteOperationLog(kImportPageNoKey, group->GetLSH(), camera->GetLSH(), kImportCameraLog,
                                tr("Import Camera"));
        }
        if (m_failedCameras.isEmpty() && selected.size() == 1) {
            emit SignalImportOneSucceed();
        }
        const QString success = m_existing == selected.size()
                                    ? tr("The selected channel(s) are already existed in the group.")
                                    : tr("Import succeed!");
        ShowSummary(limitReached, group, success);
    } catch (const Kelo7310::CHandleException&) {
        // A camera's device or the group went meanwhile: the import ends here.
    }
}

int CImportStream::OnImportAllBtnClicked() {
    bool refused = false;
    CHandle<CGroup> group = TargetGroup(&refused);
    if (refused) {
        return -1;
    }
    if (group.Empty()) {
        return 0;
    }
    if (g_IsGroupCyclePreview(group) &&
        CWarningDlg::CheckMessageInfo(tr("Information"), tr("This Group is cycle previewing. Are you sure to stop?"),
                                      this) != 1) {
        return -1;
    }
    ResetImport();
    int total = 0;
    bool limitReached = false;
    try {
        const int filter = m_ui->m_pComboBoxDevice->currentIndex();
        if (filter <= 0) {
            std::vector<CHandle<CDevice>> devices;
            ImportPageDevices()->GetAllDevices(devices);
            for (size_t d = 0; d < devices.size(); ++d) {
                total += ImportPageEnabledCount(devices[d]);
                if (ImportOneDeviceToGroup(group, devices[d])) {
                    continue;
                }
                limitReached = true;
                for (size_t later = d + 1; later < devices.size(); ++later) {
                    std::vector<CHandle<CChannel>> channels;
                    devices[later]->GetEnableChannels(channels);
                    total += static_cast<int>(channels.size());
                    for (const CHandle<CChannel>& channel : channels) {
                        if (!CheckExisting(group, channel)) {
                            m_failedCameras.append(CameraEntry(channel));
                        }
                    }
                }
                break;
            }
        } else {
            // The filter lists the devices in the device manager's order, so
            // its row k is the manager's device k - 1.
            const CHandle<CDevice> device = ImportPageDevices()->GetDevice(static_cast<unsigned long>(filter - 1));
            if (!device.Empty()) {
                total = ImportPageEnabledCount(device);
                limitReached = !ImportOneDeviceToGroup(group, device);
            }
        }
        if (CGroupModel* model = ImportPageGroupModel()) {
            m_ui->m_pImportGroupWidget->SetExpanded(model->GetGroupIndex(group), true);
        }
        const QString success = m_existing == total ? tr("The selected channel(s) are already existed in the group.")
                                                    : tr("Import succeed!");
        ShowSummary(limitReached, group, success);
    } catch (const Kelo7310::CHandleException&) {
        // A device or the group went meanwhile: the import ends here.
    }
    return 0;
}

// The device title buttons.

void CImportStream::OnDeviceTreeModify(unsigned int deviceKey) {
    if (!HasRight(tagPermissionData::DeviceManagement, Kelo7310::CUser::s_uNoneParam)) {
        ImportPageToast(GlobalText("No modify device privilege."), this);
        return;
    }
    const CHandle<CDevice> device = ImportPageDevices()->FindDevice(deviceKey);
    if (device.Empty()) {
        return;
    }
    CAddDvrDialog dialog(device, this);
    dialog.SetTitle(tr("Connection Settings"));
    dialog.SetConfirmBtnText(tr("Modify"));
    if (CModalSeam::ExecDialog(dialog) == QDialog::Accepted) {
        g_WriteOperationLog(deviceKey, kImportPageNoKey, kImportPageNoKey, kImportModifyDeviceLog,
                            GlobalText("Modify Device"));
    }
}

void CImportStream::OnDeviceTreeRemove(unsigned int deviceKey) {
    if (!HasRight(tagPermissionData::DeviceManagement, Kelo7310::CUser::s_uNoneParam)) {
        ImportPageToast(GlobalText("No remove device privilege."), this);
        return;
    }
    const CHandle<CDevice> device = ImportPageDevices()->FindDevice(deviceKey);
    DeviceModel* devices = ImportPageDeviceModel();
    if (device.Empty() || devices == nullptr) {
        return;
    }
    const QString question =
        Kelo7310::CSingleton<Kelo7310::CWorkStateMgr>::Instance()->IsDeviceWork(deviceKey)
            ? tr("There is some channel at preview or playback in this device. Are you sure to delete?")
            : tr("Are you sure you want to delete selected device?");
    if (CWarningDlg::CheckMessageInfo(tr("Information"), question, this) != 1) {
        return;
    }
    const int row = devices->GetDeviceRowIndex(device);
    if (row >= 0 && devices->RemoveDevice(row)) {
        g_WriteOperationLog(deviceKey, kImportPageNoKey, kImportPageNoKey, kImportRemoveDeviceLog,
                            GlobalText("Remove Device"));
    }
}

void CImportStream::OnDeviceTreeFresh(unsigned int deviceKey) {
    CHandle<CDevice> device = ImportPageDevices()->FindDevice(deviceKey);
    if (!device.Empty()) {
        try {
            device->RefreshDevice();
        } catch (const Kelo7310::CHandleException&) {
        }
        ClearDeviceChannelPics(device);
    } else {
        ClearAllChannelsPics();
    }
    m_ui->m_pDeviceTree->UpdateOneDevice(device);
}

void CImportStream::OnDeviceTreeImportToGroup(unsigned int deviceKey) {
    if (!HasRight(tagPermissionData::GroupManagement, Kelo7310::CUser::s_uNoneParam)) {
        ImportPageToast(GlobalText("No add group privilege."), this);
        return;
    }
    const CHandle<CDevice> device = ImportPageDevices()->FindDevice(deviceKey);
    if (!device.Empty()) {
        ImportDeviceToGroup(device);
    }
}

void CImportStream::OnDeviceTreeRemoteConfig(unsigned int deviceKey) {
    if (!HasRight(tagPermissionData::DeviceParameterConfiguration, deviceKey)) {
        ImportPageToast(GlobalText("No remote config privilege."), this);
        return;
    }
    CHandle<CDevice> device = ImportPageDevices()->FindDevice(deviceKey);
    if (device.Empty()) {
        return;
    }
    try {
        if (!device->IsLogin()) {
            device->Login();
        }
        const int loginId = static_cast<int>(device->GetUserID());
        if (loginId < 0) {
            ImportPageEvent(tr("Login failed!"), this);
            return;
        }
        if (g_ShowDeviceRemoteConfig(loginId, device->GetDeviceData().UserName, this)) {
            g_WriteOperationLog(deviceKey, kImportPageNoKey, kImportPageNoKey, kImportRemoteSettingLog,
                                GlobalText("Remote setting"));
        }
    } catch (const Kelo7310::CHandleException&) {
        // The device was removed meanwhile.
    }
}
