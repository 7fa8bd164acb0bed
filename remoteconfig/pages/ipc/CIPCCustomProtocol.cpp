#include "ipc/CIPCCustomProtocol.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegExp>
#include <QRegExpValidator>
#include <QVariant>
#include <QWidget>

#include "CLabelLeft.h"
#include "CWarnInfoDlg.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "YKConfigPageHelper.h"

// The form's labels are the library's classes: its header is read inside
// the library's namespace, after everything it includes.
namespace YKConfig {
#include "ui_CIPCCustomProtocol.h"
}  // namespace YKConfig

namespace YKConfig {

static_assert(sizeof(CIPCCustomProtocol::m_struCustomPro) == 12992, "sixteen protocol records");

namespace {

constexpr int kCustomProtocolWidth = 332;
constexpr int kCustomProtocolHeight = 363;

void CustomProtocolFill(QComboBox* box, const std::vector<CustomProtocolRules::SItem>& items) {
    box->clear();
    for (const CustomProtocolRules::SItem& item : items) {
        box->addItem(item.text, item.data);
    }
}

int CustomProtocolChosen(const QComboBox* box) {
    const QVariant data = box->currentData();
    return data.isValid() ? data.toInt() : CustomProtocolRules::kNoItem;
}

}  // namespace

CIPCCustomProtocol::CIPCCustomProtocol(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(std::make_unique<Ui_CIPCCustomProtocol>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    RemoveMargin();
    SetConfirmBtnText(QCoreApplication::translate("QObject", "Save"));
    SetFixedSizeWithMargin(kCustomProtocolWidth, kCustomProtocolHeight);
    SetShowCloseBtn(true);
    SetBottomFixLocation(true);
    InitialControls();
    m_iCurIndex = 0;
    RouteConfirmToSave(this, &CIPCCustomProtocol::OnSlotSettings);
    // After the lists are filled, so that filling them stores nothing.
    connect(m_ui->m_pCustomProcomboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CIPCCustomProtocol::OnCustomProChanged);
    connect(m_ui->m_pEnableSScheckBox, &QCheckBox::stateChanged, this, &CIPCCustomProtocol::OnEnableSubStream);
}

CIPCCustomProtocol::~CIPCCustomProtocol() = default;

void CIPCCustomProtocol::InitialControls() {
    m_ui->m_pMainPortlineEdit->setToolTip(tr("Main stream port ranges from 1 to 65535."));
    m_ui->m_pMainPortlineEdit->setValidator(new CIntValidator(0, 65535, this));
    m_ui->m_pSubPortlineEdit->setToolTip(tr("Sub stream port ranges from 1 to 65535."));
    m_ui->m_pSubPortlineEdit->setValidator(new CIntValidator(0, 65535, this));
    LetNumbersStand(this);
    CustomProtocolFill(m_ui->m_pCustomProcomboBox, CustomProtocolRules::ProtocolItems());
    m_ui->m_pProNamelineEdit->setValidator(new CRegExpValidator(CustomProtocolRules::kNameBytes, this));
    CustomProtocolFill(m_ui->m_pMainTypecomboBox, CustomProtocolRules::TypeItems());
    CustomProtocolFill(m_ui->m_pMainTransTypeCB, CustomProtocolRules::TransportItems());
    CustomProtocolFill(m_ui->m_pSubTypecomboBox, CustomProtocolRules::TypeItems());
    CustomProtocolFill(m_ui->m_pSubTransTypeCB, CustomProtocolRules::TransportItems());
    for (QLineEdit* path : {m_ui->m_pMainPathlineEdit, m_ui->m_pSubPathlineEdit}) {
        path->setValidator(new QRegExpValidator(QRegExp(CustomProtocolRules::PathPattern(), Qt::CaseSensitive), this));
        path->setMaxLength(CustomProtocolRules::kPathChars);
    }
}

void CIPCCustomProtocol::ShowCustomProInfo() { ShowCustomPro(0); }

void CIPCCustomProtocol::ShowCustomPro(int index) {
    if (index < 0 || index >= kProtocols) {
        return;
    }
    const CustomProtocolRules::SForm form = CustomProtocolRules::FormOf(m_struCustomPro[index]);
    ShowDeviceText(m_ui->m_pProNamelineEdit, form.name);
    m_ui->m_pMainTypecomboBox->setCurrentIndex(m_ui->m_pMainTypecomboBox->findData(form.main.type));
    m_ui->m_pMainTransTypeCB->setCurrentIndex(m_ui->m_pMainTransTypeCB->findData(form.main.transport));
    m_ui->m_pMainPortlineEdit->setText(form.main.port);
    ShowDeviceText(m_ui->m_pMainPathlineEdit, form.main.path);
    m_ui->m_pEnableSScheckBox->setChecked(form.subOn);
    OnEnableSubStream(form.subOn ? Qt::Checked : Qt::Unchecked);
    m_ui->m_pSubTypecomboBox->setCurrentIndex(m_ui->m_pSubTypecomboBox->findData(form.sub.type));
    m_ui->m_pSubTransTypeCB->setCurrentIndex(m_ui->m_pSubTransTypeCB->findData(form.sub.transport));
    m_ui->m_pSubPortlineEdit->setText(form.sub.port);
    ShowDeviceText(m_ui->m_pSubPathlineEdit, form.sub.path);
}

CustomProtocolRules::SForm CIPCCustomProtocol::FormValues() const {
    CustomProtocolRules::SForm form;
    form.name = m_ui->m_pProNamelineEdit->text();
    form.main.type = CustomProtocolChosen(m_ui->m_pMainTypecomboBox);
    form.main.transport = CustomProtocolChosen(m_ui->m_pMainTransTypeCB);
    form.main.port = m_ui->m_pMainPortlineEdit->text();
    form.main.path = m_ui->m_pMainPathlineEdit->text();
    form.subOn = m_ui->m_pEnableSScheckBox->isChecked();
    form.sub.type = CustomProtocolChosen(m_ui->m_pSubTypecomboBox);
    form.sub.transport = CustomProtocolChosen(m_ui->m_pSubTransTypeCB);
    form.sub.port = m_ui->m_pSubPortlineEdit->text();
    form.sub.path = m_ui->m_pSubPathlineEdit->text();
    return form;
}

bool CIPCCustomProtocol::SaveCustomPro(int index) {
    if (index < 0 || index >= kProtocols) {
        return false;
    }
    const CustomProtocolRules::SForm form = FormValues();
    const QString warning = CustomProtocolRules::Check(m_struCustomPro, index, form);
    if (!warning.isEmpty()) {
        CWarnInfoDlg::showMessageInfo(tr("Warning"), warning, this);
        return false;
    }
    if (RefuseNumberOutOfRange(this)) {
        return false;
    }
    CustomProtocolRules::Store(form, m_struCustomPro[index]);
    return true;
}

void CIPCCustomProtocol::OnCustomProChanged(int iIndex) {
    // Leaving a record that fails its checks warns and drops its edits; the
    // chosen record is shown either way.
    SaveCustomPro(m_iCurIndex);
    ShowCustomPro(iIndex);
    m_iCurIndex = iIndex;
}

void CIPCCustomProtocol::OnEnableSubStream(int iState) {
    const bool on = iState != 0;
    m_ui->m_pSubTypecomboBox->setEnabled(on);
    m_ui->m_pSubTransTypeCB->setEnabled(on);
    m_ui->m_pSubPortlineEdit->setEnabled(on);
    m_ui->m_pSubPathlineEdit->setEnabled(on);
}

void CIPCCustomProtocol::OnSlotSettings() {
    if (SaveCustomPro(m_iCurIndex)) {
        accept();
    }
}

void CIPCCustomProtocol::keyPressEvent(QKeyEvent* event) {
    if (IsSaveKey(event)) {
        OnSlotSettings();
        return;
    }
    CBaseDialog::keyPressEvent(event);
}

}  // namespace YKConfig
