#include "record/CFileSearch.h"

#include <new>

#include <QRadioButton>
#include <QStackedWidget>

#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "DeviceTypePredicates.h"
#include "Public/Layout/CPageStackFitter.h"
#include "RecordSlot.h"
#include "record/CRecordFileSearch.h"
#include "record/CSnapshotFileSearch.h"
#include "record/FilePageRules.h"
#include "ui_FileSearch.h"

namespace YKConfig {

CFileSearch::CFileSearch(QWidget* parent)
    : CContextPage(parent, false, false, false, false, true), m_ui(std::make_unique<Ui_FileSearch>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    connect(m_ui->m_pFileBackupBtn, &QPushButton::clicked, this, &CFileSearch::BackupFile);
    connect(m_ui->m_pRecordFileRadio, &QRadioButton::clicked, this, &CFileSearch::OnRecordFileRadioClick);
    connect(m_ui->m_pSnapshotFileRadio, &QRadioButton::clicked, this, &CFileSearch::OnSnapshotFileRadioClick);
    m_ui->m_pRecordFileRadio->setChecked(true);
}

CFileSearch::~CFileSearch() = default;

bool CFileSearch::ShowWnd() {
    InitData();
    BusinessControlDisplay();
    OnRecordFileRadioClick();
    return true;
}

void CFileSearch::InitData() {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return;
    }
    m_basicAbility = hub->GetBasicAbility();
    for (auto& entry : m_pages) {
        m_ui->m_pFileStackWidget->removeWidget(entry.second);
        delete entry.second;
    }
    m_pages.clear();
}

void CFileSearch::BusinessControlDisplay() {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return;
    }
    CRecordSlot<SoftHardwareConfig> device = hub->Record<SoftHardwareConfig>();
    if (!device.Read().ok()) {
        return;
    }
    const bool pictures = IsSupportSnapshotBackup(FilePageRules::DeviceType(device.Get()));
    m_ui->m_pRecordFileRadio->setVisible(pictures);
    m_ui->m_pSnapshotFileRadio->setVisible(pictures);
    m_ui->m_pFileBackupBtn->setVisible(FilePageRules::BackupShown(m_basicAbility, !m_ui->m_pFileBackupBtn->isHidden()));
}

CRecordFileSearch* CFileSearch::RecordPage() const {
    const auto found = m_pages.find(PageRecord);
    return found != m_pages.end() ? static_cast<CRecordFileSearch*>(found->second) : nullptr;
}

CSnapshotFileSearch* CFileSearch::SnapshotPage() const {
    const auto found = m_pages.find(PageSnapshot);
    return found != m_pages.end() ? static_cast<CSnapshotFileSearch*>(found->second) : nullptr;
}

template <class Page>
bool CFileSearch::ShowPage(int index, bool recordError) {
    const auto found = m_pages.find(index);
    if (found != m_pages.end()) {
        m_ui->m_pFileStackWidget->setCurrentWidget(found->second);
        return true;
    }
    Page* page = new (std::nothrow) Page(nullptr);
    if (page == nullptr) {
        if (recordError) {
            Context().SetLastError(0, CYKRemErrorCode::NoMemory);
        }
        Context().Inform(this, tr("Memory is not enough."));
        return false;
    }
    m_ui->m_pFileStackWidget->insertWidget(index, page);
    m_ui->m_pFileStackWidget->setCurrentWidget(page);
    page->SetPageContext(Context());
    page->ShowWnd();
    m_pages[index] = page;
    // The window stands alone, outside a page stack that would fit its
    // pages: its own labels and buttons, and the page's file tables, are
    // sized for a small font and would cut names, sizes and times.
    CPageStackFitter::FitPage(this);
    return true;
}

void CFileSearch::OnRecordFileRadioClick() { ShowPage<CRecordFileSearch>(PageRecord, true); }

void CFileSearch::OnSnapshotFileRadioClick() { ShowPage<CSnapshotFileSearch>(PageSnapshot, false); }

void CFileSearch::BackupFile() {
    if (m_ui->m_pRecordFileRadio->isChecked()) {
        if (CRecordFileSearch* page = RecordPage()) {
            page->BackupRecordFile();
        }
    } else if (CSnapshotFileSearch* page = SnapshotPage()) {
        page->BackupSnapshotFile();
    }
}

}  // namespace YKConfig
