#include "system/CDeviceGeneralPage.h"

#include <cstring>
#include <utility>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QStringList>

#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "DeviceTypePredicates.h"
#include "FormPageTakeOver.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "YKConfigPageHelper.h"
#include "YKRemOutputDebug.h"
#include "ui_DeviceWndConfig.h"

namespace YKConfig {

CDeviceGeneralPage::SWidgets CDeviceGeneralPage::WidgetsOf(const Ui_DeviceWndConfig& ui) {
    SWidgets general;
    general.page = ui.m_pPageGeneral;
    general.name = ui.m_plineEdit_DeviceName;
    general.number = ui.m_plineEdit_DeviceNumber;
    general.recordReplace = ui.m_pcomboBox_RecordReplace;
    general.mainScaleCaption = ui.m_pMainScaleLable;
    general.mainScale = ui.m_pcomboBox_MainScale;
    general.spotScaleCaption = ui.m_pSpotScaleLable;
    general.spotScale = ui.m_pcomboBox_SubScale;
    general.synchronousIpc = ui.m_pcheckBox_SynchronousIPC;
    general.clipCaption = ui.m_plabelRecordPack;
    general.clipMinutes = ui.m_plineEditRecordPack;
    general.clipUnit = ui.m_plabelRecordPackBit;
    general.apply = ui.m_pBtnApplyStatus;
    return general;
}

// The slots are read in the order the device has always been asked: its
// parameters, the synchronisation, the scaling, the clip length.
CDeviceGeneralPage::CDeviceGeneralPage(const SWidgets& widgets, SHost host)
    : CRecordPage(nullptr, false, false, false, false, true),
      m_widgets(widgets),
      m_host(std::move(host)),
      m_device(AddSlot<SoftHardwareConfig>()),
      m_sync(AddSlot<SynchronousIPCConfig>(-1, [this] { return SynchronousOffered(); })),
      m_scale(AddSlot<ScaleConfig>(-1, [this] { return ScaleOffered(); })),
      m_pack(AddSlot<RecordPackConfig>(-1, [this] { return PackRecordOffered(); })) {
    TakeFormPage(*this, m_widgets.page);
    m_widgets.name->setValidator(
        new CRegExpValidator(static_cast<int>(sizeof(NET_DVR_DEVICECFG_V40::sDVRName)), m_widgets.name));
    m_widgets.number->setValidator(
        new CIntValidator(GeneralPageRules::kMinDeviceNumber, GeneralPageRules::kMaxDeviceNumber, m_widgets.number));
    m_widgets.number->setToolTip(tr("Device No. ranges from 1 to 255."));
    m_widgets.clipMinutes->setValidator(
        new CIntValidator(GeneralPageRules::kMinClipMinutes, GeneralPageRules::kMaxClipMinutes, m_widgets.clipMinutes));
    m_widgets.clipMinutes->setToolTip(tr("Ranges from 1 to 300."));
    ExplainRefusedKeys(m_widgets.number);
    ExplainRefusedKeys(m_widgets.clipMinutes);
    m_widgets.recordReplace->addItem(tr("No"), 0);
    m_widgets.recordReplace->addItem(tr("Yes"), 1);
    for (CComboBox* box : {m_widgets.mainScale, m_widgets.spotScale}) {
        box->addItem(tr("Disable"), 0);
        box->addItem(tr("Enable"), 1);
    }
    connect(m_widgets.apply, &QPushButton::clicked, this, &CDeviceGeneralPage::Apply);
}

bool CDeviceGeneralPage::SynchronousOffered() const {
    return m_host.deviceType && IsSupportSynchronous(m_host.deviceType());
}

bool CDeviceGeneralPage::PackRecordOffered() const {
    const CDevConfigUnify* hub = Context().Hub();
    return hub != nullptr && hub->GetRecordAbiliy().packRecord;
}

GeneralPageRules::SRecords CDeviceGeneralPage::Records() const {
    GeneralPageRules::SRecords records;
    records.scaleOffered = ScaleOffered();
    records.synchronousOffered = SynchronousOffered();
    records.packOffered = PackRecordOffered();
    records.deviceRead = m_device.WasRead();
    records.scaleRead = records.scaleOffered && m_scale.WasRead();
    records.synchronousRead = records.synchronousOffered && m_sync.WasRead();
    records.packRead = records.packOffered && m_pack.WasRead();
    return records;
}

// A page read in part, or not at all, shows the zero records of what it
// could not read; the rows follow what the device offers.
bool CDeviceGeneralPage::ShowWnd() {
    const bool read = CRecordPage::ShowWnd();
    if (!AnySlotRead()) {
        ShowForm();
    }
    if (ScaleOffered()) {
        for (QWidget* row :
             {static_cast<QWidget*>(m_widgets.mainScaleCaption), static_cast<QWidget*>(m_widgets.mainScale),
              static_cast<QWidget*>(m_widgets.spotScaleCaption), static_cast<QWidget*>(m_widgets.spotScale)}) {
            row->setVisible(m_scale.WasRead());
        }
    }
    const bool pack = PackRecordOffered();
    m_widgets.clipCaption->setVisible(pack);
    m_widgets.clipMinutes->setVisible(pack);
    m_widgets.clipUnit->setVisible(pack);
    ApplyAccess();
    return read;
}

ZUL_BOOL CDeviceGeneralPage::Read() {
    ShowWnd();
    return m_device.WasRead() && !ScaleLost() ? TRUE : FALSE;
}

void CDeviceGeneralPage::ShowForm() {
    ShowDevice(m_device.Get());
    ShowSynchronous(m_sync.Get(), SynchronousOffered() ? 1 : 0);
    if (ScaleOffered() && m_scale.WasRead()) {
        ShowScale(m_scale.Get());
    }
    if (PackRecordOffered()) {
        ShowPackRecord(m_pack.Get());
    }
}

void CDeviceGeneralPage::ShowDevice(const NET_DVR_DEVICECFG_V40& cfg) {
    GeneralPageRules::SForm form;
    GeneralPageRules::ShowDevice(cfg, form);
    m_widgets.name->setText(form.name);
    m_widgets.number->setText(form.number);
    m_widgets.recordReplace->setCurrentIndex(m_widgets.recordReplace->findData(form.recordReplace));
}

void CDeviceGeneralPage::ShowScale(const NET_DVR_SCALECFG& cfg) {
    GeneralPageRules::SForm form;
    GeneralPageRules::ShowScale(cfg, form);
    m_widgets.mainScale->setCurrentIndex(m_widgets.mainScale->findData(form.mainScale));
    m_widgets.spotScale->setCurrentIndex(m_widgets.spotScale->findData(form.spotScale));
}

void CDeviceGeneralPage::ShowSynchronous(const NET_DVR_SYNCHRONOUS_IPC& cfg, int visible) {
    m_widgets.synchronousIpc->setVisible(visible != 0);
    if (visible != 0) {
        m_widgets.synchronousIpc->setChecked(GeneralPageRules::SynchronousOn(cfg));
    }
}

void CDeviceGeneralPage::ShowPackRecord(const NET_DVR_RECORD_PACK& cfg) {
    m_widgets.clipMinutes->setText(GeneralPageRules::ClipText(cfg));
}

void CDeviceGeneralPage::ApplyAccess() {
    const GeneralPageRules::SRecords read = Records();
    const bool device = read.deviceRead;
    const int type = m_host.deviceType ? m_host.deviceType() : 0;
    m_widgets.name->setEnabled(device && type != 203);
    m_widgets.number->setEnabled(device && type != 200 && type != 203);
    m_widgets.recordReplace->setEnabled(device);
    m_widgets.mainScale->setEnabled(read.scaleRead);
    m_widgets.spotScale->setEnabled(read.scaleRead);
    m_widgets.synchronousIpc->setEnabled(read.synchronousRead);
    m_widgets.clipMinutes->setEnabled(read.packRead);
    m_widgets.apply->setEnabled(!GeneralPageRules::Writable(read).empty());
}

SPageRefusal CDeviceGeneralPage::FormFromWidgets() {
    const int login = m_host.loginId ? m_host.loginId() : -1;
    if (login < 0) {
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "m_iUserID[%d] < 0", login);
        SPageRefusal quiet;
        quiet.field = m_widgets.apply;
        quiet.shown = true;
        return quiet;
    }
    const GeneralPageRules::SRecords records = Records();
    // A field whose record was never read holds nothing to check.
    if (records.deviceRead) {
        int number = 0;
        if (!GeneralPageRules::DeviceNumber(m_widgets.number->text(), &number)) {
            YK_REM_OutputDebug(YK_REM_LOG_ERROR, "iDeviceNo[%d] is not right.",
                               m_widgets.number->text().trimmed().toInt());
            return {m_widgets.number, tr("Device No. range is 1-255."), true};
        }
        if (!GeneralPageRules::NameStorable(m_widgets.name->text())) {
            return {m_widgets.name, tr("The device name contains characters the device cannot store."), true};
        }
    }
    if (records.packRead && !GeneralPageRules::ClipLengthAccepted(m_widgets.clipMinutes->text())) {
        return {m_widgets.clipMinutes, tr("Ranges from 1 to 300."), true};
    }
    Store();
    return {};
}

void CDeviceGeneralPage::Store() {
    GeneralPageRules::SForm form;
    form.name = m_widgets.name->text();
    form.number = m_widgets.number->text();
    const auto code = [](const CComboBox* box) {
        return box->currentIndex() < 0 ? -1 : static_cast<int>(box->itemData(box->currentIndex()).toUInt());
    };
    form.recordReplace = code(m_widgets.recordReplace);
    form.mainScale = code(m_widgets.mainScale);
    form.spotScale = code(m_widgets.spotScale);
    form.synchronousIpc = m_widgets.synchronousIpc->isChecked();
    form.clipMinutes = m_widgets.clipMinutes->text();

    // Each record is edited from the bytes its slot read; the clip length's
    // is built anew.
    for (int id : GeneralPageRules::Writable(Records())) {
        switch (id) {
            case GeneralPageRules::kDeviceId: {
                NET_DVR_DEVICECFG_V40 device = m_device.Get();
                GeneralPageRules::StoreDevice(form, device);
                m_device.Put(device);
                break;
            }
            case GeneralPageRules::kScaleId: {
                NET_DVR_SCALECFG scale = m_scale.Get();
                GeneralPageRules::StoreScale(form, scale);
                m_scale.Put(scale);
                break;
            }
            case GeneralPageRules::kSynchronousId: {
                NET_DVR_SYNCHRONOUS_IPC sync = m_sync.Get();
                GeneralPageRules::StoreSynchronous(form.synchronousIpc, sync);
                m_sync.Put(sync);
                break;
            }
            case GeneralPageRules::kPackId:
                m_pack.Put(GeneralPageRules::PackRecord(form.clipMinutes));
                break;
            default:
                break;
        }
    }
}

// Each changed setting is sent even when an earlier one failed, in the
// order the device has always taken them; the slot of a failed one keeps
// the edit for the next Apply.
CRecordPage::SPageSent CDeviceGeneralPage::SendSlots() {
    SPageSent outcome;
    QStringList failed;
    QStringList saved;
    // The error of the first refusal is the one told.
    uint64_t error = 0;
    for (int id : GeneralPageRules::Writable(Records())) {
        SSlotSendResult sent;
        switch (id) {
            case GeneralPageRules::kDeviceId:
                sent = m_device.Send();
                break;
            case GeneralPageRules::kScaleId:
                sent = m_scale.Send();
                break;
            case GeneralPageRules::kSynchronousId:
                sent = m_sync.Send();
                break;
            case GeneralPageRules::kPackId:
                sent = m_pack.Send();
                break;
            default:
                continue;
        }
        if (sent.state == ESlotSend::Failed) {
            if (failed.isEmpty()) {
                error = Context().LastError();
            }
            failed << RecordName(id);
        } else if (sent.state == ESlotSend::Sent) {
            saved << RecordName(id);
        }
        outcome.failed = outcome.failed || sent.state == ESlotSend::Failed;
        outcome.changed = outcome.changed || sent.state == ESlotSend::Sent;
    }
    if (!failed.isEmpty()) {
        Context().SetLastError(CYKRemErrorCode::KindOf(error), CYKRemErrorCode::CodeOf(error));
    }
    if (m_host.saved) {
        m_host.saved(failed.join(QStringLiteral(", ")),
                     failed.isEmpty() ? QString() : saved.join(QStringLiteral(", ")));
    } else if (outcome.failed) {
        Context().ShowLastError(this);
    }
    return outcome;
}

QString CDeviceGeneralPage::RecordName(int configId) {
    switch (configId) {
        case GeneralPageRules::kDeviceId:
            return tr("device parameters");
        case GeneralPageRules::kScaleId:
            return tr("output scaling");
        case GeneralPageRules::kSynchronousId:
            return tr("synchronous IPC");
        case GeneralPageRules::kPackId:
            return tr("video clip length");
        default:
            return QString::number(configId);
    }
}

}  // namespace YKConfig
