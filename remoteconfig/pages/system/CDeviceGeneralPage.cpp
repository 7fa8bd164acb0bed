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

CDeviceGeneralPage::CDeviceGeneralPage(const SWidgets& widgets, SHost host)
    : m_widgets(widgets), m_host(std::move(host)) {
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
    QObject::connect(m_widgets.apply, &QPushButton::clicked, m_widgets.apply, [this] { Apply(); });
}

bool CDeviceGeneralPage::PackRecordOffered() const {
    const CDevConfigUnify* hub = m_context.Hub();
    return hub != nullptr && hub->GetRecordAbiliy().packRecord;
}

// Every read goes to the hub's cache; a setting that could not be read is
// shown as failed once here, its fields stay off and Apply never sends it.
ZUL_BOOL CDeviceGeneralPage::Read() {
    CDevConfigUnify* hub = m_context.Hub();
    GeneralPageRules::SRecords records;
    records.scaleOffered = m_host.scaleOffered();
    records.synchronousOffered = IsSupportSynchronous(m_host.deviceType());
    records.packOffered = PackRecordOffered();
    bool failed = false;

    NET_DVR_DEVICECFG_V40 device;
    std::memset(&device, 0, sizeof(device));
    records.deviceRead = hub != nullptr && hub->GetConfig(GeneralPageRules::kDeviceId, &device, 0) != 0;
    failed = failed || !records.deviceRead;
    ShowDevice(device);
    ZUL_BOOL result = records.deviceRead ? TRUE : FALSE;

    NET_DVR_SYNCHRONOUS_IPC sync;
    std::memset(&sync, 0, sizeof(sync));
    if (records.synchronousOffered) {
        records.synchronousRead = hub != nullptr && hub->GetConfig(GeneralPageRules::kSynchronousId, &sync, 0) != 0;
        failed = failed || !records.synchronousRead;
    }
    ShowSynchronous(sync, records.synchronousOffered ? 1 : 0);

    if (records.scaleOffered) {
        NET_DVR_SCALECFG scale;
        std::memset(&scale, 0, sizeof(scale));
        records.scaleRead = hub != nullptr && hub->GetConfig(GeneralPageRules::kScaleId, &scale, 0) != 0;
        for (QWidget* row :
             {static_cast<QWidget*>(m_widgets.mainScaleCaption), static_cast<QWidget*>(m_widgets.mainScale),
              static_cast<QWidget*>(m_widgets.spotScaleCaption), static_cast<QWidget*>(m_widgets.spotScale)}) {
            row->setVisible(records.scaleRead);
        }
        if (records.scaleRead) {
            ShowScale(scale);
        } else {
            failed = true;
            result = FALSE;
        }
    }

    const bool pack = records.packOffered;
    m_widgets.clipCaption->setVisible(pack);
    m_widgets.clipMinutes->setVisible(pack);
    m_widgets.clipUnit->setVisible(pack);
    if (pack) {
        NET_DVR_RECORD_PACK record;
        std::memset(&record, 0, sizeof(record));
        record.dwSize = sizeof(record);
        records.packRead = hub != nullptr && hub->GetConfig(GeneralPageRules::kPackId, &record, 0) != 0;
        failed = failed || !records.packRead;
        ShowPackRecord(record);
    }

    m_records = records;
    ApplyAccess();
    if (failed && hub != nullptr) {
        m_host.readFailed(tr("device parameters"));
    }
    return result;
}

void CDeviceGeneralPage::ShowDevice(NET_DVR_DEVICECFG_V40& cfg) {
    GeneralPageRules::SForm form;
    GeneralPageRules::ShowDevice(cfg, form);
    m_widgets.name->setText(form.name);
    m_widgets.number->setText(form.number);
    m_widgets.recordReplace->setCurrentIndex(m_widgets.recordReplace->findData(form.recordReplace));
}

void CDeviceGeneralPage::ShowScale(NET_DVR_SCALECFG& cfg) {
    GeneralPageRules::SForm form;
    GeneralPageRules::ShowScale(cfg, form);
    m_widgets.mainScale->setCurrentIndex(m_widgets.mainScale->findData(form.mainScale));
    m_widgets.spotScale->setCurrentIndex(m_widgets.spotScale->findData(form.spotScale));
}

void CDeviceGeneralPage::ShowSynchronous(tagNET_DVR_SYNCHRONOUS_IPC& cfg, int visible) {
    m_widgets.synchronousIpc->setVisible(visible != 0);
    if (visible != 0) {
        m_widgets.synchronousIpc->setChecked(GeneralPageRules::SynchronousOn(cfg));
    }
}

void CDeviceGeneralPage::ShowPackRecord(tagNET_DVR_RECORD_PACK& cfg) {
    m_widgets.clipMinutes->setText(GeneralPageRules::ClipText(cfg));
}

void CDeviceGeneralPage::ApplyAccess() {
    const GeneralPageRules::SRecords& read = m_records;
    const bool device = read.deviceRead;
    const int type = m_host.deviceType();
    m_widgets.name->setEnabled(device && type != 203);
    m_widgets.number->setEnabled(device && type != 200 && type != 203);
    m_widgets.recordReplace->setEnabled(device);
    m_widgets.mainScale->setEnabled(read.scaleRead);
    m_widgets.spotScale->setEnabled(read.scaleRead);
    m_widgets.synchronousIpc->setEnabled(read.synchronousRead);
    m_widgets.clipMinutes->setEnabled(read.packRead);
    m_widgets.apply->setEnabled(!GeneralPageRules::Writable(read).empty());
}

void CDeviceGeneralPage::Apply() {
    const int login = m_host.loginId();
    if (login < 0) {
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "m_iUserID[%d] < 0", login);
        return;
    }
    const auto refuse = [](QLineEdit* field, const QString& text) {
        field->setFocus();
        CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), text, nullptr);
    };
    // A field whose record was never read holds nothing to check.
    if (m_records.deviceRead) {
        int number = 0;
        if (!GeneralPageRules::DeviceNumber(m_widgets.number->text(), &number)) {
            refuse(m_widgets.number, tr("Device No. range is 1-255."));
            YK_REM_OutputDebug(YK_REM_LOG_ERROR, "iDeviceNo[%d] is not right.",
                               m_widgets.number->text().trimmed().toInt());
            return;
        }
        if (!GeneralPageRules::NameStorable(m_widgets.name->text())) {
            refuse(m_widgets.name, tr("The device name contains characters the device cannot store."));
            return;
        }
    }
    if (m_records.packOffered && m_records.packRead &&
        !GeneralPageRules::ClipLengthAccepted(m_widgets.clipMinutes->text())) {
        refuse(m_widgets.clipMinutes, tr("Ranges from 1 to 300."));
        return;
    }
    Store();
    Save();
}

void CDeviceGeneralPage::Store() {
    CDevConfigUnify* hub = m_context.Hub();
    if (hub == nullptr) {
        return;
    }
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

    // Each record is edited in the hub's working copy it was read into.
    const auto edit = [hub](int id, auto record, auto store) {
        std::memset(&record, 0, sizeof(record));
        if (hub->GetConfig(id, &record, 0) != 0) {
            store(record);
            hub->SetConfig(id, &record);
        }
    };
    for (int id : GeneralPageRules::Writable(m_records)) {
        switch (id) {
            case GeneralPageRules::kDeviceId:
                edit(id, NET_DVR_DEVICECFG_V40{},
                     [&form](NET_DVR_DEVICECFG_V40& r) { GeneralPageRules::StoreDevice(form, r); });
                break;
            case GeneralPageRules::kScaleId:
                edit(id, NET_DVR_SCALECFG{}, [&form](NET_DVR_SCALECFG& r) { GeneralPageRules::StoreScale(form, r); });
                break;
            case GeneralPageRules::kSynchronousId:
                edit(id, NET_DVR_SYNCHRONOUS_IPC{}, [&form](NET_DVR_SYNCHRONOUS_IPC& r) {
                    GeneralPageRules::StoreSynchronous(form.synchronousIpc, r);
                });
                break;
            case GeneralPageRules::kPackId: {
                NET_DVR_RECORD_PACK pack = GeneralPageRules::PackRecord(form.clipMinutes);
                hub->SetConfig(id, &pack);
                break;
            }
            default:
                break;
        }
    }
}

// Each changed setting is written even when an earlier one failed; the
// working copy of a failed one keeps the edit for the next Apply.
void CDeviceGeneralPage::Save() {
    CDevConfigUnify* hub = m_context.Hub();
    if (hub == nullptr) {
        return;
    }
    QStringList failed;
    QStringList saved;
    // The error of the first refusal is the one told.
    uint64_t error = 0;
    for (int id :
         GeneralPageRules::WriteOrder(m_records, [hub](int configId) { return hub->Changed(configId) != 0; })) {
        if (hub->UpdateToDevice(id) == 0) {
            if (failed.isEmpty()) {
                error = m_context.LastError();
            }
            failed << RecordName(id);
        } else {
            saved << RecordName(id);
        }
    }
    if (!failed.isEmpty()) {
        m_context.SetLastError(CYKRemErrorCode::KindOf(error), CYKRemErrorCode::CodeOf(error));
    }
    m_host.saved(failed.join(QStringLiteral(", ")), failed.isEmpty() ? QString() : saved.join(QStringLiteral(", ")));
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
