#include "ipc/CIPCConfig.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <utility>

#include "CLabelLeft.h"
#include "Public/Layout/CPageStackFitter.h"
#include "Public/Validator/CIntValidator.h"
#include "YKConfigPageHelper.h"
#include "ipc/IpcNetConfigRules.h"

// The form's labels are the library's classes: its header is read inside
// the library's namespace, after everything it includes.
namespace YKConfig {
#include "ui_CIPCConfig.h"
}  // namespace YKConfig

namespace YKConfig {

namespace {

constexpr int kIpcNetWidth = 286;
constexpr int kIpcNetHeight = 81;

}  // namespace

CIPCConfig::CIPCConfig(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(std::make_unique<Ui_CIPC_ConfigClass>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    RemoveMargin();
    // Never narrower than the form: a caption in a wider font must not push
    // the name field past the dialog's edge.
    SetFixedSizeWithMargin(std::max(kIpcNetWidth, m_ui->gridLayout->minimumSize().width()), kIpcNetHeight);
    SetConfirmBtnText(QCoreApplication::translate("QObject", "Apply"));
    SetBottomFixLocation(true);
    m_bNetChanged = false;

    m_ui->m_plineEdit_IP->setMaxLength(IpcNetConfigRules::kAddressChars);
    m_ui->m_plineEdit_Port->setToolTip(GetDevicePortTooltipString());
    m_ui->m_plineEdit_Port->setValidator(GetDevicePortRule(this));
    RouteConfirmToSave(this, &CIPCConfig::SlotSettings);
    LetNumbersStand(this);
    // The channel name's caption outgrows the library label's cap at the
    // program's font; the dialog widens to it rather than cutting it.
    CPageStackFitter::FitPage(this);
}

CIPCConfig::~CIPCConfig() = default;

void CIPCConfig::GetNetAndName(QString address, QString port, QString name) {
    m_strIP = std::move(address);
    m_strPort = std::move(port);
    m_strChannelName = std::move(name);
}

void CIPCConfig::ShowIPCInfo() {
    m_ui->m_plineEdit_IPChannel_1->setText(m_strChannelName);
    m_ui->m_plineEdit_IP->setText(m_strIP);
    m_ui->m_plineEdit_Port->setText(m_strPort);
}

void CIPCConfig::SlotSettings() {
    const QString address = m_ui->m_plineEdit_IP->text().trimmed();
    const QString port = m_ui->m_plineEdit_Port->text().trimmed();
    if (IpcNetConfigRules::Unchanged(address, port, m_strIP, m_strPort)) {
        accept();
        return;
    }
    const IpcNetConfigRules::SCheck check = IpcNetConfigRules::Check(address, port);
    if (!check.Passed()) {
        QLineEdit* field =
            check.field == IpcNetConfigRules::EField::Address ? m_ui->m_plineEdit_IP : m_ui->m_plineEdit_Port;
        RefuseField(this, field, check.message, check.focus);
        return;
    }
    if (RefuseNumberOutOfRange(this)) {
        return;
    }
    m_struIPCNetCfg = IpcNetConfigRules::Record(address, IpcNetConfigRules::PortValue(port));
    m_bNetChanged = true;
    accept();
}

void CIPCConfig::keyPressEvent(QKeyEvent* event) {
    if (IsSaveKey(event)) {
        SlotSettings();
        return;
    }
    CBaseDialog::keyPressEvent(event);
}

}  // namespace YKConfig
