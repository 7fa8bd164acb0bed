#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

#include "CDevConfigUnify.h"
#include "DeviceWindowShot.h"
#include "LibraryScreens.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CProgress.h"
#include "Public/Table/CTableView.h"
#include "XRNetSDK.h"
#include "YKRemConfigApi.h"
#include "record/CFileSearch.h"
#include "record/CRecordFileSearch.h"
#include "record/CSnapshotFileSearch.h"

namespace {

// The file search of the demo recorder as the alarm host's window hosts it:
// a hub logged in and with its capabilities, the window shown on it.
class FileSearchShot {
public:
    FileSearchShot() {
        m_initialised = YK_REM_Init() == 1;
        NET_DVR_DEVICEINFO_V30 info{};
        m_login = NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "Demo12345", &info);
        m_hub = std::make_unique<YKConfig::CDevConfigUnify>(1);
        m_hub->SetUserID(static_cast<int>(m_login));
        m_hub->InitAbility();
        m_hub->EndInitAbility();
        m_files = std::make_unique<YKConfig::CFileSearch>(nullptr);
        m_files->SetDevConfigUnify(m_hub.get());
        m_files->resize(760, 600);
        m_files->ShowWnd();
        m_files->show();
        Settle();
        // A host gives its page at least the room its form asks for: the
        // record list's minimum height does not fit the picture's 600 px.
        m_files->resize(m_files->size().expandedTo(m_files->minimumSizeHint()));
        Settle();
    }
    ~FileSearchShot() {
        m_files.reset();
        m_hub.reset();
        NET_DVR_Logout_V30(m_login);
        if (m_initialised) {
            YK_REM_Cleanup();
        }
    }

    YKConfig::CFileSearch& Files() const { return *m_files; }

    // Presses Search; the progress dialog runs until it closes by itself.
    static void Search(QPushButton* button) {
        YKConfig::CModalSeam::SetDialogHook(&DeviceWindowShot::SettleUntilFinished);
        button->click();
        YKConfig::CModalSeam::SetDialogHook(YKConfig::CModalSeam::DialogHook());
        Settle();
    }

    static void Settle() {
        for (int i = 0; i < 40; ++i) {
            QCoreApplication::processEvents();
        }
    }

private:
    bool m_initialised = false;
    long m_login = -1;
    std::unique_ptr<YKConfig::CDevConfigUnify> m_hub;
    std::unique_ptr<YKConfig::CFileSearch> m_files;
};

}  // namespace

// The record files of IP Camera 01 today, with their sizes and lock state,
// three of them ticked for a backup.
QPixmap PictureRecordSearch() {
    FileSearchShot shot;
    YKConfig::CRecordFileSearch* page = shot.Files().RecordPage();
    if (page == nullptr) {
        return QPixmap();
    }
    FileSearchShot::Search(page->findChild<QPushButton*>(QStringLiteral("m_pFileSearchBtn")));
    auto* table = page->findChild<YKConfig::CTableView*>(QStringLiteral("m_pFileTableView"));
    if (table == nullptr) {
        return QPixmap();
    }
    for (const int row : {0, 2, 3}) {
        table->SetCheckState(row, 0, true);
    }
    table->scrollToTop();
    return WithCaption(GrabShown(&shot.Files()), QObject::tr("File Search"));
}

// The pictures of IP Camera 01 today.
QPixmap PictureSnapshotSearch() {
    FileSearchShot shot;
    shot.Files().findChild<QRadioButton*>(QStringLiteral("m_pSnapshotFileRadio"))->click();
    YKConfig::CSnapshotFileSearch* page = shot.Files().SnapshotPage();
    if (page == nullptr) {
        return QPixmap();
    }
    FileSearchShot::Search(page->findChild<QPushButton*>(QStringLiteral("m_pSnapshotSearchBtn")));
    if (auto* table = page->findChild<YKConfig::CTableView*>(QStringLiteral("m_pSnapshotFileList"))) {
        table->scrollToTop();
    }
    return WithCaption(GrabShown(&shot.Files()), QObject::tr("File Search"));
}

// The window as it opens on the recorder: both radio buttons, the record
// search and Backup.
QPixmap PictureFileSearch() {
    FileSearchShot shot;
    return WithCaption(GrabShown(&shot.Files()), QObject::tr("File Search"));
}
