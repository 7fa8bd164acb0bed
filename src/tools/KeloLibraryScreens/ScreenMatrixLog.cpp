#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QPushButton>

#include <string>
#include <vector>

#include "CMatrix.h"
#include "DeviceWindowShot.h"
#include "LibraryScreens.h"
#include "Public/CModalSeam.h"
#include "Public/Layout/CPageStackFitter.h"
#include "XRNetSDK.h"
#include "YKRemConfigApi.h"
#include "devlog/CShowLog.h"
#include "simctl/SimControl.h"
#include "simctl/SimLogControl.h"

namespace {

constexpr const char* kMatrixLogShotPanel =
    R"({"id": "matrix-log-shot", "address": "192.0.2.136", "password": "Demo12345", "deviceType": 100})";

// A morning of the panel's own log: logins from two operators' hosts, the
// subsystem plan set twice, and an exception the Operation search leaves out.
std::vector<simctl::DeviceLogEntry> MatrixLogShotEntries() {
    struct SShotEntry {
        int hour, minute, second;
        uint32_t major, minor;
        const char* user;
        const char* address;
        const char* info;
    };
    const SShotEntry entries[] = {
        {8, 2, 11, 3, 0x70, "admin", "192.0.2.77", "login from the control room"},
        {8, 5, 40, 3, 0xA3, "admin", "192.0.2.77", "decoder boards 1-2: wall layout day"},
        {8, 31, 7, 2, 0x31, "", "", "fan 2 below 1200 rpm"},
        {9, 14, 52, 3, 0x70, "operator", "192.0.2.80", "login from the lobby desk"},
        {9, 15, 3, 3, 0xA3, "operator", "192.0.2.80", "decoder board 2: camera cycle 4"},
        {11, 47, 29, 3, 0x70, "admin", "192.0.2.77", "login from the control room"},
    };
    std::vector<simctl::DeviceLogEntry> log;
    const QDate day(2026, 3, 10);
    for (const SShotEntry& e : entries) {
        simctl::DeviceLogEntry entry;
        entry.time = QDateTime(day, QTime(e.hour, e.minute, e.second)).toSecsSinceEpoch();
        entry.major = e.major;
        entry.minor = e.minor;
        entry.netUser = e.user;
        entry.address = e.address;
        entry.info = e.info;
        log.push_back(entry);
    }
    return log;
}

void MatrixLogShotChoose(QComboBox* box, int data) {
    if (box != nullptr) {
        box->setCurrentIndex(box->findData(data));
    }
}

}  // namespace

// The matrix log page as a dialog of its own over a matrix main panel the
// matrix model is logged in to: an Operation search By Type, its rows in the
// table and the Backup button under it.
QPixmap PictureMatrixLog() {
    std::string error;
    if (!simctl::AddDevice(kMatrixLogShotPanel, &error) ||
        !simctl::SetDeviceLog("matrix-log-shot", MatrixLogShotEntries()) || YK_REM_Init() != 1) {
        return QPixmap();
    }
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30("192.0.2.136", 8000, "admin", "Demo12345", &info);
    YKConfig::CMatrix* matrix = YKConfig::Singleton<YKConfig::CMatrix>::instance();
    QPixmap picture;
    if (login >= 0) {
        matrix->Init(static_cast<int>(login));
        YKConfig::CShowLog page(nullptr);
        page.SetTitle(QCoreApplication::translate("YKConfig::CShowLog", "Log"));
        // Shown as the windows show their pages, fitted to the program's
        // font.
        YKConfig::CPageStackFitter::FitPage(&page);
        page.resize(760, 528);
        page.move(20, 20);
        page.show();
        MatrixLogShotChoose(page.findChild<QComboBox*>(QStringLiteral("m_pcomboBox_Mode")), 1);
        MatrixLogShotChoose(page.findChild<QComboBox*>(QStringLiteral("m_pcomboBox_Main")), 3);
        YKConfig::CModalSeam::ScopedHooks hooks([](YKConfig::CModalSeam::Kind, const QString&, const QString&,
                                                   QMessageBox::StandardButtons) { return QMessageBox::Ok; },
                                                // The progress closes itself once every row is in.
                                                &DeviceWindowShot::SettleUntilFinished);
        if (auto* search = page.findChild<QPushButton*>(QStringLiteral("m_ppushButton_Search"))) {
            search->click();
        }
        picture = WithCaption(GrabShown(&page), page.windowTitle());
        page.hide();
        matrix->Unbind();
        NET_DVR_Logout_V30(login);
    }
    YK_REM_Cleanup();
    return picture;
}
