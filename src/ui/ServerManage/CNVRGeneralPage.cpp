/*
 * Moves the device record between the server, the shared session and the widgets of two pages.
 * ReadFirst fills the session's working copy, ShowStatus and ShowGeneral put that copy into the
 * widgets, Collect takes the edited fields back into it, and Save sends it to the server.
 * RefusedField belongs before Collect, which converts the texts without checking them.
 */
#include "ServerManage/CNVRGeneralPage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

#include <cstring>

#include "DeviceConfig/CDeviceCfgBusiness.h"
#include "Public/GuiTextCodec.h"
#include "ServerManage/CNVRConfigPages.h"
#include "ServerManage/CNVRConfigRules.h"
#include "ServerManage/CNVRConfigSession.h"
#include "ServerManage/SettingsFields.h"
#include "ui_NVRWndConfig.h"

using Kelo7310::CDeviceCfgBusiness;

CNVRGeneralPage::CNVRGeneralPage(KeloUiForMac::Ui_NVRWndConfig& ui, CNVRConfigSession& session)
    : m_ui(ui), m_session(session) {}

// Only the device record decides the return value. When the channel record cannot be read, its
// read flag becomes false and the result is still true.
bool CNVRGeneralPage::ReadFirst() {
    if (ReadDeviceRecord(m_session.deviceCfg.working) != 0) {
        return false;
    }
    m_session.deviceCfg.read = true;
    CDeviceCfgBusiness business;
    m_session.ipParaCfg.read = business.GetIPParametersV40(m_session.loginId, &m_session.ipParaCfg.working) == 0;
    m_session.deviceCfg.Commit();
    m_session.ipParaCfg.Commit();
    return true;
}

// The older record is asked for only when the newer one fails, so -1 means that both failed. The
// older answer is converted into `record`, which leaves callers with a single form to handle.
int CNVRGeneralPage::ReadDeviceRecord(NET_DVR_DEVICECFG_V40& record) const {
    CDeviceCfgBusiness business;
    if (business.GetDeviceV40Parameters(m_session.loginId, &record) == 0) {
        return 0;
    }
    NET_DVR_DEVICECFG old;
    std::memset(&old, 0, sizeof(old));
    if (business.GetDeviceParameters(m_session.loginId, &old) != 0) {
        return -1;
    }
    CNVRConfigRules::FromOldDeviceRecord(record, old);
    return 0;
}

// When the newer form is refused, its error code is dropped and the result is that of the older
// call.
int CNVRGeneralPage::WriteDeviceRecord(NET_DVR_DEVICECFG_V40& record) const {
    CDeviceCfgBusiness business;
    if (business.SetDeviceV40Parameters(m_session.loginId, &record) == 0) {
        return 0;
    }
    NET_DVR_DEVICECFG old = CNVRConfigRules::ToOldDeviceRecord(record);
    return business.SetDeviceParameters(m_session.loginId, &old);
}

void CNVRGeneralPage::ShowStatus() {
    const NET_DVR_DEVICECFG_V40& record = m_session.deviceCfg.working;
    CDeviceCfgBusiness business;
    m_ui.m_plineEdit_DeviceType->setText(DeviceFieldText(record.byDevTypeName, true));
    m_ui.m_plineEdit_ChannelNumber->setText(QString::number(record.byChanNum));
    m_ui.label_8->hide();
    m_ui.m_plineEdit_HDDNumber->hide();
    m_ui.m_plineEdit_SerialNumber->setText(DeviceFieldText(record.sSerialNumber, true));
    m_ui.m_plabel_Version->setText(QString::fromStdString(
        business.GetDeviceSoftwareVersion(record.dwSoftwareVersion, record.dwSoftwareBuildDate)));
    m_ui.m_plabel_EncodeVersion->setText(QString::fromStdString(
        business.GetDeviceDSPVersion(record.dwDSPSoftwareVersion, record.dwDSPSoftwareBuildDate)));
    m_ui.m_plabel_PanelVersion->setText(CNVRConfigRules::PanelVersionText(record.dwPanelVersion));
    m_ui.m_plabel_HardwareVersion->setText(CNVRConfigRules::HardwareVersionText(record.dwHardwareVersion));
}

void CNVRGeneralPage::ShowGeneral() {
    const NET_DVR_DEVICECFG_V40& record = m_session.deviceCfg.working;
    m_ui.m_plineEdit_DeviceName->setText(CNVRConfigRules::DeviceNameText(record));
    m_ui.m_plineEdit_DeviceNumber->setText(QString::number(record.dwDVRID));
    // findData gives -1 for a value the box does not hold, which leaves nothing selected; Collect
    // then finds no valid data and stores 0.
    m_ui.m_pcomboBox_RecordReplace->setCurrentIndex(
        m_ui.m_pcomboBox_RecordReplace->findData(static_cast<int>(record.dwRecycleRecord)));
}

void CNVRGeneralPage::Visit() {
    // Filled on the first visit only: filling again would replace edits not yet collected with the
    // working record's values.
    if (m_session.IsFirstVisit(CNVRConfigPages::PageGeneral)) {
        ShowGeneral();
        m_session.MarkVisited(CNVRConfigPages::PageGeneral);
    }
}

// `message` is written only when a field is refused. With both fields wrong, the name is the one
// reported.
QWidget* CNVRGeneralPage::RefusedField(QString* message) const {
    // Stored as it stands, a character the server's code page lacks would
    // come back as "?" in every list that names the server.
    if (m_session.IsVisited(CNVRConfigPages::PageGeneral) &&
        !CNVRConfigRules::IsDeviceNameStorable(m_ui.m_plineEdit_DeviceName->text())) {
        *message = tr("The device name contains characters the device cannot store.");
        return m_ui.m_plineEdit_DeviceName;
    }
    if (m_session.IsVisited(CNVRConfigPages::PageGeneral) &&
        !CNVRConfigRules::IsDeviceNumberValid(m_ui.m_plineEdit_DeviceNumber->text())) {
        *message = tr("Device NO. range is 1-255.");
        return m_ui.m_plineEdit_DeviceNumber;
    }
    return nullptr;
}

void CNVRGeneralPage::Collect() {
    NET_DVR_DEVICECFG_V40& record = m_session.deviceCfg.working;
    CNVRConfigRules::StoreDeviceName(record, m_ui.m_plineEdit_DeviceName->text());
    // Text that is not a number becomes 0 here; surrounding spaces do no harm, so " 12 " gives 12.
    record.dwDVRID = m_ui.m_plineEdit_DeviceNumber->text().trimmed().toUInt();
    const QVariant replace = m_ui.m_pcomboBox_RecordReplace->currentData();
    record.dwRecycleRecord = replace.isValid() ? replace.toUInt() : 0;
}

void CNVRGeneralPage::Save() {
    if (!m_session.deviceCfg.NeedsWrite()) {
        return;
    }
    // A reference into the session, so the code of this write remains there after the call. When
    // nothing needs writing, the entry keeps its earlier value.
    int& result = m_session.saveResults[CNVRConfigPages::SaveGeneral];
    result = WriteDeviceRecord(m_session.deviceCfg.working);
    // Committed only once the server has accepted the record in one of its forms.
    if (result == 0) {
        m_session.deviceCfg.Commit();
    }
}
