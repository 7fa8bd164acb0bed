#include "orbis/CActiveDeviceDialog.h"

#include <algorithm>
#include <cstring>

#include "orbis/CPasswordStrength.h"
#include "Public/GuiTextCodec.h"

// What the form's generated header includes.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVariant>

#include "Public/LineEdit/CPasswordLineEdit.h"
#include "ui_CActiveDeviceDialog.h"

CActiveDeviceDialog::CActiveDeviceDialog(QWidget* parent, Kelo7310::tagDeviceData* data)
    : CBaseDialog(parent, true, true, true, false, true),
      m_ui(std::make_unique<Ui_CActiveDeviceDialog>()),
      m_data(data) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    CPasswordStrength::LimitToRecord(m_ui->m_pPasswordLEdit);
    CPasswordStrength::LimitToRecord(m_ui->m_pPasswordVerLEdit);
    SetOKBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CActiveDeviceDialog::OnActive);
    connect(m_ui->m_pPasswordLEdit, &QLineEdit::textChanged, this, &CActiveDeviceDialog::OnTextChanged);
    m_ui->m_pLabelLevel->clear();
    CPasswordStrength::ShowRuleText(m_ui->m_pLabelLevelTip);
    ShowLevelInfo(0);
    // Taller only when the rule text's lines need it.
    resize(QSize(425, 280).expandedTo(minimumSizeHint()));
}

CActiveDeviceDialog::~CActiveDeviceDialog() = default;

void CActiveDeviceDialog::ShowLevelInfo(int level) {
    CPasswordStrength::Show(level, m_ui->m_pLabelLevel1, m_ui->m_pLabelLevel2, m_ui->m_pLabelLevel3,
                            m_ui->m_pLabelLevel);
}

void CActiveDeviceDialog::OnTextChanged(const QString& strText) { ShowLevelInfo(CPasswordStrength::Level(strText)); }

void CActiveDeviceDialog::OnActive() {
    QLineEdit* password = m_ui->m_pPasswordLEdit;
    if (!CPasswordStrength::CheckNewPassword(password, m_ui->m_pPasswordVerLEdit)) {
        return;
    }
    if (m_data != nullptr) {
        const std::string bytes = qKelo7310::ConvertFromUnicodeQString(password->text(), false);
        std::memset(m_data->UserPwd, 0, sizeof(m_data->UserPwd));
        std::memcpy(m_data->UserPwd, bytes.data(),
                    std::min<size_t>(bytes.size(), CPasswordStrength::kMaxPasswordBytes));
    }
    accept();
}
