#include "preview/CStreamPtzPanel.h"

#include <utility>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVariant>

#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "Public/CModalSeam.h"
#include "Public/GuiTextCodec.h"
#include "Public/PtzDecoderConvert.h"
#include "Public/Validator/CIntValidator.h"
#include "YKConfigPageHelper.h"
#include "preview/CPTZTimeTask.h"
#include "preview/CStreamPtzRules.h"
#include "request/CCapabilityApp.h"
#include "ui_StreamConfig.h"

namespace YKConfig {

namespace {

CComboBox* StreamPtzCombo(const Ui_CStreamConfigClass& form, int combo) {
    CComboBox* const combos[CStreamPtzRules::kComboCount] = {form.m_pcomboBox_PTZ_bps, form.m_pcomboBox_PTZ_Databits,
                                                             form.m_pcomboBox_PTZ_Stopbits, form.m_pcomboBox_PTZ_Parity,
                                                             form.m_pcomboBox_PTZ_Flowcontrol};
    return combos[combo];
}

void StreamPtzFill(CComboBox* combo, const CStreamPtzRules::Items& items) {
    combo->clear();
    for (const CStreamPtzRules::Item& item : items) {
        combo->addItem(item.text, QVariant(item.value));
    }
}

int StreamPtzValue(const QComboBox* combo) { return combo->currentIndex() < 0 ? 0 : combo->currentData().toInt(); }

// The protocol list of one of the two rows, zeroed when it cannot be read.
template <class Accessor>
NET_DVR_PTZCFG StreamPtzProtocols(CDevConfigUnify* hub, int channel) {
    CRecordSlot<Accessor> list(hub, channel);
    list.Read();
    return list.Get();
}

}  // namespace

CStreamPtzPanel::CStreamPtzPanel(SPage page) : m_page(std::move(page)) {}

void CStreamPtzPanel::InitialControls() {
    for (int combo = 0; combo < CStreamPtzRules::kComboCount; ++combo) {
        StreamPtzFill(StreamPtzCombo(*m_page.form, combo),
                      CStreamPtzRules::DefaultItems(static_cast<CStreamPtzRules::ECombo>(combo)));
    }
    QLineEdit* address = m_page.form->m_plineEdit_PTZ_Address;
    address->setValidator(new CIntValidator(0, 255, address));
    address->setToolTip(CStreamPtzRules::DefaultAddressToolTip());
    // Apply refuses an address out of range, naming the range.
    LetNumbersStand(address->parentWidget());
}

void CStreamPtzPanel::ConnectProtocol(bool on) {
    if (on && !m_protocol) {
        m_protocol = QObject::connect(m_page.form->m_pcomboBox_PTZ_Protocol, &QComboBox::currentTextChanged,
                                      m_page.widget, [this](const QString& text) { PTZControlChanged(text); });
    } else if (!on) {
        QObject::disconnect(m_protocol);
        m_protocol = QMetaObject::Connection();
    }
}

void CStreamPtzPanel::ForgetCopy() {
    m_vecCopyToChannels.clear();
    m_bPTZCopyPending = false;
}

void CStreamPtzPanel::ChooseCopyTargets(std::vector<int> channels) {
    m_bPTZCopyPending = true;
    m_vecCopyToChannels = std::move(channels);
}

bool CStreamPtzPanel::ShowStreamInfo_Ptz() {
    if (Hub() == nullptr) {
        return false;
    }
    Fill485ControlWithAbilitySet();

    // A few kilobytes: on the heap. A failed read lists no protocol.
    auto protocols = std::make_unique<NET_DVR_PTZCFG>();
    if (CStreamPtzRules::ProtocolConfigId(Hub()->GetDeviceType()) == CStreamPtzRules::kChannelProtocolId) {
        *protocols = StreamPtzProtocols<PTZProtolExConfig>(Hub(), Channel());
    } else {
        *protocols = StreamPtzProtocols<PTZProtolConfig>(Hub(), Channel());
    }
    CComboBox* protocol = m_page.form->m_pcomboBox_PTZ_Protocol;
    ConnectProtocol(false);
    protocol->clear();
    for (const PtzProtocolEntry& entry : PtzProtocolList(*protocols)) {
        protocol->addItem(ConvertToUnicode(entry.name.c_str(), true), QVariant(entry.number));
    }
    ConnectProtocol(true);

    m_ptz = CRecordSlot<PTZConfig>(Hub(), Channel());
    const bool read = m_ptz.Read().ok();
    // Nothing to write back while the record is unknown: the camera's
    // preset, patrol and pattern tables ride in it.
    m_page.form->m_pbtnPTZSave->setEnabled(read);
    if (!read) {
        if (m_page.context->LastErrorIsNotSupported()) {
            m_page.form->stackedWidget->setEnabled(false);
        }
        m_page.context->ShowLastErrorOf(m_page.widget, tr("PTZ parameters"), true);
        return true;
    }
    m_page.form->stackedWidget->setEnabled(true);
    const PtzDecoderForm form = PtzDecoderToForm(m_ptz.Get());
    const int values[CStreamPtzRules::kComboCount] = {static_cast<int>(form.baudRate), form.dataBit, form.stopBit,
                                                      form.parity, form.flowControl};
    for (int combo = 0; combo < CStreamPtzRules::kComboCount; ++combo) {
        CComboBox* box = StreamPtzCombo(*m_page.form, combo);
        box->setCurrentIndex(box->findData(QVariant(values[combo]), Qt::UserRole, Qt::MatchExactly));
    }
    protocol->setCurrentIndex(
        protocol->findData(QVariant(static_cast<int>(form.decoderType)), Qt::UserRole, Qt::MatchExactly));
    PTZControlChanged(protocol->currentText());
    m_page.form->m_plineEdit_PTZ_Address->setText(QString::number(form.address));
    MarkFieldsShown(m_page.form->m_plineEdit_PTZ_Address);

    m_struPTZAbility = PTZAbility();
    unsigned int error = 0;
    CCapabilityApp::GetPTZAbility(m_struPTZAbility, error, Hub()->GetUserID(), Channel());
    if (!CStreamPtzRules::HasScheduleTask(m_struPTZAbility)) {
        m_page.form->m_pBtnPTZTimeTask->hide();
        return false;
    }
    m_page.form->m_pBtnPTZTimeTask->show();
    if (!ReadTimeTask()) {
        m_page.context->ShowLastErrorOf(m_page.widget, tr("timed tasks"), true);
        return true;
    }
    return false;
}

void CStreamPtzPanel::Fill485ControlWithAbilitySet() {
    const CStreamPtzRules::Line line = CStreamPtzRules::FromCapability(Hub()->GetSerialAbility());
    if (!line.fromCapability) {
        return;
    }
    for (int combo = 0; combo < CStreamPtzRules::kComboCount; ++combo) {
        StreamPtzFill(StreamPtzCombo(*m_page.form, combo), line.items[combo]);
    }
    if (line.addressRange) {
        QLineEdit* address = m_page.form->m_plineEdit_PTZ_Address;
        address->setValidator(
            new CIntValidator(static_cast<int>(line.addressMin), static_cast<int>(line.addressMax), address));
        address->setToolTip(CStreamPtzRules::AddressToolTip(line.addressMin, line.addressMax));
    }
}

void CStreamPtzPanel::PTZControlChanged(const QString& protocol) {
    const bool line = !CStreamPtzRules::LocksLine(protocol);
    for (int combo = 0; combo < CStreamPtzRules::kComboCount; ++combo) {
        StreamPtzCombo(*m_page.form, combo)->setEnabled(line);
    }
    m_page.form->m_plineEdit_PTZ_Address->setEnabled(line);
}

void CStreamPtzPanel::SavePagePTZ() {
    // The hub's copy as it stands: the bytes the form does not own go back
    // as the device gave them.
    m_ptz.Read();
    const NET_DVR_DECODERCFG_V30 read = m_ptz.Get();
    PtzDecoderForm form;
    form.baudRate = static_cast<unsigned int>(StreamPtzValue(m_page.form->m_pcomboBox_PTZ_bps));
    form.dataBit = StreamPtzValue(m_page.form->m_pcomboBox_PTZ_Databits);
    form.stopBit = StreamPtzValue(m_page.form->m_pcomboBox_PTZ_Stopbits);
    form.parity = StreamPtzValue(m_page.form->m_pcomboBox_PTZ_Parity);
    form.flowControl = StreamPtzValue(m_page.form->m_pcomboBox_PTZ_Flowcontrol);
    form.decoderType = static_cast<unsigned int>(StreamPtzValue(m_page.form->m_pcomboBox_PTZ_Protocol));
    form.address = PtzAddressFromText(m_page.form->m_plineEdit_PTZ_Address->text().toStdString());
    m_ptz.Put(CStreamPtzRules::Saved(read, form));
    m_ptz.Stage();
}

void CStreamPtzPanel::OnBtnSavePTZ() {
    if (Hub() == nullptr || !m_ptz.WasRead()) {
        return;
    }
    if (RefuseNumberOutOfRange(m_page.form->m_plineEdit_PTZ_Address->parentWidget())) {
        return;
    }
    SavePagePTZ();
    // Sent on every Apply, changed or not.
    const bool written = m_ptz.Send(true).ok();
    bool copied = true;
    if (m_bPTZCopyPending) {
        if (written) {
            copied = m_ptz.CopyToWithError(m_vecCopyToChannels).empty();
        }
        // A choice serves one Apply.
        m_bPTZCopyPending = false;
        m_vecCopyToChannels.clear();
    }
    if (written && copied) {
        return;
    }
    m_page.context->ShowLastError(m_page.widget->parentWidget(), QString());
}

void CStreamPtzPanel::OnBtnScheduleTask() {
    if (Hub() == nullptr) {
        return;
    }
    if (!ReadTimeTask()) {
        m_page.context->ShowLastErrorOf(m_page.widget, tr("timed tasks"), true);
        return;
    }
    CPTZTimeTask dialog(Hub(), m_page.widget);
    dialog.SetPageContext(*m_page.context);
    dialog.SetTitle(tr("Scheduled Tasks"));
    dialog.SetPTZTimeTask(m_struTimeTask);
    dialog.ShowPTZTimeTask(Channel());
    CModalSeam::ExecDialog(dialog);
}

bool CStreamPtzPanel::ReadTimeTask() {
    CRecordSlot<ScheduleTaskConfig> tasks(Hub(), Channel());
    if (!tasks.Read().ok()) {
        return false;
    }
    m_struTimeTask = tasks.Get();
    return true;
}

}  // namespace YKConfig
