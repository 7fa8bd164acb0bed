#include "image/CUploadLogo.h"

#include <cstring>

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QPushButton>

#include "CDevConfigUnify.h"
#include "RecordSlot.h"
#include "Public/ToolTip/CToolTip.h"
#include "YKConfigPageHelper.h"
#include "YKRemOutputDebug.h"
#include "ui_CUploadLogo.h"

namespace YKConfig {

namespace {

constexpr DWORD kLogoSettingBytes = 36;

}  // namespace

SLogoFile SLogoFile::Read(const QString& path) {
    SLogoFile result;
    const QFileInfo info(path);
    const qint64 size = info.exists() ? info.size() : 0;
    if (size <= 0) {
        result.verdict = Empty;
        return result;
    }
    if (size > kMaxBytes) {
        result.verdict = TooLarge;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.verdict = OpenError;
        return result;
    }
    {
        // The reader decides from the bytes, not the name, and reads the
        // headers for the size only: no picture is decoded.
        QImageReader reader(&file);
        reader.setDecideFormatFromContent(true);
        if (!reader.canRead() || reader.format() != "bmp" || !reader.size().isValid()) {
            result.verdict = NotBmp;
            return result;
        }
    }
    if (!file.seek(0)) {
        result.verdict = OpenError;
        return result;
    }
    result.bytes = file.readAll();
    if (result.bytes.size() != size) {
        result.bytes.clear();
        result.verdict = OpenError;
        return result;
    }
    result.verdict = Ok;
    return result;
}

QString SLogoFile::VerdictText(EVerdict verdict) {
    switch (verdict) {
        case Empty:
            return CUploadLogo::tr("File size is 0 !");
        case TooLarge:
            return CUploadLogo::tr("File is larger than 1 MB !");
        case OpenError:
            return CUploadLogo::tr("File Open Error !");
        case NotBmp:
            return CUploadLogo::tr("File is not a BMP picture !");
        case Ok:
            break;
    }
    return QString();
}

CUploadLogo::CUploadLogo(QWidget* parent)
    : CBaseDialog(parent, true, false, false, false, true), m_ui(std::make_unique<Ui_CUploadLogo>()) {
    std::memset(&m_struDesc, 0, sizeof(m_struDesc));
    m_ui->setupUi(GetSetUpUiWidget());
    SetFixedSizeWithMargin(380, 100);
    SetBottomFixLocation(true);
    SetBottomVisible(false);

    if (QPushButton* confirm = ConfirmButtonOf(this)) {
        disconnect(confirm, &QPushButton::clicked, nullptr, nullptr);
        connect(confirm, &QPushButton::clicked, this, &CUploadLogo::SlotSettings);
    }

    m_ui->m_pcomboBoxUpdatefile->SetFileMode(CPathComboBox::ExistingFile);
    m_ui->m_pcomboBoxUpdatefile->SetPathTitle(tr("Open Logo File"));
    m_ui->m_pcomboBoxUpdatefile->SetFilter(tr("Upload Files") + QStringLiteral(" (*.bmp)"));
    m_ui->m_pcomboBoxUpdatefile->setToolTip(tr("Max size is 128*128."));
    m_ui->m_pLEditPicWidth->setEnabled(false);
    m_ui->m_pLEditPicHeight->setEnabled(false);

    connect(m_ui->m_pBtnUploadPic, &QPushButton::clicked, this, &CUploadLogo::OnUploadLogo);
}

CUploadLogo::~CUploadLogo() = default;

void CUploadLogo::SetChannelInfo(CDevConfigUnify* hub, int channel) {
    m_pDevConfigUnify = hub;
    m_context.SetHub(hub);
    m_iChannelNo = channel;
}

void CUploadLogo::SetPageContext(const CPageContext& context) {
    m_context = context;
    m_context.SetHub(m_pDevConfigUnify != nullptr ? m_pDevConfigUnify : context.Hub());
}

void CUploadLogo::InitLogoInfo(NET_DVR_LOGO_OVERLAYCFG setting) {
    m_struDesc.dwCoordinateX = setting.dwCoordinateX;
    m_struDesc.dwCoordinateY = setting.dwCoordinateY;
    m_struDesc.wPicWidth = setting.wPicWidth;
    m_struDesc.wPicHeight = setting.wPicHeight;
    m_ui->m_pLEditPicWidth->setText(QStringLiteral("0"));
    m_ui->m_pLEditPicHeight->setText(QStringLiteral("0"));
}

void CUploadLogo::SlotSettings() { accept(); }

void CUploadLogo::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            accept();
            return;
        default:
            CBaseDialog::keyPressEvent(event);
    }
}

void CUploadLogo::ShowLogoInformation(const QString& text) { m_context.Inform(this, text); }

void CUploadLogo::EnableUploadControls(bool enable) {
    m_ui->m_plabelUploadPic->setEnabled(enable);
    m_ui->m_pcomboBoxUpdatefile->setEnabled(enable);
    m_ui->m_pBtnUploadPic->setEnabled(enable);
    m_ui->m_plabelPicWidth->setEnabled(enable);
    m_ui->m_plabelPicHeight->setEnabled(enable);
}

void CUploadLogo::OnUploadLogo() {
    CPathComboBox* combo = m_ui->m_pcomboBoxUpdatefile;
    const QString path = combo->currentText().trimmed();
    if (path.isEmpty()) {
        combo->setFocus();
        CToolTip::showText(combo->mapToGlobal(QPoint(0, 0)), tr("Picture file path cannot be empty."), combo);
        return;
    }
    SLogoFile logo = SLogoFile::Read(path);
    if (logo.verdict != SLogoFile::Ok) {
        ShowLogoInformation(SLogoFile::VerdictText(logo.verdict));
        return;
    }
    m_struDesc.byOption1 = 0;
    m_struDesc.byOption2 = 0;
    m_struDesc.dwLogoSize = static_cast<DWORD>(logo.bytes.size());

    EnableUploadControls(false);
    const LONG login = m_pDevConfigUnify != nullptr ? m_pDevConfigUnify->GetUserID() : -1;
    if (m_context.Services().UploadLogo(login, m_iChannelNo, m_struDesc, logo.bytes)) {
        // The device's own account of the picture it took.
        CRecordSlot<CLogoOverLayConfig> current(m_pDevConfigUnify, m_iChannelNo);
        NET_DVR_LOGO_OVERLAYCFG setting;
        std::memset(&setting, 0, sizeof(setting));
        setting.dwSize = kLogoSettingBytes;
        if (current.Read(true).ok()) {
            setting = current.Get();
        } else {
            YK_REM_OutputDebug(YK_REM_LOG_INFO, "NET_DVR_GET_LOGO_OVERLAYCFG failed after Upload logo.");
        }
        m_ui->m_pLEditPicWidth->setText(QString::number(setting.wPicWidth));
        m_ui->m_pLEditPicHeight->setText(QString::number(setting.wPicHeight));
        ShowLogoInformation(tr("Upload Picture Succeed !"));
    } else {
        m_context.TakeSdkError();
        m_context.ShowLastError(this, tr("Upload logo failed."));
    }
    EnableUploadControls(true);
}

}  // namespace YKConfig
