/*
 * Lists the cameras of one group that a server's IP channel record does not hold yet, and puts the
 * ticked ones into that record. Choosing a group rebuilds the table through ShowChannel and
 * AddCamerasToTable; each row carries its camera's position in the group, and Confirm uses that
 * position to fetch the camera again. The record is both the filter for the table and the target
 * of the placing, so it must be filled in before ShowChannel is called. m_iCurGroupRow ties the
 * table to its group and must not change without a rebuild.
 */
#include "ServerManage/CNVRChannel.h"

#include <QComboBox>
#include <QModelIndex>

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "ResourceModel/CModelManager.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/SMSMgr/CSMS.h"
#include "InfoMgr/SMSMgr/CSMSMgr.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/Table/CTableView.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/GroupComboModel.h"
#include "ResourceModel/ResourceItemType.h"

// What the form's generated header includes.
#include <QApplication>
#include <QLabel>
#include <QVariant>
#include <QWidget>

#include "Public/ComboBox/CComboBox.h"
#include "ui_NVRChannel.h"

using Kelo7310::CHandle;

namespace {

constexpr int kNvrChannelWidth = 400;
constexpr int kNvrChannelHeight = 430;
// Holds the camera's child index in the group model, which differs from the table row once a child
// has been left out.
constexpr int kNvrChannelChildRole = Qt::UserRole;
constexpr int kNvrChannelCheckable = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;

// Null when the model is absent or of another class; ShowChannel and SlotSettings test for that.
CGroupModel* NvrChannelGroups() {
    return qobject_cast<CGroupModel*>(
        Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kGroupModel));
}

}  // namespace

CNVRChannel::CNVRChannel(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(std::make_unique<KeloUiForMac::Ui_NVRChannel>()) {
    setFixedSize(kNvrChannelWidth, kNvrChannelHeight);
    SetShowCloseBtn(true);
    m_ui->setupUi(GetSetUpUiWidget());
    // Confirm places the cameras first; it accepts only when that passed.
    SetOKBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CNVRChannel::SlotSettings);

    m_groups = new GroupComboModel(false);
    // A combo box does not take ownership of a model given to setModel, so the dialog owns it as
    // parent.
    m_groups->setParent(this);
    m_groups->LoadGroupModel(NvrChannelGroups());
    m_ui->m_pcombGroup->setModel(m_groups);
    // Connected after setModel, so the first selection does not build the table while the record
    // is still empty. The opener's call to ShowChannel does that.
    connect(m_ui->m_pcombGroup, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNVRChannel::GroupComboSelected);

    m_ui->m_ptableWidgetStream->SetHeaderLabels({tr("All")});
    m_ui->m_ptableWidgetStream->SetHeaderCheckState(0, false);
}

CNVRChannel::~CNVRChannel() = default;

// A handle that expires halfway through raises CHandleException, which counts as a plain false
// here. The outputs have a meaning only when the result is true.
bool CNVRChannel::SourceOfCamera(const CHandle<Kelo7310::CStream>& camera, CNVRIpChannels::SCameraSource* source,
                                 bool* zeroChannel) {
    try {
        if (camera.Empty()) {
            return false;
        }
        const CHandle<Kelo7310::CChannel> channel = camera->GetChannelHandle();
        if (channel.Empty()) {
            return false;
        }
        *zeroChannel = channel->GetChannelType() == Kelo7310::CChannel::Zero;
        *source = CNVRIpChannels::SourceOf(channel->GetHostDeviceData(), channel->GetChannelNo());
        return true;
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

// Tests no handle and catches nothing, unlike SourceOfCamera: the caller passes a camera that is
// not empty and handles CHandleException.
CNVRIpChannels::SPlacement CNVRChannel::PlacementOf(const CHandle<Kelo7310::CStream>& camera) {
    CNVRIpChannels::SPlacement placement;
    const CHandle<Kelo7310::CChannel> channel = camera->GetChannelHandle();
    placement.device = channel->GetHostDeviceData();
    placement.channelNo = channel->GetChannelNo();
    const Kelo7310::tagStreamData data = camera->GetStreamData();
    placement.streamType = data.StreamType;
    placement.protocol = data.Protocol;
    // -1 stands for no media server. A server that is named but not found keeps viaMediaServer
    // true with mediaServerFound false, so PlaceCamera can tell that from a direct stream.
    placement.viaMediaServer = data.SMSLSH != -1;
    if (placement.viaMediaServer) {
        const CHandle<Kelo7310::CSMS> server =
            Kelo7310::CSingleton<Kelo7310::CSMSMgr>::Instance()->FindSMS(static_cast<unsigned int>(data.SMSLSH));
        placement.mediaServerFound = !server.Empty();
        if (placement.mediaServerFound) {
            const Kelo7310::tagSMSData sms = server->GetSMSData();
            placement.mediaServerAddress = sms.Address;
            placement.mediaServerPort = sms.Port;
            placement.mediaServerProtocol = sms.Protocol;
        }
    }
    return placement;
}

void CNVRChannel::GroupComboSelected(int) { ShowChannel(); }

void CNVRChannel::ShowChannel() {
    // The combo box row is used directly as the group model's row, so both models must list the
    // groups in the same order.
    m_iCurGroupRow = m_ui->m_pcombGroup->currentIndex();
    CGroupModel* groups = NvrChannelGroups();
    if (groups == nullptr) {
        return;
    }
    QModelIndex group = groups->index(m_iCurGroupRow, 0);
    AddCamerasToTable(groups, group);
}

void CNVRChannel::AddCamerasToTable(QAbstractItemModel* model, QModelIndex& group) {
    // Returns before the table is cleared, so an invalid group leaves the former rows in place.
    if (model == nullptr || !group.isValid()) {
        return;
    }
    CTableView* table = m_ui->m_ptableWidgetStream;
    table->Clear();
    auto* groups = qobject_cast<CGroupModel*>(model);
    const int firstSlot = CNVRIpChannels::FirstSlot(m_struIPParaCfgV40);
    for (int child = 0; child < model->rowCount(group); ++child) {
        const QModelIndex item = model->index(child, 0, group);
        if (!item.isValid()) {
            break;
        }
        if (item.data(qKelo7310::kItemTypeRole).toInt() != qKelo7310::ItemStream) {
            continue;
        }
        if (groups != nullptr) {
            CNVRIpChannels::SCameraSource source;
            bool zero = false;
            // SourceOfCamera has to come first, since it fills the source and the zero flag that
            // the next two tests read. A camera is left out when its source is unknown, when it is
            // a zero channel or when a slot already records it.
            if (!SourceOfCamera(groups->GetStream(m_iCurGroupRow, child), &source, &zero) || zero ||
                CNVRIpChannels::FindMatch(m_struIPParaCfgV40, source, CNVRIpChannels::TableRule, firstSlot) >= 0) {
                continue;
            }
        }
        const int row = table->AddBottomLevelItem();
        if (row < 0) {
            break;
        }
        table->SetText(row, 0, item.data(Qt::DisplayRole).toString());
        table->SetFlags(row, 0, kNvrChannelCheckable);
        table->SetCheckState(row, 0, false);
        // If child 0 is already recorded and child 1 is not, table row 0 stores 1. Using the row
        // number instead would place the wrong camera.
        table->SetUserDefineData(row, 0, child, kNvrChannelChildRole);
    }
}

QList<unsigned int> CNVRChannel::GetSelectedCameraRows() const {
    QList<unsigned int> rows;
    const CTableView* table = m_ui->m_ptableWidgetStream;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        // The check state reads as a number: unchecked is 0 and so false, checked is 2 and so
        // true.
        if (table->GetUserDefineData(row, 0, Qt::CheckStateRole).toBool()) {
            rows.append(table->GetUserDefineData(row, 0, kNvrChannelChildRole).toUInt());
        }
    }
    return rows;
}

// Ticks every listed row and never clears one.
void CNVRChannel::OnBtnSelectAllClick() {
    CTableView* table = m_ui->m_ptableWidgetStream;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        table->SetCheckState(row, 0, true);
    }
}

void CNVRChannel::SlotSettings() {
    const QList<unsigned int> rows = GetSelectedCameraRows();
    // Tested for the whole selection before the first camera is placed: with 3 slots free and 4
    // cameras ticked, none is placed, the record stays unchanged and the dialog stays open.
    if (rows.size() > CNVRIpChannels::kSlots - m_iUsedNum) {
        if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
            notices->ShowInformationAtScreenRightBottom(tr("Digital Channels number already achieved maximum."), this,
                                                        false);
        }
        return;
    }
    if (CGroupModel* groups = NvrChannelGroups()) {
        for (unsigned int child : rows) {
            // Caught per camera, so one expired handle does not stop the cameras after it.
            try {
                const CHandle<Kelo7310::CStream> camera = groups->GetStream(m_iCurGroupRow, static_cast<int>(child));
                if (camera.Empty()) {
                    continue;
                }
                int slot = -1;
                // Each call works on the record as the previous one left it, so cameras ticked
                // together do not compete for a slot. A camera that is refused is left out without
                // a message.
                if (CNVRIpChannels::PlaceCamera(m_struIPParaCfgV40, PlacementOf(camera), &slot) ==
                    CNVRIpChannels::Placed) {
                    m_newSlots.push_back(slot);
                }
            } catch (const Kelo7310::CHandleException&) {
                // A camera removed meanwhile is skipped like one that cannot be placed.
            }
        }
    }
    // Also reached when nothing was ticked or placed, so m_newSlots may be empty after Accepted.
    accept();
}
