#include "record/FileDownloadDialog.h"

#include <QCloseEvent>
#include <QPushButton>

#include "Public/GuiTextCodec.h"
#include "Public/Layout/CPageStackFitter.h"
#include "Public/Layout/FixedTextFit.h"
#include "Public/Table/CTableView.h"
#include "record/FileDownloadModel.h"
#include "ui_FileDownloadDialog.h"

namespace YKConfig {

FileDownloadDialog::FileDownloadDialog(QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true), m_ui(std::make_unique<Ui_FileDownloadDialog>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    // The title bar's close stops the queue as Cancel does.
    SetCloseBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &FileDownloadDialog::Cancel);
    SetTitle(tr("Backup"));
    RemoveMargin();
    SetFixedSizeWithMargin(620, 481);
    m_pModel = new FileDownloadModel(m_ui->viewFileList);
    m_ui->viewFileList->setModel(m_pModel);
    const int widths[] = {50, 170, 50, 140, 140};
    for (int column = 0; column < 5; ++column) {
        m_ui->viewFileList->setColumnWidth(column, widths[column]);
    }
    connect(m_pModel, &FileDownloadModel::signalDownloadAllFinished, this, &FileDownloadDialog::OnFinishAll);
    connect(m_ui->btnDownload, &QPushButton::clicked, this, &FileDownloadDialog::StartDownload);
    connect(m_ui->btnStop, &QPushButton::clicked, this, &FileDownloadDialog::StopDownload);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &FileDownloadDialog::Cancel);
    m_ui->btnStop->setEnabled(false);
    // The dialog keeps its size; its columns and buttons, laid out for a
    // smaller font, grow to their texts, the list scrolling sideways.
    CPageStackFitter::FitFormTexts(this);
    FitTextMinimumsToFont(this);
}

FileDownloadDialog::~FileDownloadDialog() {
    if (m_pModel != nullptr) {
        m_pModel->StopDownload();
    }
}

void FileDownloadDialog::Init(std::vector<FileItem> files, QString folder, int loginId) {
    if (folder.isEmpty() || loginId < 0) {
        return;
    }
    m_strFolder = folder;
    m_iLoginID = loginId;
    m_ui->btnCancel->setText(tr("Cancel"));
    m_pModel->SetLoginAndFolder(loginId, ConvertFromUnicodeQString(folder, false));
    for (const FileItem& file : files) {
        m_pModel->AddDownloadItem(file);
    }
}

void FileDownloadDialog::OnFinishAll() {
    m_ui->btnDownload->setEnabled(false);
    m_ui->btnStop->setEnabled(false);
    m_ui->btnCancel->setText(tr("Finished"));
}

void FileDownloadDialog::StartDownload() {
    m_ui->btnDownload->setEnabled(false);
    m_ui->btnStop->setEnabled(true);
    m_pModel->StartNextTask();
}

void FileDownloadDialog::StopDownload() {
    m_pModel->StopDownload();
    m_pModel->ManualState();
    m_ui->btnDownload->setEnabled(true);
    m_ui->btnStop->setEnabled(false);
}

void FileDownloadDialog::Cancel() {
    m_pModel->StopDownload();
    close();
}

void FileDownloadDialog::closeEvent(QCloseEvent* event) {
    m_pModel->StopDownload();
    CBaseDialog::closeEvent(event);
}

}  // namespace YKConfig
