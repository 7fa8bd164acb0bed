#include "network/CMSConfigWidget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "CDevConfigUnify.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "common/AlarmHostPageHelper.h"
#include "common/AlarmHostPageSteps.h"
#include "common/AlarmHostSdkError.h"
#include "ui_CMSConfigWidgetUI.h"

namespace YKConfig {

namespace {

void ShowRow(QWidget* label, QWidget* field, bool shown) {
    label->setVisible(shown);
    field->setVisible(shown);
}

void FillBox(QComboBox* box, const std::vector<SCmsOption>& options) {
    box->clear();
    box->setEnabled(false);
    for (const SCmsOption& option : options) {
        box->addItem(option.text, option.value);
    }
}

}  // namespace

CMSConfigWidget::CMSConfigWidget(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_CMSConfigWidgetUI>()),
      m_platform(AddPointSlot<CMSParamConfig>([this] { return static_cast<int>(CurrentIndex()); },
                                              [this] { return IndexPicked(); })) {
    m_ui->setupUi(GetSetUpUiWidget());
    connect(m_ui->btnApply, &QPushButton::clicked, this, &CMSConfigWidget::OnApply);
    m_ui->btnApply->setEnabled(false);
}

CMSConfigWidget::~CMSConfigWidget() = default;

bool CMSConfigWidget::ShowWnd() { return InitUI(); }

QPushButton* CMSConfigWidget::ApplyButton() { return m_ui->btnApply; }

QString CMSConfigWidget::ReadFailureTextOf(int) const { return tr("Get CMS parameter failed."); }

void CMSConfigWidget::TellSaveFailed(int) { ShowSdkLastError(Context(), this, tr("Set CMS parameter failed."), true); }

bool CMSConfigWidget::InitUI() {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        m_ui->btnApply->setEnabled(false);
        return false;
    }
    m_cms = hub->GetNetAppAbility().cms;
    const CmsParam& param = m_cms.cmsParam;
    m_rows = CMSConfigRules::Rows(param);
    ShowRow(m_ui->labelCMSIPv4, m_ui->editCMSIPv4, m_rows.ipv4);
    ShowRow(m_ui->labelCMSIPv6, m_ui->editCMSIPv6, m_rows.ipv6);
    ShowRow(m_ui->labelCMSPort, m_ui->editCMSPort, m_rows.port);
    if (m_rows.port) {
        m_ui->editCMSPort->setValidator(BuildInputValidator(param.serverPort, this));
        m_ui->editCMSPort->setToolTip(
            BuildInputToolTipStr(static_cast<int>(param.serverPort.m_nMin), static_cast<int>(param.serverPort.m_nMax)));
    }
    ShowRow(m_ui->labelCMSProtocolType, m_ui->combCMSProtocolType, m_rows.protocol);
    FillBox(m_ui->combCMSProtocolType, CMSConfigRules::Protocols(param.serverProtocolType));
    ShowRow(m_ui->labelDeviceStatus, m_ui->combDeviceStatus, m_rows.status);
    FillBox(m_ui->combDeviceStatus, CMSConfigRules::Statuses(param.deviceStatus));
    ShowRow(m_ui->labelDeviceID, m_ui->editDeviceID, m_rows.deviceId);
    if (m_rows.deviceId) {
        m_ui->editDeviceID->setValidator(
            new CRegExpValidator(static_cast<int>(param.deviceIdLength.m_nMax), m_ui->editDeviceID));
        m_ui->editDeviceID->setToolTip(QCoreApplication::translate("QObject", "Length ranges from %1 to %2.")
                                           .arg(param.deviceIdLength.m_nMin)
                                           .arg(param.deviceIdLength.m_nMax));
    }
    m_ui->editPassword->setValidator(
        new CRegExpValidator(static_cast<int>(CMSConfigRules::kPasswordWidth), m_ui->editPassword));

    disconnect(m_ui->comboIndexCMS, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CMSConfigWidget::OnCMSIndexChanged);
    m_ui->comboIndexCMS->clear();
    const std::vector<unsigned> indexes = CMSConfigRules::Indexes(m_cms);
    // A panel naming no platform index has no platform to read: index 0
    // would address one it never offered.
    const bool any = !indexes.empty();
    m_ui->labelIndexCMS->setVisible(any);
    m_ui->comboIndexCMS->setVisible(any);
    for (const unsigned index : indexes) {
        m_ui->comboIndexCMS->addItem(QString::number(index), index);
    }
    if (any) {
        m_ui->comboIndexCMS->setCurrentIndex(0);
    }
    // The visit reads the first platform, or nothing while none is offered,
    // which keeps Apply off.
    ShowPoint();
    connect(m_ui->comboIndexCMS, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CMSConfigWidget::OnCMSIndexChanged, Qt::UniqueConnection);
    return true;
}

void CMSConfigWidget::ShowCMSConfig(unsigned index) {
    const int at = m_ui->comboIndexCMS->findData(index);
    if (at >= 0 && at != m_ui->comboIndexCMS->currentIndex()) {
        const QSignalBlocker quiet(m_ui->comboIndexCMS);
        m_ui->comboIndexCMS->setCurrentIndex(at);
    }
    ShowPoint();
}

void CMSConfigWidget::ShowForm() {
    const SCmsForm form = CMSConfigRules::View(m_platform.Get());
    m_ui->editCMSIPv4->setText(form.ipv4);
    m_ui->editCMSIPv6->setText(form.ipv6);
    m_ui->editCMSPort->setText(form.port);
    SelectItemByValue(m_ui->combCMSProtocolType, form.protocol);
    SelectItemByValue(m_ui->combDeviceStatus, form.status);
    m_ui->editDeviceID->setText(form.deviceId);
    m_ui->editPassword->setText(form.password);
}

void CMSConfigWidget::OnCMSIndexChanged(int nIndex) {
    if (nIndex < 0) {
        return;
    }
    ShowCMSConfig(m_ui->comboIndexCMS->itemData(nIndex).toUInt());
}

unsigned CMSConfigWidget::CurrentIndex() const {
    return IndexPicked() ? m_ui->comboIndexCMS->currentData().toUInt() : 0;
}

bool CMSConfigWidget::IndexPicked() const { return m_ui->comboIndexCMS->currentIndex() >= 0; }

SCmsForm CMSConfigWidget::FormValues() const {
    SCmsForm form;
    form.ipv4 = m_ui->editCMSIPv4->text();
    form.ipv6 = m_ui->editCMSIPv6->text();
    form.port = m_ui->editCMSPort->text();
    form.deviceId = m_ui->editDeviceID->text();
    form.password = m_ui->editPassword->text();
    return form;
}

SPageRefusal CMSConfigWidget::CheckValid() const {
    const SCmsRefusal refusal = CMSConfigRules::Check(FormValues(), m_rows, m_cms.cmsParam);
    switch (refusal.field) {
        case ECmsField::Ipv4:
            return {m_ui->editCMSIPv4, refusal.message};
        case ECmsField::Ipv6:
            return {m_ui->editCMSIPv6, refusal.message};
        case ECmsField::Port:
            return {m_ui->editCMSPort, refusal.message};
        case ECmsField::DeviceId:
            return {m_ui->editDeviceID, refusal.message};
        case ECmsField::None:
            break;
    }
    return {};
}

SPageRefusal CMSConfigWidget::FormFromWidgets() {
    const SPageRefusal refusal = CheckValid();
    if (refusal.Refused()) {
        return refusal;
    }
    NET_DVR_CMS_PARAM record = m_platform.Get();
    CMSConfigRules::Store(record, FormValues(), m_rows);
    m_platform.Put(record);
    return {};
}

void CMSConfigWidget::OnApply() { Save(); }

}  // namespace YKConfig
