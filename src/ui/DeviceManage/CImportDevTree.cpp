#include "DeviceManage/CImportDevTree.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QIcon>
#include <QResizeEvent>

#include <vector>

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Picture/CPicLabel.h"
#include "Picture/CPicLabelList.h"
#include "Picture/CPictureGroup.h"
#include "DeviceManage/CDevinfoMoreWidget.h"
#include "InfoMgr/DataProcess/CPermissionDataProcess.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Base/CWidgetTimer.h"
#include "Public/CHandleException.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Public/GuiUtility.h"
#include "playback/CPreviewPlayDlg.h"

using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CHandle;

namespace {

bool MayDo(Kelo7310::tagPermissionData::PermissionType type, unsigned int target) {
    return Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->VerifyCurUserPermis(type, target);
}

// The channel's stored picture path; false when the channel is gone.
bool StoredPicturePath(const CHandle<CChannel>& channel, QString* path) {
    if (channel.Empty()) {
        return false;
    }
    try {
        *path = qKelo7310::ConvertToUnicode(channel->GetChannelData().PicturePath, false);
        return true;
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

bool FileExists(const QString& path) { return !path.isEmpty() && QFileInfo::exists(path); }

}  // namespace

CImportDevTree::CImportDevTree(QWidget* parent) : QFrame(parent) {
    m_pPicGroup = new CPictureGroup(this);
    m_pPicGroup->Init(28, 96, 75, 25);

    struct ButtonRow {
        int id;
        const char* tip;
        const char* icon;
    };
    static const ButtonRow kButtons[] = {
        {BtnModify, QT_TRANSLATE_NOOP("CDeviceTitleClass", "Modify"), ":/images/button/ModifySmall.png"},
        {BtnRemove, QT_TRANSLATE_NOOP("CDeviceTitleClass", "Remove"), ":/images/public/Schedule/Remove.png"},
        {BtnRefresh, QT_TRANSLATE_NOOP("CDeviceTitleClass", "Refresh"), ":/images/button/Fresh.png"},
        {BtnImport, QT_TRANSLATE_NOOP("CDeviceTitleClass", "Import to Group"), ":/images/Import/GroupList/group.png"},
        {BtnConfig, QT_TRANSLATE_NOOP("CDeviceTitleClass", "Config"), ":/images/button/config.png"},
    };
    QList<tagTitleBtnInfo> buttons;
    for (const ButtonRow& row : kButtons) {
        tagTitleBtnInfo button;
        button.iBtnID = row.id;
        button.strToolTip = QCoreApplication::translate("CDeviceTitleClass", row.tip);
        button.icon = QIcon(QString::fromLatin1(row.icon));
        button.bEnabled = true;
        buttons.append(button);
    }
    m_pPicGroup->AddButtoninTitle(&buttons);
    connect(m_pPicGroup, &CPictureGroup::SignalTitleBtnClicked, this, &CImportDevTree::OnTitleBtnClicked);
    connect(m_pPicGroup, &CPictureGroup::SignalPicDbClicked, this, &CImportDevTree::OnLabelDbClicked);
    connect(m_pPicGroup, &CPictureGroup::SignalPicClicked, this, &CImportDevTree::SignalPicSigleClicked);
    connect(m_pPicGroup, &CPictureGroup::SignalShowTitleExInfo, this, &CImportDevTree::OnShowDevInfo);
    connect(this, &CImportDevTree::SignalMoveToNextChannel, m_pPicGroup, &CPictureGroup::OnMoveToNext);

    m_pRefreshTimer = CTimerFactory::Create(this);
    m_pRefreshTimer->SetInterval(kRefreshIntervalMs);
    connect(m_pRefreshTimer, &CWidgetTimer::SignalTimeout, this, &CImportDevTree::LoadPicture);

    m_pDevInfoWidget = new CDevinfoMoreWidget(this);
    connect(m_pDevInfoWidget, &CDevinfoMoreWidget::SignalUpdateExinfoBtnTips, m_pPicGroup,
            &CPictureGroup::SignalUpdateExinfoBtnTips);
    connect(this, &CImportDevTree::SignalUpdateExinfoBtnTips, m_pPicGroup, &CPictureGroup::SignalUpdateExinfoBtnTips);
    m_pDevInfoWidget->hide();
}

CImportDevTree::~CImportDevTree() {
    if (m_pLoadThread != nullptr) {
        m_pLoadThread->stop();
        m_pLoadThread->wait();
    }
}

QString CImportDevTree::DefaultPicturePath() {
    return qKelo7310::GetTargetPathFile(QStringLiteral("ChannelPicture/example_pic.png"));
}

bool CImportDevTree::IsRefreshing() const { return m_pRefreshTimer->IsActive(); }

bool CImportDevTree::LoaderRunning() const { return m_pLoadThread != nullptr && m_pLoadThread->IsRunning(); }

void CImportDevTree::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    if (m_pPicGroup != nullptr) {
        m_pPicGroup->setGeometry(0, 0, event->size().width(), event->size().height());
    }
}

// ---- reading the model ----

bool CImportDevTree::ReadRow(int row, tagDevInfo* info, QList<tagCamraInfo>* cameras, bool following) const {
    bool read = false;
    if (m_pDeviceModel != nullptr) {
        try {
            const CHandle<CDevice> device = m_pDeviceModel->GetDevice(row);
            read = m_pDeviceModel->GetDeviceInfo(row, info);
            if (read) {
                info->hDevice = device;
                if (cameras != nullptr) {
                    // Read from the channels as they stand: the model's own
                    // camera list takes a missing picture on the spot, and
                    // the GUI thread never waits for a picture.
                    std::vector<CHandle<CChannel>> channels;
                    device->GetEnableChannels(channels);
                    for (const CHandle<CChannel>& channel : channels) {
                        tagCamraInfo camera;
                        const Kelo7310::tagChannelData data = channel->GetChannelData();
                        camera.nChannel = static_cast<unsigned char>(data.ChannelNo & 0xFF);
                        qstrncpy(camera.szPicPath, data.PicturePath, sizeof(camera.szPicPath));
                        camera.hChannel = channel;
                        cameras->append(camera);
                    }
                }
            }
        } catch (const Kelo7310::CHandleException&) {
            read = false;
        }
    }
    if (!read) {
        if (cameras != nullptr) {
            cameras->clear();
        }
        if (following) {
            qDebug("fzo---Error: Get DB data error.%s,%d", __FILE__, __LINE__);
        } else {
            qDebug("Error: Get DB data error.%s,%d", __FILE__, __LINE__);
        }
    }
    return read;
}

int CImportDevTree::RowOfGroup(unsigned int group) const {
    // 0 stands for "no group" at every position that has none.
    return group == 0 ? -1 : m_listGroupLsh.indexOf(group);
}

// ---- following the model ----

void CImportDevTree::AddDeviceRow(int row) {
    const int position = qBound(0, row, m_listDevices.size());
    tagImportDeviceInfo entry;
    if (!ReadRow(row, &entry.struDevInfo, &entry.listCamras, true)) {
        // Kept as a placeholder so that every later position still names
        // its own row.
        m_listDevices.insert(position, tagImportDeviceInfo());
        m_listGroupLsh.insert(position, 0);
        return;
    }
    m_listDevices.insert(position, entry);
    m_listGroupLsh.insert(position, 0);
    PutGroup(position, entry.struDevInfo, entry.listCamras);
}

void CImportDevTree::PutGroup(int position, const tagDevInfo& info, const QList<tagCamraInfo>& cameras) {
    QList<QString> paths;
    for (const tagCamraInfo& camera : cameras) {
        paths.append(qKelo7310::ConvertToUnicode(camera.szPicPath, false));
    }
    const QString name = qKelo7310::ConvertToUnicode(info.szName, false);
    unsigned int group = m_listGroupLsh.value(position, 0);
    if (group != 0) {
        m_pPicGroup->ModifyPicGroup(group, name, paths);
    } else {
        group = m_pPicGroup->AddPicGroup(name, paths);
        m_listGroupLsh[position] = group;
    }
    RequestPictures(group, info.hDevice, cameras);
}

void CImportDevTree::RequestPictures(unsigned int group, const CHandle<CDevice>& device,
                                     const QList<tagCamraInfo>& cameras) {
    QList<tagChannelSnapshot> pending;
    for (const tagCamraInfo& camera : cameras) {
        const tagChannelSnapshot snapshot{device, camera.hChannel};
        pending.append(snapshot);
        if (m_pLoadThread == nullptr) {
            m_pLoadThread = new CLoadPicThread(this);
        }
        m_pLoadThread->ApplyPicture(snapshot.hDevice, snapshot.hChannel);
        if (!m_pRefreshTimer->IsActive()) {
            m_pRefreshTimer->Start(kRefreshIntervalMs);
        }
    }
    // A device without a group (its name is another group's title) has no
    // pictures to put its thumbnails into.
    if (!pending.isEmpty() && group != 0) {
        m_mapPending.insert(group, pending);
    }
}

void CImportDevTree::SetPicGroupInfo(unsigned int group, const tagDevInfo& info, const QList<tagCamraInfo>& cameras) {
    if (m_pPicGroup == nullptr) {
        return;
    }
    int position = RowOfGroup(group);
    if (group == 0 || position < 0) {
        m_listGroupLsh.append(0);
        position = m_listGroupLsh.size() - 1;
    }
    PutGroup(position, info, cameras);
}

int CImportDevTree::SetModel(DeviceModel* model) {
    if (model == nullptr) {
        return -1;
    }
    if (m_pDeviceModel != nullptr) {
        ConnectModel(false);
    }
    m_pDeviceModel = model;
    m_listDevices.clear();
    if (m_pPicGroup == nullptr) {
        return -1;
    }
    // The page on show is built once, for the whole site.
    m_pPicGroup->HoldPaging(true);
    for (unsigned int group : m_listGroupLsh) {
        if (group != 0) {
            m_pPicGroup->DelPicGroup(group);
        }
    }
    m_listGroupLsh.clear();
    m_mapPending.clear();
    if (m_iShownDevice >= 0) {
        m_pPicGroup->ShowCurGroup(0);
        m_iShownDevice = -1;
    }
    const int rows = model->rowCount();
    for (int row = 0; row < rows; ++row) {
        AddDeviceRow(row);
    }
    m_pPicGroup->HoldPaging(false);
    ConnectModel(true);
    return 0;
}

void CImportDevTree::ConnectModel(bool connectIt) {
    if (!connectIt) {
        disconnect(m_pDeviceModel, nullptr, this, nullptr);
        return;
    }
    connect(m_pDeviceModel, &DeviceModel::DeviceLogin, this, &CImportDevTree::DeviceLogin);
    connect(m_pDeviceModel, &QAbstractItemModel::dataChanged, this, &CImportDevTree::dataChanged);
    connect(m_pDeviceModel, &QAbstractItemModel::rowsInserted, this, &CImportDevTree::rowsInserted);
    connect(m_pDeviceModel, &QAbstractItemModel::rowsRemoved, this, &CImportDevTree::rowsRemoved);
}

void CImportDevTree::rowsInserted(QModelIndex miParent, int iStart, int iEnd) {
    if (m_pDeviceModel == nullptr || m_pPicGroup == nullptr || miParent.isValid()) {
        return;
    }
    m_pPicGroup->HoldPaging(true);
    for (int row = iStart; row <= iEnd; ++row) {
        if (m_pDeviceModel->index(row, 0).isValid()) {
            AddDeviceRow(row);
        }
    }
    m_pPicGroup->HoldPaging(false);
}

void CImportDevTree::rowsRemoved(QModelIndex miParent, int iStart, int iEnd) {
    if (miParent.isValid() || iStart < 0) {
        return;
    }
    const int last = qMin(iEnd, m_listGroupLsh.size() - 1);
    if (m_pPicGroup != nullptr) {
        m_pPicGroup->HoldPaging(true);
    }
    for (int position = last; position >= iStart; --position) {
        const unsigned int group = m_listGroupLsh.takeAt(position);
        if (group != 0 && m_pPicGroup != nullptr) {
            m_pPicGroup->DelPicGroup(group);
        }
        if (position < m_listDevices.size()) {
            m_listDevices.removeAt(position);
        }
    }
    // The device shown alone keeps being named by its own position.
    if (m_iShownDevice >= iStart && m_iShownDevice <= iEnd) {
        m_iShownDevice = -1;
        if (m_pPicGroup != nullptr) {
            m_pPicGroup->ShowCurGroup(0);
        }
    } else if (m_iShownDevice > iEnd) {
        m_iShownDevice -= iEnd - iStart + 1;
    }
    if (m_pPicGroup != nullptr) {
        m_pPicGroup->HoldPaging(false);
    }
}

void CImportDevTree::dataChanged(QModelIndex miTopLeft, QModelIndex miBottomRight) {
    if (m_pDeviceModel == nullptr || m_pPicGroup == nullptr) {
        return;
    }
    m_pPicGroup->HoldPaging(true);
    for (int row = miTopLeft.row(); row <= miBottomRight.row(); ++row) {
        if (row < 0 || row >= m_listDevices.size()) {
            continue;
        }
        tagImportDeviceInfo entry;
        if (!ReadRow(row, &entry.struDevInfo, &entry.listCamras, true)) {
            continue;
        }
        m_listDevices[row] = entry;
        PutGroup(row, entry.struDevInfo, entry.listCamras);
    }
    m_pPicGroup->HoldPaging(false);
}

void CImportDevTree::DeviceLogin() {}

void CImportDevTree::UpdateOneDevice(CHandle<CDevice> device) {
    if (device.Empty() || m_pDeviceModel == nullptr || m_pPicGroup == nullptr) {
        return;
    }
    const int row = m_pDeviceModel->GetDeviceRowIndex(device);
    if (row < 0 || row >= m_listDevices.size()) {
        return;
    }
    try {
        if (!device->IsLogin()) {
            device->Login();
        }
        if (device->GetUserID() < 0) {
            if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
                notices->ShowLastErrorInfo(device, qKelo7310::ConvertToUnicode(device->GetName().c_str(), false),
                                           tr("Login failed!"), this);
            }
            return;
        }
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    tagImportDeviceInfo entry;
    if (!ReadRow(row, &entry.struDevInfo, &entry.listCamras, true)) {
        return;
    }
    m_listDevices[row] = entry;
    PutGroup(row, entry.struDevInfo, entry.listCamras);
}

// ---- the entries themselves ----

bool CImportDevTree::AddDevice(tagDevInfo* info) {
    if (info == nullptr || info->szName[0] == '\0') {
        return false;
    }
    tagImportDeviceInfo entry;
    entry.struDevInfo = *info;
    m_listDevices.append(entry);
    return true;
}

int CImportDevTree::DelDevice(unsigned int index) {
    if (index < static_cast<unsigned int>(m_listDevices.size())) {
        m_listDevices.removeAt(static_cast<int>(index));
    }
    return 0;
}

int CImportDevTree::ModifyDevice(unsigned int index, tagDevInfo* info) {
    if (info == nullptr || index >= static_cast<unsigned int>(m_listDevices.size())) {
        return -1;
    }
    m_listDevices[static_cast<int>(index)].struDevInfo = *info;
    return 0;
}

bool CImportDevTree::SetChansToDevice(unsigned int index, QList<tagCamraInfo>& cameras) {
    if (index >= static_cast<unsigned int>(m_listDevices.size())) {
        return false;
    }
    m_listDevices[static_cast<int>(index)].listCamras = cameras;
    return true;
}

// ---- the refresh pass ----

void CImportDevTree::LoadPicture() {
    if (m_pPicGroup == nullptr || m_pDeviceModel == nullptr) {
        return;
    }
    bool unfinished = false;
    // Groups finished in one pass are shown by one page build.
    m_pPicGroup->HoldPaging(true);
    for (auto it = m_mapPending.begin(); it != m_mapPending.end();) {
        const unsigned int group = it.key();
        const int row = RowOfGroup(group);
        if (row < 0) {
            it = m_mapPending.erase(it);
            continue;
        }
        const QList<tagChannelSnapshot>& pending = it.value();

        // Thumbnails on show that still wait for their picture.
        CPicLabelList* list = nullptr;
        if (m_pPicGroup->GetPicListbyLsh(group, &list) && list != nullptr) {
            QList<CPicLabel*> labels;
            list->GetPicLabels(&labels);
            const int before = m_pPicGroup->GetPicCountBefore(group);
            for (int i = 0; i < labels.size(); ++i) {
                CPicLabel* label = labels.at(i);
                if (!label->GetPicPath().isEmpty()) {
                    continue;
                }
                const int camera = before + i;
                QString path;
                if (camera >= pending.size() || !StoredPicturePath(pending.at(camera).hChannel, &path)) {
                    continue;
                }
                if (FileExists(path)) {
                    label->SetAnimationState(0);
                    label->PutPicture(label->GetPicLsh(), path);
                } else if (LoaderRunning()) {
                    ++m_iBusyFrame;
                    label->SetAnimationState(m_iBusyFrame);
                } else {
                    label->SetAnimationState(0);
                    label->PutPicture(label->GetPicLsh(), DefaultPicturePath());
                }
            }
        }

        // The whole group, once every camera has its final picture.
        if (unfinished || !m_pDeviceModel->index(row, 0).isValid()) {
            ++it;
            continue;
        }
        tagDevInfo info;
        QList<tagCamraInfo> cameras;
        if (!ReadRow(row, &info, &cameras, true)) {
            ++it;
            continue;
        }
        QList<QString> paths;
        for (const tagCamraInfo& camera : cameras) {
            QString path;
            StoredPicturePath(camera.hChannel, &path);
            if (FileExists(path)) {
                paths.append(path);
            } else if (LoaderRunning()) {
                unfinished = true;
                break;
            } else {
                paths.append(DefaultPicturePath());
            }
        }
        if (unfinished) {
            ++it;
            continue;
        }
        m_pPicGroup->ModifyPicGroup(group, qKelo7310::ConvertToUnicode(info.szName, false), paths);
        it = m_mapPending.erase(it);
    }
    m_pPicGroup->HoldPaging(false);
    if (!unfinished) {
        m_pRefreshTimer->Stop();
        m_iBusyFrame = 0;
    }
}

// ---- buttons, selection, preview ----

void CImportDevTree::OnTitleBtnClicked(int iRole, uint uLsh) {
    const int row = RowOfGroup(uLsh);
    if (row < 0 || m_pDeviceModel == nullptr || !m_pDeviceModel->index(row, 0).isValid()) {
        return;
    }
    tagDevInfo info;
    if (!ReadRow(row, &info, nullptr, false) || info.hDevice.Empty()) {
        return;
    }
    unsigned int key = 0;
    try {
        key = info.hDevice->GetLSH();
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    switch (iRole) {
        case BtnModify:
            emit SignalDeviceTreeModify(key);
            break;
        case BtnRemove:
            emit SignalDeviceTreeRemove(key);
            break;
        case BtnRefresh:
            emit SignalDeviceTreeFresh(key);
            break;
        case BtnImport:
            emit SignalDeviceTreeImport(key);
            break;
        case BtnConfig:
            emit SignalDeviceTreeConfig(key);
            break;
        default:
            break;
    }
}

void CImportDevTree::UpdateStatus() {
    if (m_pPicGroup == nullptr) {
        return;
    }
    for (int i = 0; i < m_listDevices.size(); ++i) {
        const CHandle<CDevice>& device = m_listDevices.at(i).struDevInfo.hDevice;
        const unsigned int group = m_listGroupLsh.value(i, 0);
        // Group 0 would address every group's button.
        if (device.Empty() || group == 0) {
            continue;
        }
        try {
            m_pPicGroup->UpdateTitleBtn(
                BtnConfig, MayDo(Kelo7310::tagPermissionData::DeviceParameterConfiguration, device->GetLSH()), group);
        } catch (const Kelo7310::CHandleException&) {
            continue;
        }
    }
    const unsigned int none = Kelo7310::CUser::s_uNoneParam;
    m_pPicGroup->UpdateTitleBtn(BtnImport, MayDo(Kelo7310::tagPermissionData::GroupManagement, none), 0);
    const bool manage = MayDo(Kelo7310::tagPermissionData::DeviceManagement, none);
    m_pPicGroup->UpdateTitleBtn(BtnModify, manage, 0);
    m_pPicGroup->UpdateTitleBtn(BtnRemove, manage, 0);
    UpdateCurrentPage();
}

bool CImportDevTree::GetSelPicHChannel(QList<CHandle<CChannel>>* channels) {
    if (channels == nullptr || m_pPicGroup == nullptr) {
        return false;
    }
    QMap<unsigned int, QList<unsigned int>> selected;
    if (!m_pPicGroup->GetSelectedPics(&selected)) {
        return false;
    }
    for (auto it = selected.cbegin(); it != selected.cend(); ++it) {
        const int row = RowOfGroup(it.key());
        if (row < 0 || m_pDeviceModel == nullptr || !m_pDeviceModel->index(row, 0).isValid()) {
            continue;
        }
        tagDevInfo info;
        QList<tagCamraInfo> cameras;
        if (!ReadRow(row, &info, &cameras, false)) {
            continue;
        }
        for (unsigned int picture : it.value()) {
            if (picture >= 1 && picture <= static_cast<unsigned int>(cameras.size())) {
                channels->append(cameras.at(static_cast<int>(picture) - 1).hChannel);
            }
        }
    }
    return true;
}

void CImportDevTree::OnLabelDbClicked(uint /*uPicLsh*/) {
    QList<CHandle<CChannel>> channels;
    if (!GetSelPicHChannel(&channels) || channels.isEmpty()) {
        return;
    }
    if (m_pPreviewDlg == nullptr) {
        m_pPreviewDlg = new CPreviewPlayDlg(this);
    }
    CHandle<CChannel> channel = channels.first();
    // The dialog checks the preview right itself and reports a refusal.
    if (m_pPreviewDlg->StartPreview(channel)) {
        CModalSeam::ExecDialog(*m_pPreviewDlg);
    }
}

bool CImportDevTree::ShowDeviceAllOrOnlyOne(int index) {
    if (index >= m_listDevices.size() || m_pPicGroup == nullptr) {
        return false;
    }
    if (index < 0) {
        m_pPicGroup->ShowCurGroup(0);
        m_iShownDevice = -1;
        return true;
    }
    const unsigned int group = m_listGroupLsh.value(index, 0);
    if (group == 0) {
        return false;
    }
    if (index != m_iShownDevice) {
        m_pPicGroup->ShowCurGroup(group);
        m_iShownDevice = index;
    }
    return true;
}

void CImportDevTree::OnShowDevInfo(uint uLsh, QPoint /*ptTitlePos*/, bool bShow) {
    const int row = RowOfGroup(uLsh);
    if (row < 0) {
        return;
    }
    CHandle<CDevice> device;
    if (m_pDeviceModel != nullptr && m_pDeviceModel->index(row, 0).isValid()) {
        tagDevInfo info;
        if (!ReadRow(row, &info, nullptr, false)) {
            return;
        }
        device = info.hDevice;
    }
    if (bShow && m_pDevInfoWidget->isHidden()) {
        m_pDevInfoWidget->UpdateDevInfo(uLsh, device);
        emit SignalUpdateExinfoBtnTips(uLsh, m_pDevInfoWidget->GetInfoText());
    }
}

// ---- page ----

void CImportDevTree::StopAll() {
    if (m_pLoadThread != nullptr && m_pLoadThread->IsRunning()) {
        m_pLoadThread->stop();
    }
    if (m_pLoadThread != nullptr) {
        m_pLoadThread->wait();
    }
    m_pDevInfoWidget->StopUpdate();
}

void CImportDevTree::SetPicListFolded(bool folded) {
    if (m_pPicGroup == nullptr) {
        return;
    }
    if (folded) {
        m_pPicGroup->FoldAllPicList();
    } else {
        m_pPicGroup->ExpandAllPicList();
    }
}

void CImportDevTree::UpdateCurrentPage() {
    if (m_pPicGroup != nullptr) {
        m_pPicGroup->ShowGroupPage(m_pPicGroup->GetPageNO());
    }
}

int CImportDevTree::GetPageCtrlHeiht() const { return m_pPicGroup == nullptr ? 0 : m_pPicGroup->GetPageCtrlHeiht(); }
