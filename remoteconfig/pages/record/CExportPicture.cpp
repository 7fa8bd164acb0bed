#include "record/CExportPicture.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "CDevConfigUnify.h"
#include "CWarnInfoDlg.h"
#include "Public/ComboBox/CPathComboBox.h"
#include "Public/ToolTip/CToolTip.h"
#include "YKConfigUtility.h"
#include "record/CExportPictureRules.h"
#include "ui_CExportPicture.h"

namespace YKConfig {

CExportPicture::CExportPicture(std::vector<CPictureFile>& pictures, uint64_t totalBytes, int userId, QString first,
                               QString second, QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_CExportPicture>()),
      m_vecPictures(pictures),
      m_ullTotalBytes(totalBytes),
      m_iUserID(userId),
      m_strFirst(first),
      m_strSecond(second) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetCloseBtnBehavior(false);
    SetShowCloseBtn(false);
    RemoveMargin();
    SetFixedSizeWithMargin(480, 188);
    SetTitle(tr("Download"));
    m_ui->m_pFilePath->SetFileMode(CPathComboBox::Directory);
    m_ui->m_pprogressBar_Export->setRange(0, 100);
    m_ui->m_pprogressBar_Export->setValue(0);
    m_ui->m_plabel->show();
    // The progress caption keeps the room of its widest text, so the file
    // beside it does not move as the percentage grows; the form's cap was
    // drawn for "Process:" alone.
    m_ui->m_plabel->setMaximumWidth(QWIDGETSIZE_MAX);
    m_ui->m_plabel->setMinimumWidth(m_ui->m_plabel->fontMetrics().horizontalAdvance(tr("Process(%1%):").arg(100)));
    // A picture's path can be wider than the fixed dialog: the file label
    // takes what the row leaves, drawn elided, and names the path whole in
    // its tooltip, so it never pushes the buttons out of the dialog.
    m_ui->m_plabelFile->setMinimumWidth(1);
    ShowAllFileSize();
    connect(&m_thread, &CExportPicThread::SetExportProcessToView, this, &CExportPicture::OnExportProcess);
    connect(&m_thread, &CExportPicThread::SetFinishInfo, this, &CExportPicture::OnSetFinishInfo);
    connect(m_ui->m_pCloseBtn, &QPushButton::clicked, this, &CExportPicture::OnClose);
    connect(m_ui->m_pStartBtn, &QPushButton::clicked, this, &CExportPicture::OnStartExport);
    connect(m_ui->m_pStopBtn, &QPushButton::clicked, this, &CExportPicture::OnStopExport);
    // Return presses the hidden Confirm: it ends the dialog as Close does.
    SetOKBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CExportPicture::OnSlotSettings);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CExportPicture::OnClose);
}

CExportPicture::~CExportPicture() { StopAndWait(); }

void CExportPicture::JoinWindowOf(CDevConfigUnify* hub) {
    m_seat.SetStop([this] {
        StopAndWait();
        // Its count of pictures written is for a window nobody sees.
        QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
        reject();
    });
    m_seat.Join(hub != nullptr ? hub->Workers() : nullptr);
}

void CExportPicture::ShowAllFileSize() {
    m_ui->m_pAllFileLabel->setText(CExportPictureRules::SizeText(m_ullTotalBytes));
}

void CExportPicture::OnStartExport() {
    const QString folder = m_ui->m_pFilePath->currentText();
    if (folder.isEmpty()) {
        CToolTip::showText(m_ui->m_pFilePath->mapToGlobal(QPoint(0, 0)), tr("File path cannot be empty."),
                           m_ui->m_pFilePath);
        return;
    }
    unsigned long long total = 0;
    unsigned long long free = 0;
    const bool read = GetHDSpace(folder, total, free);
    switch (CExportPictureRules::StartDecision(read, free, m_ullTotalBytes)) {
        case CExportPictureRules::EStart::Start:
            StartThread();
            return;
        case CExportPictureRules::EStart::NotEnough:
            CWarnInfoDlg::showMessageInfo(tr("Warning"), tr("Free disk space is not enough!"), this);
            return;
        case CExportPictureRules::EStart::Ask:
            if (CWarnInfoDlg::CheckMessageInfo(tr("Warning"), tr("The free disk space cannot be read. Export anyway?"),
                                               this) == 1) {
                StartThread();
            }
            return;
    }
}

void CExportPicture::StartThread() {
    // A run that just reported its end may still be leaving run().
    m_thread.wait();
    m_seat.Rearm();
    m_ui->m_pFilePath->setEnabled(false);
    m_ui->m_pStartBtn->setEnabled(false);
    m_thread.SetServices(&m_context.Services());
    m_thread.SetPicInfo(m_vecPictures, m_ui->m_pFilePath->currentText(), QString(), m_iUserID);
    m_thread.start(QThread::InheritPriority);
}

void CExportPicture::OnExportProcess(qulonglong iSizes, QString strFile) {
    const int percent = CExportPictureRules::Percent(iSizes, m_ullTotalBytes);
    m_ui->m_pprogressBar_Export->setValue(percent);
    m_ui->m_plabel->setText(tr("Process(%1%):").arg(percent));
    m_ui->m_plabelFile->setText(strFile);
    m_ui->m_plabelFile->setToolTip(strFile);
}

void CExportPicture::OnSetFinishInfo(int iSuccessCounts, int iFailedCounts) {
    m_ui->m_pFilePath->setEnabled(true);
    m_ui->m_pStartBtn->setEnabled(true);
    m_context.Inform(this, tr("Export pictures successful:(%1), failed:(%2)").arg(iSuccessCounts).arg(iFailedCounts));
}

void CExportPicture::StopAndWait() {
    m_thread.stop();
    m_thread.wait();
}

void CExportPicture::OnStopExport() { StopAndWait(); }

void CExportPicture::OnClose() {
    StopAndWait();
    close();
}

void CExportPicture::OnSlotSettings() {
    StopAndWait();
    accept();
}

void CExportPicture::closeEvent(QCloseEvent* event) {
    // However the window is closed, the worker never outlives what it reports to.
    StopAndWait();
    CBaseDialog::closeEvent(event);
}

}  // namespace YKConfig
