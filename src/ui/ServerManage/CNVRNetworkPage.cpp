#include "ServerManage/CNVRNetworkPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVariant>

#include "DeviceConfig/CDeviceCfgBusiness.h"
#include "Public/CModalSeam.h"
#include "ServerManage/CDDNSSettings.h"
#include "ServerManage/CNTPSettings.h"
#include "ServerManage/CNVRConfigNotices.h"
#include "ServerManage/CNVRConfigPages.h"
#include "ServerManage/CNVRConfigRules.h"
#include "ServerManage/CNVRConfigSession.h"
#include "ServerManage/CNetAdvanceSettings.h"
#include "ui_NVRWndConfig.h"

using Kelo7310::CDeviceCfgBusiness;

CNVRNetworkPage::CNVRNetworkPage(KeloUiForMac::Ui_NVRWndConfig& ui, CNVRConfigSession& session,
                                 const CNVRConfigNotices& notices, QWidget* window)
    : m_ui(ui), m_session(session), m_notices(notices), m_window(window) {}

void CNVRNetworkPage::SetControlsEnabled(bool enabled) {
    m_ui.m_plineEdit_IPAddress->setEnabled(enabled);
    m_ui.m_plineEdit_DevicePort->setEnabled(enabled);
    m_ui.m_plineEdit_Mask->setEnabled(enabled);
    m_ui.m_plineEdit_Gateway->setEnabled(enabled);
    m_ui.pAdvanceBtn->setEnabled(enabled);
}

void CNVRNetworkPage::Visit() {
    if (!m_session.IsFirstVisit(CNVRConfigPages::PageNetwork)) {
        return;
    }
    CNVRConfigSession& s = m_session;
    CDeviceCfgBusiness business;
    s.netCfg.read = business.GetNetParameters(s.loginId, &s.netCfg.working) == 0;
    s.ddnsCfg.read = business.GetDDNSParameters(s.loginId, &s.ddnsCfg.working) == 0;
    s.ntpCfg.read = business.GetNTPParameters(s.loginId, &s.ntpCfg.working) == 0;
    s.advanceInfo = CNVRConfigRules::AdvanceFromNetwork(s.netCfg.working);
    s.netCfg.Commit();
    s.ddnsCfg.Commit();
    s.ntpCfg.Commit();
    s.MarkVisited(CNVRConfigPages::PageNetwork);
    Show();

    SetControlsEnabled(s.netCfg.read);
    m_ui.pNTPBtn->setEnabled(s.ntpCfg.read);
    m_ui.pDDNSBtn->setEnabled(s.ddnsCfg.read);
    QStringList failed;
    if (!s.netCfg.read) {
        failed << tr("network");
    }
    if (!s.ntpCfg.read) {
        failed << tr("NTP");
    }
    if (!s.ddnsCfg.read) {
        failed << tr("DDNS");
    }
    if (!failed.isEmpty()) {
        m_notices.ServerFailure(tr("Failed to read the %1 settings.").arg(failed.join(QStringLiteral(", "))));
    }
}

void CNVRNetworkPage::Show() {
    const CNVRConfigRules::NetworkFields fields = CNVRConfigRules::ShowNetwork(m_session.netCfg.working);
    m_ui.m_pcomboBox_NICType->setCurrentIndex(m_ui.m_pcomboBox_NICType->findData(static_cast<int>(fields.nicType)));
    m_ui.m_plineEdit_IPAddress->setText(fields.ip);
    m_ui.m_plineEdit_Mask->setText(fields.mask);
    m_ui.m_plineEdit_Gateway->setText(fields.gateway);
    m_ui.m_pcheckBox_ObtainAuto->setChecked(fields.obtainAuto);
    m_ui.m_plineEdit_DevicePort->setText(fields.port);
    m_ui.m_plineEdit_MAC->setText(fields.mac);
}

QWidget* CNVRNetworkPage::RefusedField(QString* message) const {
    // A network record that could not be read is never written, so its
    // fields are not checked either.
    if (!m_session.IsVisited(CNVRConfigPages::PageNetwork) || !m_session.netCfg.read) {
        return nullptr;
    }
    CNVRConfigRules::NetworkFields fields;
    fields.ip = m_ui.m_plineEdit_IPAddress->text();
    fields.port = m_ui.m_plineEdit_DevicePort->text();
    fields.mask = m_ui.m_plineEdit_Mask->text();
    fields.gateway = m_ui.m_plineEdit_Gateway->text();
    const CNVRConfigRules::NetworkCheck check = CNVRConfigRules::CheckNetwork(fields);
    QWidget* field = nullptr;
    switch (check.field) {
        case CNVRConfigRules::FieldIP:
            field = m_ui.m_plineEdit_IPAddress;
            break;
        case CNVRConfigRules::FieldPort:
            field = m_ui.m_plineEdit_DevicePort;
            break;
        case CNVRConfigRules::FieldMask:
            field = m_ui.m_plineEdit_Mask;
            break;
        case CNVRConfigRules::FieldGateway:
            field = m_ui.m_plineEdit_Gateway;
            break;
        case CNVRConfigRules::FieldNone:
            return nullptr;
    }
    *message = QCoreApplication::translate("CNVRConfig", check.message);
    return field;
}

void CNVRNetworkPage::Collect() {
    if (!m_session.netCfg.read) {
        return;
    }
    CNVRConfigRules::NetworkFields fields;
    fields.ip = m_ui.m_plineEdit_IPAddress->text();
    fields.port = m_ui.m_plineEdit_DevicePort->text();
    fields.mask = m_ui.m_plineEdit_Mask->text();
    fields.gateway = m_ui.m_plineEdit_Gateway->text();
    fields.obtainAuto = m_ui.m_pcheckBox_ObtainAuto->isChecked();
    const QVariant nic = m_ui.m_pcomboBox_NICType->currentData();
    fields.nicType = nic.toUInt();
    CNVRConfigRules::CollectNetwork(m_session.netCfg.working, fields, nic.isValid(), m_session.advanceInfo);
}

void CNVRNetworkPage::Save() {
    CNVRConfigSession& s = m_session;
    CDeviceCfgBusiness business;
    if (s.netCfg.NeedsWrite()) {
        int& result = s.saveResults[CNVRConfigPages::SaveNetwork];
        result = business.SetNetParameters(s.loginId, &s.netCfg.working);
        if (result == 0) {
            if (CNVRConfigRules::NetworkNeedsReboot(s.deviceCfg.working.wDevType, s.netCfg.device, s.netCfg.working)) {
                s.needReboot = true;
            }
            s.netCfg.Commit();
        }
    }
    if (s.ntpCfg.NeedsWrite()) {
        int& result = s.saveResults[CNVRConfigPages::SaveNTP];
        result = business.SetNTPParameters(s.loginId, &s.ntpCfg.working);
        if (result == 0) {
            s.ntpCfg.Commit();
        }
    }
    if (s.ddnsCfg.NeedsWrite()) {
        int& result = s.saveResults[CNVRConfigPages::SaveDDNS];
        result = business.SetDDNSParameters(s.loginId, &s.ddnsCfg.working);
        if (result == 0) {
            s.ddnsCfg.Commit();
        }
    }
}

void CNVRNetworkPage::EditNtp() {
    CNTPSettings dialog(m_window);
    dialog.SetTitle(tr("NTP Settings"));
    dialog.m_struNtpPara = m_session.ntpCfg.working;
    dialog.ShowNTPInfo();
    if (CModalSeam::ExecDialog(dialog) == 1) {
        m_session.ntpCfg.working = dialog.m_struNtpPara;
    }
}

void CNVRNetworkPage::EditDdns() {
    CDDNSSettings dialog(m_window);
    dialog.SetTitle(tr("DDNS Settings"));
    dialog.m_wDevType = m_session.deviceCfg.working.wDevType;
    dialog.m_struDDNSPara = m_session.ddnsCfg.working;
    dialog.ShowDDNSInfo();
    if (CModalSeam::ExecDialog(dialog) == 1) {
        m_session.ddnsCfg.working = dialog.m_struDDNSPara;
    }
}

void CNVRNetworkPage::EditAdvanced() {
    CNetAdvanceSettings dialog(true, m_window);
    dialog.SetTitle(tr("Advanced Settings"));
    dialog.m_struAdvanceInfo = m_session.advanceInfo;
    dialog.ShowAdvanceInfo();
    if (CModalSeam::ExecDialog(dialog) == 1) {
        m_session.advanceInfo = dialog.m_struAdvanceInfo;
    }
}
