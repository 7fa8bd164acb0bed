#include "orbis/COrbisComebackDlg.h"

#include <QFile>
#include <QFileDialog>

#include <algorithm>
#include <cstring>

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "orbis/CPasswordStrength.h"
#include "Orbis.h"
#include "Public/CModalSeam.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CRegExpValidator.h"

// What the form's generated header includes.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVariant>

#include "Public/Button/CPushButton.h"
#include "Public/LineEdit/CPasswordLineEdit.h"
#include "ui_COrbisComebackDlg.h"

namespace {
constexpr int kSecurityCodeChars = 128;
}  // namespace

COrbisComebackDlg::Mode COrbisComebackDlg::ModeOf(uint8_t ability) {
    if (ability & ORBIS_SUPPORT_KEY_NEW_PASSWORD) {
        return NewPasswordByKey;
    }
    return (ability & ORBIS_SUPPORT_KEY_DEFAULT_RESTORE) ? DefaultByKey : DefaultByCode;
}

COrbisComebackDlg::COrbisComebackDlg(QWidget* parent, UiORBIS_DEVICE_INFO* info)
    : CBaseDialog(parent, true, true, true, false, true),
      m_ui(std::make_unique<Ui_COrbisComebackDlg>()),
      m_info(),
      m_mode(DefaultByCode) {
    if (info != nullptr) {
        m_info = *info;
    }
    m_mode = ModeOf(m_info.byAbility);
    SetShowCloseBtn(true);
    m_ui->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Comeback"));

    SetOKBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &COrbisComebackDlg::OnComebackinfo);
    connect(m_ui->m_pBtnExport, &QPushButton::clicked, this, &COrbisComebackDlg::OnExportFile);
    connect(m_ui->m_pBtnImport, &QPushButton::clicked, this, &COrbisComebackDlg::OnImportFile);
    connect(m_ui->m_pPasswordLEdit, &QLineEdit::textChanged, this, &COrbisComebackDlg::OnTextChanged);

    m_ui->m_pLineEditPasswordComeback->setMaxLength(kSecurityCodeChars);
    CPasswordStrength::LimitToRecord(m_ui->m_pPasswordLEdit);
    CPasswordStrength::LimitToRecord(m_ui->m_pPasswordVerLEdit);
    CPasswordStrength::ShowRuleText(m_ui->m_pLabelLevelTip);

    QList<QWidget*> hidden;
    const QList<QWidget*> passwordRows = {
        m_ui->label_5,         m_ui->m_pPasswordLEdit, m_ui->label_6,        m_ui->m_pPasswordVerLEdit,
        m_ui->m_pLabelLevel1,  m_ui->m_pLabelLevel2,   m_ui->m_pLabelLevel3, m_ui->m_pLabelLevel,
        m_ui->m_pLabelLevelTip};
    switch (m_mode) {
        case NewPasswordByKey:
            hidden = {m_ui->label_7, m_ui->m_pLineEditPasswordComeback};
            break;
        case DefaultByKey:
            hidden = passwordRows + QList<QWidget*>{m_ui->label_7, m_ui->m_pLineEditPasswordComeback};
            break;
        case DefaultByCode:
            hidden =
                passwordRows + QList<QWidget*>{m_ui->label_8, m_ui->m_pBtnExport, m_ui->label_9, m_ui->m_pBtnImport};
            break;
    }
    for (QWidget* widget : hidden) {
        widget->hide();
    }
    if (m_mode == NewPasswordByKey) {
        // Taller only when the rule text's lines need it.
        resize(size().expandedTo(minimumSizeHint()));
    } else if (m_mode == DefaultByKey) {
        resize(413, 180);
    } else if (m_mode == DefaultByCode) {
        resize(413, 100);
    }
    ShowLevelInfo(0);
}

COrbisComebackDlg::~COrbisComebackDlg() = default;

std::string COrbisComebackDlg::Serial() const {
    return std::string(m_info.szSerialNo, strnlen(m_info.szSerialNo, sizeof(m_info.szSerialNo)));
}

void COrbisComebackDlg::Toast(const QString& text) {
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
        notices->ShowInformationAtScreenRightBottom(text, parentWidget(), false);
    }
}

void COrbisComebackDlg::ShowLevelInfo(int level) {
    CPasswordStrength::Show(level, m_ui->m_pLabelLevel1, m_ui->m_pLabelLevel2, m_ui->m_pLabelLevel3,
                            m_ui->m_pLabelLevel);
}

void COrbisComebackDlg::OnTextChanged(const QString& strText) { ShowLevelInfo(CPasswordStrength::Level(strText)); }

int COrbisComebackDlg::GetDeviceInfo(const char* serial, unsigned int command, void* in, unsigned int inSize, void* out,
                                     unsigned int outSize) {
    return ORBIS_GetDeviceConfig(serial, command, in, inSize, out, outSize);
}

void COrbisComebackDlg::ResetByKey(bool withPassword) {
    ORBIS_RESET_PARAM record;
    std::memset(&record, 0, sizeof(record));
    // Import refused a path that does not fit, so it is never cut here.
    const QByteArray path = m_keyFilePath.toLocal8Bit();
    std::memcpy(record.szKeyFilePath, path.constData(),
                std::min<size_t>(static_cast<size_t>(path.size()), sizeof(record.szKeyFilePath) - 1));
    if (withPassword) {
        const QByteArray password = m_ui->m_pPasswordLEdit->text().toUtf8();
        std::memcpy(record.szNewPassword, password.constData(),
                    std::min<size_t>(static_cast<size_t>(password.size()), sizeof(record.szNewPassword)));
    }
    const std::string serial = Serial();
    const bool done = ORBIS_ResetPasswd(serial.c_str(), &record) == 1;
    std::memset(&record, 0, sizeof(record));
    if (withPassword) {
        Toast(done ? tr("The password is reset.")
                   : tr("Operate failed!") + QStringLiteral("(%1)").arg(ORBIS_GetLastError()));
    } else {
        Toast(done ? tr("Restore default password succeed.")
                   : tr("Restore default password failed!") + QStringLiteral("(%1)").arg(ORBIS_GetLastError()));
    }
    accept();
}

void COrbisComebackDlg::OnComebackinfo() {
    switch (m_mode) {
        case NewPasswordByKey:
            if (CPasswordStrength::CheckNewPassword(m_ui->m_pPasswordLEdit, m_ui->m_pPasswordVerLEdit)) {
                ResetByKey(true);
            }
            return;
        case DefaultByKey:
            ResetByKey(false);
            return;
        case DefaultByCode: {
            QLineEdit* code = m_ui->m_pLineEditPasswordComeback;
            if (code->text().isEmpty()) {
                code->setFocus();
                CToolTip::showText(code->mapToGlobal(QPoint(0, 0)), tr("Password cannot be empty."), code);
                return;
            }
            const QByteArray bytes = code->text().toUtf8();
            const bool done = ORBIS_ResetDefaultPasswd(Serial().c_str(), bytes.constData()) == 1;
            Toast(done ? tr("Restore default password succeed.")
                       : tr("Restore default password failed!") + QStringLiteral("(%1)").arg(ORBIS_GetLastError()));
            accept();
            return;
        }
    }
}

void COrbisComebackDlg::OnExportFile() {
    ORBIS_RESET_FILE answer;
    std::memset(&answer, 0, sizeof(answer));
    if (GetDeviceInfo(Serial().c_str(), ORBIS_CONFIG_RESET_FILE, nullptr, 0, &answer, sizeof(answer)) == 0) {
        Toast(tr("Export failed.") + QStringLiteral("(%1)").arg(ORBIS_GetLastError()));
        return;
    }
    QFileDialog chooser(this, tr("Export File"), QStringLiteral("."), tr("XML (*.xml)"));
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    if (CModalSeam::ExecDialog(chooser) != QDialog::Accepted || chooser.selectedFiles().isEmpty()) {
        return;
    }
    QString name = chooser.selectedFiles().front();
    if (name.isEmpty()) {
        return;
    }
    if (!name.endsWith(QLatin1String(".xml"), Qt::CaseSensitive)) {
        name += QLatin1String(".xml");
    }
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        Toast(tr("Export failed."));
        return;
    }
    // A length word beyond the answer's data area cannot be trusted past it.
    const qint64 length = std::min<qint64>(answer.dwLength, static_cast<qint64>(sizeof(answer.byData)));
    const bool written = file.write(reinterpret_cast<const char*>(answer.byData), length) == length;
    file.close();
    Toast(written ? tr("Export completed.") : tr("Export failed."));
}

void COrbisComebackDlg::OnImportFile() {
    m_keyFilePath.clear();
    QFileDialog chooser(this, tr("Import File"), QStringLiteral("."));
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setFileMode(QFileDialog::ExistingFile);
    if (CModalSeam::ExecDialog(chooser) != QDialog::Accepted || chooser.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = chooser.selectedFiles().front();
    if (path.isEmpty()) {
        return;
    }
    if (path.toLocal8Bit().size() >= kKeyPathBytes) {
        // A cut path would name another file; the library would read that one.
        Toast(tr("The key file path is too long."));
        return;
    }
    m_keyFilePath = path;
    Toast(tr("Importing succeeded."));
}
