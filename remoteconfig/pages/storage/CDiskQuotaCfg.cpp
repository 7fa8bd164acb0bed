#include "storage/CDiskQuotaCfg.h"

#include <cstring>
#include <memory>

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>

#include "CDevConfigUnify.h"
#include "Public/Validator/CIntSpinBox.h"
#include "Public/Validator/CIntValidator.h"
#include "YKConfigPageHelper.h"
#include "FishEyeAbility.h"
#include "request/CCapabilityApp.h"
#include "storage/CHardDiskBaseInfo.h"
#include "storage/StorageRecords.h"
#include "ui_DiskQuotaCfg.h"

namespace YKConfig {

namespace {

using QuotaRules = CDiskQuotaCfgRules;

constexpr uint8_t kQuotaPageMode = 1;

}  // namespace

CDiskQuotaCfg::CDiskQuotaCfg(QWidget* parent)
    : CContextPage(parent, true, true, false, false, true), m_ui(std::make_unique<Ui_CDiskQuotaCfgClass>()) {
    std::memset(&m_struIPParaCfgV40, 0, sizeof(m_struIPParaCfgV40));
    std::memset(m_working.data(), 0, sizeof(m_working));
    std::memset(m_device.data(), 0, sizeof(m_device));
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetConfirmBtnText(tr("Apply"));
    RemoveMargin();
    for (CIntSpinBox* box : {m_ui->editPercentRecord, m_ui->editPercentPicture}) {
        box->setLocale(QLocale::system());
        box->setRange(0, 100);
        box->setToolTip(tr("Range: %1 - %2").arg(0).arg(100));
    }
    m_ui->m_pRecordQuotaEdit->setValidator(new CIntValidator(0, QuotaRules::kMaxGB, m_ui->m_pRecordQuotaEdit));
    m_ui->m_pSnapshotQuotaEdit->setValidator(new CIntValidator(0, QuotaRules::kMaxGB, m_ui->m_pSnapshotQuotaEdit));
    RouteConfirmToSave(this, &CDiskQuotaCfg::OnSaveQuotaCfg);
    // Both ways out of a camera's entry refuse a number past its range
    // first, so it may stand as typed.
    LetNumbersStand(this);
}

CDiskQuotaCfg::~CDiskQuotaCfg() = default;

bool CDiskQuotaCfg::QuotaRatio() const {
    return m_pDevConfigUnify != nullptr && m_pDevConfigUnify->GetBasicAbility().m_software.QuotaRatio;
}

int CDiskQuotaCfg::NotSupportDiskQuota() const {
    return m_pDevConfigUnify != nullptr ? m_pDevConfigUnify->GetBasicAbility().m_software.NotSupportDiskQuota : 0;
}

int CDiskQuotaCfg::ShowWnd(int refresh) {
    if (m_pDevConfigUnify == nullptr) {
        return 0;
    }
    SQuotaTable quotas;
    std::memset(quotas.data(), 0, sizeof(quotas));
    NET_DVR_DEVICECFG_V40 device;
    std::memset(&device, 0, sizeof(device));
    ReadRecord<SoftHardwareConfig>(m_pDevConfigUnify, device);
    const uint8_t analogCount = device.byChanNum;

    // Held apart from the stack: the record is some fifty kilobytes.
    auto ipSlot = std::make_unique<CRecordSlot<IPParamConfig>>(m_pDevConfigUnify, -1);
    const SSlotReadResult ipRead = ipSlot->Read(refresh != 0);
    // A device without IP channels answers that it lacks the record.
    if (ipRead.state == ESlotRead::Failed) {
        Context().ShowLastErrorOf(this, tr("channel information"), true);
        return 0;
    }
    const bool hasIp = ipRead.ok();
    const NET_DVR_IPPARACFG_V40* ip = hasIp ? &ipSlot->Get() : nullptr;
    for (int channel : QuotaRules::QuotaChannels(analogCount, ip)) {
        if (!ReadRecord<DiskQuotaConfig>(m_pDevConfigUnify, quotas[channel - 1], refresh != 0, channel)) {
            Context().ShowLastErrorOf(this, tr("quota"), true);
            return 0;
        }
    }
    SetQuotaInfo(quotas, ip, analogCount);
    ApplyCapabilities();
    return 1;
}

void CDiskQuotaCfg::SetQuotaInfo(const SQuotaTable& quotas, const NET_DVR_IPPARACFG_V40* ip, uint8_t analogCount) {
    m_working = quotas;
    m_device = quotas;
    m_bHasIpParameters = ip != nullptr;
    if (ip != nullptr) {
        m_struIPParaCfgV40 = *ip;
    } else {
        std::memset(&m_struIPParaCfgV40, 0, sizeof(m_struIPParaCfgV40));
    }
    m_byAnalogChanNum = analogCount;
    disconnect(m_ui->m_pChannelCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CDiskQuotaCfg::OnChannelCmbChanged);
    InitControl();
    connect(m_ui->m_pChannelCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDiskQuotaCfg::OnChannelCmbChanged);
}

void CDiskQuotaCfg::ApplyCapabilities() {
    const QuotaRules::EView view = QuotaRules::View(NotSupportDiskQuota(), QuotaRatio());
    // Enabling stays with the disk page, which knows whether disks exist.
    if (view == QuotaRules::EView::Disabled) {
        setEnabled(false);
        return;
    }
    // In ratio mode the GB rows stay hidden whatever the picture rule says.
    const bool picture = view == QuotaRules::EView::WithPicture && !QuotaRatio();
    m_ui->m_pLabelPicture->setVisible(picture);
    m_ui->m_pSnapshotQuotaEdit->setVisible(picture);
    m_ui->m_pLabelPictureUnit->setVisible(picture);
}

void CDiskQuotaCfg::InitControl() {
    m_ui->m_pChannelCmb->clear();
    for (const QuotaRules::SChannelItem& item : QuotaRules::ChannelItems(m_byAnalogChanNum, IpParameters())) {
        m_ui->m_pChannelCmb->addItem(item.text, item.index);
    }
    const float total = GetTotalSpace();
    m_ui->m_pTotalLabel->setText(QuotaRules::TotalText(total));
    m_iTotalSpace = QuotaRules::TotalLimit(total);
    m_iCurrentChannel = m_ui->m_pChannelCmb->count() > 0 ? m_ui->m_pChannelCmb->currentData().toInt() : -1;
    const bool ratio = QuotaRatio();
    for (QWidget* w : std::initializer_list<QWidget*>{m_ui->labelQuatoRatioForRecord, m_ui->editPercentRecord,
                                                      m_ui->labelPercentRecord, m_ui->labelQuotaRatioForPicture,
                                                      m_ui->editPercentPicture, m_ui->labelPercentPicture}) {
        w->setVisible(ratio);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{m_ui->m_pLabelRecord, m_ui->m_pRecordQuotaEdit,
                                                      m_ui->m_pLabelRecordUnit, m_ui->m_pLabelPicture,
                                                      m_ui->m_pSnapshotQuotaEdit, m_ui->m_pLabelPictureUnit}) {
        w->setVisible(!ratio);
    }
    if (ratio) {
        m_ui->editPercentPicture->setValue(m_working[0].byPicQuotaRatio);
        m_ui->editPercentRecord->setValue(m_working[0].byRecordQuotaRatio);
    } else if (QuotaRules::HasEntry(m_iCurrentChannel)) {
        ShowQuotaInfo(m_working[m_iCurrentChannel]);
    }
}

float CDiskQuotaCfg::GetTotalSpace() const { return m_pDiskInfo != nullptr ? m_pDiskInfo->GetSpace() : -1.0f; }

void CDiskQuotaCfg::ShowQuotaInfo(const NET_DVR_DISK_QUOTA_CFG& quota) {
    int64_t record = 0;
    int64_t picture = 0;
    GetOneChannelQuotaSize(quota, record, picture);
    m_ui->m_pSnapshotQuotaEdit->setText(QString::number(picture));
    m_ui->m_pRecordQuotaEdit->setText(QString::number(record));
    // The camera's own quotas: a leave or a save takes them as they are.
    MarkFieldsShown(this);
}

void CDiskQuotaCfg::GetOneChannelQuotaSize(const NET_DVR_DISK_QUOTA_CFG& quota, int64_t& recordGB, int64_t& pictureGB) {
    recordGB = QuotaRules::WholeGB(QuotaRules::RecordMB(quota));
    pictureGB = QuotaRules::WholeGB(QuotaRules::PictureMB(quota));
}

void CDiskQuotaCfg::ShowChannelQuotaInfo(int index) {
    if (!QuotaRules::HasEntry(index)) {
        return;
    }
    if (QuotaRatio()) {
        m_ui->editPercentPicture->setValue(m_working[index].byPicQuotaRatio);
        m_ui->editPercentRecord->setValue(m_working[index].byRecordQuotaRatio);
    } else {
        ShowQuotaInfo(m_working[index]);
    }
}

int CDiskQuotaCfg::GetChannelIndex(int row) const { return m_ui->m_pChannelCmb->itemData(row).toInt(); }

int CDiskQuotaCfg::GetComboIndex(int index) const {
    const int row = m_ui->m_pChannelCmb->findData(index);
    return row < 0 ? 0 : row;
}

void CDiskQuotaCfg::SavePreChannelQuotaInfo() {
    if (!QuotaRules::HasEntry(m_iCurrentChannel)) {
        return;
    }
    NET_DVR_DISK_QUOTA_CFG& entry = m_working[m_iCurrentChannel];
    if (QuotaRatio()) {
        QuotaRules::StoreRatio(entry, m_ui->editPercentRecord->value(), m_ui->editPercentPicture->value());
    } else {
        QuotaRules::StoreGB(entry, m_ui->m_pRecordQuotaEdit->text(), m_ui->m_pSnapshotQuotaEdit->text());
    }
}

// Each camera shows its own ratios too: the boxes would otherwise carry
// one camera's percentages into every camera the operator passes.
void CDiskQuotaCfg::OnChannelCmbChanged(int iIndex) {
    if (iIndex < 0) {
        return;
    }
    const int index = GetChannelIndex(iIndex);
    if (index == m_iCurrentChannel) {
        return;
    }
    // Leaving the camera stores its fields into its entry: a number past
    // the range would be kept cut there, so the operator stays on it.
    if (RefuseNumberOutOfRange(this)) {
        const QSignalBlocker blocker(m_ui->m_pChannelCmb);
        m_ui->m_pChannelCmb->setCurrentIndex(GetComboIndex(m_iCurrentChannel));
        return;
    }
    SavePreChannelQuotaInfo();
    ShowChannelQuotaInfo(index);
    m_iCurrentChannel = index;
}

bool CDiskQuotaCfg::CheckParam() const {
    std::vector<int> listed;
    for (int row = 0; row < m_ui->m_pChannelCmb->count(); ++row) {
        listed.push_back(GetChannelIndex(row));
    }
    bool fisheye = false;
    if (m_pDevConfigUnify != nullptr) {
        FishEyeAbility ability;
        unsigned int error = 0;
        fisheye = CCapabilityApp::GetFishEyeAbility(ability, error, m_pDevConfigUnify->GetUserID(), 1, "") &&
                  ability.m_bCapable;
    }
    return QuotaRules::Fits(listed, fisheye, m_working, m_iTotalSpace);
}

void CDiskQuotaCfg::OnSaveQuotaCfg() {
    if (m_pDevConfigUnify == nullptr || !isEnabled()) {
        return;
    }
    if (RefuseNumberOutOfRange(this)) {
        return;
    }
    SavePreChannelQuotaInfo();
    if (!CheckParam()) {
        Context().Inform(this, tr("Max record & image capacity of all channels exceeds the total HDD capacity."));
        return;
    }
    // A device record that could not be read is not written back: its zeroes
    // would wipe the device's name, serial and counts.
    NET_DVR_DEVICECFG_V40 device;
    std::memset(&device, 0, sizeof(device));
    if (!ReadRecord<SoftHardwareConfig>(m_pDevConfigUnify, device)) {
        Context().ShowLastErrorOf(this, tr("device parameters"), true);
        return;
    }
    bool failed = false;
    for (int channel : QuotaRules::QuotaChannels(device.byChanNum, IpParameters())) {
        const int index = channel - 1;
        if (!QuotaRules::Differs(m_working[index], m_device[index])) {
            continue;
        }
        if (SendRecord<DiskQuotaConfig>(m_pDevConfigUnify, m_working[index], false, channel).ok()) {
            m_device[index] = m_working[index];
        } else {
            failed = true;
        }
    }
    if (failed) {
        Context().ShowLastErrorOf(this, tr("quota"), false);
        return;
    }
    if (device.byStorageMode == kQuotaPageMode) {
        return;
    }
    device.byStorageMode = kQuotaPageMode;
    if (!SendRecord<SoftHardwareConfig>(m_pDevConfigUnify, device, false).ok()) {
        Context().ShowLastErrorOf(this, tr("device parameters"), false);
        return;
    }
    Context().AskReboot(this, QString());
}

void CDiskQuotaCfg::keyPressEvent(QKeyEvent* event) {
    if (IsSaveKey(event)) {
        OnSaveQuotaCfg();
        event->accept();
        return;
    }
    CBaseDlgWithBusiness::keyPressEvent(event);
}

}  // namespace YKConfig
