#include "system/CDeviceServerConfig.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "BasicCapability.h"
#include "CDevConfigUnify.h"
#include "YKConfigPageHelper.h"

namespace YKConfig {

// The form of the service switches page.
class Ui_DlgDeviceServerConfig {
public:
    void setupUi(QWidget* form) {
        form->setObjectName(QStringLiteral("DlgDeviceServerConfig"));
        form->resize(646, 181);
        auto* grid = new QGridLayout(form);
        grid->setSpacing(6);
        grid->setContentsMargins(0, 0, 0, 0);
        QFont bold;
        bold.setBold(true);
        bold.setWeight(75);
        m_plabelIRLight = new QLabel(form);
        m_plabelIRLight->setObjectName(QStringLiteral("m_plabelIRLight"));
        m_plabelIRLight->setFont(bold);
        m_plabelIRLight->setMinimumHeight(20);
        grid->addWidget(m_plabelIRLight, 0, 0);
        m_plineIRLight = Line(form, QStringLiteral("m_plineIRLight"));
        grid->addWidget(m_plineIRLight, 1, 0);
        auto* hardware = new QVBoxLayout();
        hardware->setSpacing(6);
        m_pcheckBoxIRLight = Check(form, QStringLiteral("m_pcheckBoxIRLight"));
        hardware->addWidget(m_pcheckBoxIRLight);
        m_pCheckAbf = Check(form, QStringLiteral("m_pCheckAbf"));
        hardware->addWidget(m_pCheckAbf);
        grid->addLayout(hardware, 2, 0);
        m_plabelTelnet = new QLabel(form);
        m_plabelTelnet->setObjectName(QStringLiteral("m_plabelTelnet"));
        m_plabelTelnet->setFont(bold);
        m_plabelTelnet->setMinimumHeight(20);
        grid->addWidget(m_plabelTelnet, 3, 0);
        m_plineTelnet = Line(form, QStringLiteral("m_plineTelnet"));
        grid->addWidget(m_plineTelnet, 4, 0);
        m_pcheckBoxTelnet = Check(form, QStringLiteral("m_pcheckBoxTelnet"));
        grid->addWidget(m_pcheckBoxTelnet, 5, 0);
        auto* buttons = new QHBoxLayout();
        buttons->setSpacing(6);
        buttons->addItem(new QSpacerItem(30, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        m_pBtnApply = new QPushButton(form);
        m_pBtnApply->setObjectName(QStringLiteral("m_pBtnApply"));
        m_pBtnApply->setFixedSize(90, 23);
        m_pBtnApply->setAutoDefault(false);
        buttons->addWidget(m_pBtnApply);
        buttons->addStretch();
        grid->addLayout(buttons, 6, 0);
        grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 7, 0);
        retranslateUi(form);
    }

    void retranslateUi(QWidget*) {
        m_plabelIRLight->setText(QObject::tr("Hardware"));
        m_pcheckBoxIRLight->setText(QObject::tr("Enable IR Light"));
        m_pCheckAbf->setText(QObject::tr("Enable ABF"));
        m_plabelTelnet->setText(QObject::tr("Software"));
        m_pcheckBoxTelnet->setText(QObject::tr("Enable Telnet"));
        m_pBtnApply->setText(QObject::tr("Apply"));
    }

    QLabel* m_plabelIRLight = nullptr;
    QFrame* m_plineIRLight = nullptr;
    QCheckBox* m_pcheckBoxIRLight = nullptr;
    QCheckBox* m_pCheckAbf = nullptr;
    QLabel* m_plabelTelnet = nullptr;
    QFrame* m_plineTelnet = nullptr;
    QCheckBox* m_pcheckBoxTelnet = nullptr;
    QPushButton* m_pBtnApply = nullptr;

private:
    static QFrame* Line(QWidget* form, const QString& name) {
        auto* line = new QFrame(form);
        line->setObjectName(name);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    }
    static QCheckBox* Check(QWidget* form, const QString& name) {
        auto* box = new QCheckBox(form);
        box->setObjectName(name);
        box->setFixedHeight(20);
        return box;
    }
};

CDeviceServerConfig::CDeviceServerConfig(QWidget*)
    : CRecordPage(nullptr, false, false, false, false, true),
      m_ui(std::make_unique<Ui_DlgDeviceServerConfig>()),
      m_server(AddSlot<DeviceServerConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetShowCancelBtn(false);
    SetConfirmBtnText(tr("Apply"));
    RemoveMargin();
    SetBottomFixLocation(false);
    // The frame's Confirm only reports its click here: a page in the
    // window's stack must never accept and hide itself.
    SetOKBtnBehavior(false);
    disconnect(this, &CBaseDialog::ClickedOKBtnSig, nullptr, nullptr);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CDeviceServerConfig::SlotSettings);
    connect(m_ui->m_pBtnApply, &QPushButton::clicked, this, &CDeviceServerConfig::SlotSettings);
}

CDeviceServerConfig::~CDeviceServerConfig() = default;

QPushButton* CDeviceServerConfig::ApplyButton() { return m_ui->m_pBtnApply; }

bool CDeviceServerConfig::ShowWnd() {
    if (m_pDevConfigUnify != nullptr) {
        m_offered =
            DeviceServerRules::FromCapability(m_pDevConfigUnify->GetBasicAbility().m_software.DevModuleServerCfg);
    }
    const bool hardware = DeviceServerRules::HardwareShown(m_offered);
    m_ui->m_plabelIRLight->setVisible(hardware);
    m_ui->m_plineIRLight->setVisible(hardware);
    m_ui->m_pcheckBoxIRLight->setVisible(m_offered.irLight);
    m_ui->m_pCheckAbf->setVisible(m_offered.abf);
    const bool software = DeviceServerRules::SoftwareShown(m_offered);
    m_ui->m_plabelTelnet->setVisible(software);
    m_ui->m_plineTelnet->setVisible(software);
    m_ui->m_pcheckBoxTelnet->setVisible(m_offered.telnet);
    // A disabled page alone looked like one the device does not offer: a
    // lost read is named as well.
    const bool read = CRecordPage::ShowWnd();
    setEnabled(read);
    return read;
}

void CDeviceServerConfig::ShowForm() {
    m_struDevServerCfg = m_server.Get();
    const DeviceServerRules::Checks checks = DeviceServerRules::Show(m_struDevServerCfg, m_offered, ShownChecks());
    m_ui->m_pcheckBoxIRLight->setChecked(checks.irLight);
    m_ui->m_pcheckBoxTelnet->setChecked(checks.telnet);
    m_ui->m_pCheckAbf->setChecked(checks.abf);
}

DeviceServerRules::Checks CDeviceServerConfig::ShownChecks() const {
    DeviceServerRules::Checks checks;
    checks.irLight = m_ui->m_pcheckBoxIRLight->isChecked();
    checks.telnet = m_ui->m_pcheckBoxTelnet->isChecked();
    checks.abf = m_ui->m_pCheckAbf->isChecked();
    return checks;
}

SPageRefusal CDeviceServerConfig::FormFromWidgets() {
    NET_DVR_DEVSERVER_CFG record = m_server.Get();
    DeviceServerRules::Store(ShownChecks(), m_offered, record);
    m_server.Put(record);
    m_struDevServerCfg = record;
    return {};
}

}  // namespace YKConfig
