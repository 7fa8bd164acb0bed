#include "playback/CRemoteSearchDownLoad.h"

#include "BusinessRelated/DiskSpace.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/CErrorInfoMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Public/Table/CTableView.h"
#include "Public/Validator/CIntValidator.h"
#include "playback/CDownloadStatus.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QStandardItemModel>

using Kelo7310::CPlaybackFile;
using Kelo7310::CPlaybackRemote;

CRemoteSearchDownLoad::CRemoteSearchDownLoad(QWidget* parent, bool showFlowControl)
    : CBaseDialog(parent, false, false, false, false, false), m_bShowFlowControl(showFlowControl) {
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    resize(650, 600);
    SetShowCloseBtn(true);
    SetCloseBtnBehavior(false);

    QWidget* content = GetSetUpUiWidget();
    auto* grid = new QGridLayout(content);
    grid->setObjectName("pGridLayout");

    m_pTable = new CTableView(content);
    m_pModel = new QStandardItemModel(0, 4, m_pTable);
    m_pModel->setHorizontalHeaderLabels({tr("ID"), tr("Tag Name"), tr("Tag Time"), tr("Status")});
    m_pTable->setModel(m_pModel);
    m_pModel->setHeaderData(ColumnID, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int widths[] = {60, 160, 160, 160};
    for (int column = 0; column < 4; ++column) {
        m_pTable->setColumnWidth(column, widths[column]);
    }
    grid->addWidget(m_pTable, 0, 0);

    auto* row = new QHBoxLayout();
    row->setObjectName("pHLayout");
    m_pSpeedLabel = new QLabel(tr("Flow Control(kbps):"), content);
    m_pSpeedEdit = new QLineEdit(content);
    m_pSpeedEdit->setValidator(new CIntValidator(0, 32768, m_pSpeedEdit));
    m_pBtnSet = new QPushButton(tr("Set"), content);
    m_pBtnSet->setFixedWidth(80);
    m_pBtnSet->setEnabled(false);
    row->addWidget(m_pSpeedLabel);
    row->addWidget(m_pSpeedEdit);
    row->addWidget(m_pBtnSet);
    m_pSpeedLabel->setVisible(showFlowControl);
    m_pSpeedEdit->setVisible(showFlowControl);
    m_pBtnSet->setVisible(showFlowControl);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtnDown = new QPushButton(tr("DownLoad"), content);
    m_pBtnDown->setObjectName("m_pBtnDown");
    m_pBtnStop = new QPushButton(tr("Stop"), content);
    m_pBtnStop->setObjectName("m_pBtnStop");
    m_pBtnCancel = new QPushButton(tr("Cancel"), content);
    m_pBtnCancel->setObjectName("m_pBtnCancel");
    for (QPushButton* button : {m_pBtnDown, m_pBtnStop, m_pBtnCancel}) {
        button->setFixedWidth(80);
        row->addWidget(button);
    }
    m_pBtnDown->setEnabled(false);
    m_pBtnStop->setEnabled(false);
    grid->addLayout(row, 1, 0);

    m_pCheckTimer = CTimerFactory::Create(this);
    m_pCheckTimer->SetInterval(kCheckMs);

    connect(m_pBtnDown, &QPushButton::clicked, this, &CRemoteSearchDownLoad::OnDownLoad);
    connect(m_pBtnStop, &QPushButton::clicked, this, &CRemoteSearchDownLoad::OnStop);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &QDialog::close);
    connect(m_pBtnSet, &QPushButton::clicked, this, &CRemoteSearchDownLoad::OnSlotSetSpeedControl);
    connect(m_pCheckTimer, &CWidgetTimer::SignalTimeout, this, &CRemoteSearchDownLoad::OnDownLoadCheck);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CRemoteSearchDownLoad::OnClickedCloseBtn);
    connect(m_pTable, &CTableView::SignalHeaderCheckStateChanged, this,
            &CRemoteSearchDownLoad::OnHearderCheckStateChanged);
}

CRemoteSearchDownLoad::~CRemoteSearchDownLoad() {
    if (m_pPlaybackRemote != nullptr) {
        m_pPlaybackRemote->StopDownload();
    }
    m_pCheckTimer->Stop();
}

bool CRemoteSearchDownLoad::IsChecking() const { return m_pCheckTimer->IsActive(); }

void CRemoteSearchDownLoad::SetDownloadFiles(std::vector<CPlaybackFile*>& files, CPlaybackRemote* remote) {
    m_pPlaybackRemote = remote;
    m_vecFiles = files;
    if (remote == nullptr) {
        return;
    }
    m_statusCells.clear();
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_pModel->setRowCount(static_cast<int>(files.size()));
    for (int row = 0; row < static_cast<int>(files.size()); ++row) {
        const CPlaybackFile* file = files[static_cast<size_t>(row)];
        CDownloadStatus::SetFileRow(m_pModel, row, ColumnID, ColumnName,
                                    {qKelo7310::ConvertToUnicode(file->GetFileName().c_str(), false),
                                     QDateTime::fromSecsSinceEpoch(file->GetBegTime()).toString("yyyy-MM-dd hh:mm:ss"),
                                     CDownloadStatus::Text(CDownloadStatus::Wait)});
    }
}

bool CRemoteSearchDownLoad::HeaderUnchecked() const {
    return m_pModel->headerData(ColumnID, Qt::Horizontal, Qt::CheckStateRole).toInt() == Qt::Unchecked;
}

bool CRemoteSearchDownLoad::IsDownloading() const {
    return m_pPlaybackRemote != nullptr && m_pPlaybackRemote->GetDownloader().IsDownloading();
}

void CRemoteSearchDownLoad::Toast(const QString& text) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformationAtScreenRightBottom(text, this, false);
    }
}

void CRemoteSearchDownLoad::ToastAndEvent(const QString& text) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInfoAtRightBottomANDAddEvent(text, this);
    }
}

void CRemoteSearchDownLoad::OnDownLoad() {
    const int space = CheckVedioSpace(QString());
    if (space != 0) {
        ToastAndEvent(Kelo7310::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(static_cast<unsigned>(space)));
        return;
    }
    m_statusCells.clear();
    std::vector<CPlaybackFile*> wanted;
    for (int row = 0; row < m_pModel->rowCount() && row < static_cast<int>(m_vecFiles.size()); ++row) {
        if (m_pModel->item(row, ColumnID)->checkState() == Qt::Checked) {
            wanted.push_back(m_vecFiles[static_cast<size_t>(row)]);
            m_statusCells.append(m_pModel->item(row, ColumnStatus));
        }
    }
    if (wanted.empty()) {
        Toast(tr("Please select download file."));
        return;
    }
    if (m_pPlaybackRemote == nullptr) {
        return;
    }
    Kelo7310::CHandle<Kelo7310::CStream> camera = m_pPlaybackRemote->GetStreamHandle();
    unsigned int cameraKey = 0xFFFFFFFFu;
    QString cameraName;
    try {
        cameraKey = camera->GetLSH();
        cameraName = qKelo7310::ConvertToUnicode(camera->GetStreamData().Name, false);
    } catch (const Kelo7310::CHandleException&) {
    }
    if (!Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->VerifyCurUserPermis(
            Kelo7310::tagPermissionData::DownloadRemoteFile, cameraKey)) {
        Toast(cameraName + " " + tr("No remote download privilege."));
        return;
    }
    std::vector<unsigned long> resumePositions;
    std::vector<unsigned int> resumeKeys;
    CDownloadStatus::ResumeLists(m_statusCells, resumePositions, resumeKeys);
    if (m_pPlaybackRemote->StartDownload(wanted, resumePositions, resumeKeys)) {
        m_pCheckTimer->Start(kCheckMs);
    } else if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowLastErrorInfo(m_pPlaybackRemote, tr("Start remote download failed!"), QString(), this);
    }
}

void CRemoteSearchDownLoad::OnDownLoadCheck() {
    m_iSpaceError = CheckVedioSpace(QString());
    if (m_iSpaceError != 0) {
        if (m_pPlaybackRemote != nullptr) {
            m_pPlaybackRemote->StopDownload();
        }
        m_pCheckTimer->Stop();
    }
}

void CRemoteSearchDownLoad::OnStop() {
    if (m_pPlaybackRemote != nullptr) {
        m_pPlaybackRemote->StopDownload();
    }
    m_pCheckTimer->Stop();
}

QStandardItem* CRemoteSearchDownLoad::StatusCell(int index) const {
    return index >= 0 && index < m_statusCells.size() ? m_statusCells[index] : nullptr;
}

void CRemoteSearchDownLoad::RestoreStopped() {
    m_pTable->setEnabled(true);
    if (!IsDownloading()) {
        m_pBtnDown->setEnabled(!HeaderUnchecked());
    }
    m_pBtnStop->setEnabled(false);
    m_pBtnSet->setEnabled(false);
    m_pCheckTimer->Stop();
}

void CRemoteSearchDownLoad::SetState(CPlaybackRemote::StateType state, REMOTE_PLAYBACK_DATA data) {
    QStandardItem* cell = StatusCell(data.iValue);
    switch (state) {
        case CPlaybackRemote::StateDownloadStart:
            m_pTable->setEnabled(false);
            m_pBtnDown->setEnabled(false);
            m_pBtnStop->setEnabled(true);
            m_pBtnSet->setEnabled(true);
            break;
        case CPlaybackRemote::StateDownloadStop:
            RestoreStopped();
            CDownloadStatus::ApplyState(cell, state);
            if (m_iSpaceError != 0) {
                ToastAndEvent(Kelo7310::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(
                    static_cast<unsigned>(m_iSpaceError)));
                m_iSpaceError = 0;
            }
            break;
        case CPlaybackRemote::StateDownloadFinished:
            RestoreStopped();
            break;
        case CPlaybackRemote::StateDownloadException:
            RestoreStopped();
            CDownloadStatus::ApplyState(cell, state);
            break;
        case CPlaybackRemote::StateDownloadFileStart:
            CDownloadStatus::ApplyState(cell, state);
            break;
        case CPlaybackRemote::StateDownloadFileFinished:
            if (CDownloadStatus::ApplyState(cell, state)) {
                m_pModel->item(cell->row(), ColumnID)->setCheckState(Qt::Unchecked);
            }
            break;
        default:
            break;
    }
}

void CRemoteSearchDownLoad::OnHearderCheckStateChanged() {
    if (!IsDownloading()) {
        m_pBtnDown->setEnabled(!HeaderUnchecked());
    }
}

void CRemoteSearchDownLoad::OnSlotSetSpeedControl() {
    const unsigned int speed = m_pSpeedEdit->text().isEmpty() ? 0u : m_pSpeedEdit->text().toUInt();
    const bool set = m_pPlaybackRemote != nullptr && m_pPlaybackRemote->GetDownloader().SetDownloadSpeed(speed);
    Toast(set ? tr("Flow control set successful.") : tr("Flow control set failed."));
}

void CRemoteSearchDownLoad::OnClickedCloseBtn() { hide(); }
