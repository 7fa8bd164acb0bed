// The files page of the device configuration window on the simulated demo
// recorder, on a clock held at noon: the channels it offers and the record
// search page by page, as an operator uses them.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QPushButton>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CDeviceConfig.h"
#include "Public/Dialog/CProgress.h"
#include "Public/Table/CTableView.h"
#include "Zul.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "simctl/SimSearchControl.h"

namespace ykremwindow {
namespace devicefilespage {

using YKConfig::CProgress;
using YKConfig::CTableView;
using YKConfig::ProgressInfo;

constexpr int kDeviceFilesItem = 5;
constexpr int kDeviceFilesGroup = 6;
constexpr int kDeviceFilesIpCamera01 = 33;

QDateTime DeviceFilesNoon() { return QDateTime(QDate(2026, 3, 10), QTime(12, 0, 0)); }

std::vector<simctl::SearchRecord> DeviceFilesRecordings(int count) {
    std::vector<simctl::SearchRecord> records;
    const time_t first = QDateTime(DeviceFilesNoon().date(), QTime(1, 0, 0)).toSecsSinceEpoch();
    for (int i = 0; i < count; ++i) {
        simctl::SearchRecord record;
        record.begin = first + 60 * i;
        record.end = record.begin + 59;
        record.fileName = "ch33_" + std::to_string(100000 + i);
        record.size = 1048576;
        record.locked = i % 3 == 0;
        records.push_back(record);
    }
    return records;
}

std::vector<std::string> DeviceFilesDetails(const char* function) {
    std::vector<std::string> details;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        if (call.function == function) {
            details.push_back(call.detail);
        }
    }
    return details;
}

class DeviceFilesPageTest : public DeviceConfigWindowFixture {
protected:
    void SetUp() override {
        DeviceConfigWindowFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ZUL_Clock_SetManual(DeviceFilesNoon().toMSecsSinceEpoch());
        m_dialogAnswer = [this](QDialog& dialog) { return Answer(dialog); };
    }
    void TearDown() override {
        DeviceConfigWindowFixture::TearDown();
        ZUL_Clock_UseReal();
    }

    template <class T>
    T* W(const char* name) { return Field<T>(m_window, name); }
    CTableView& Table() { return *W<CTableView>("m_pFileTableView"); }

    int Answer(QDialog& dialog) {
        auto* progress = qobject_cast<CProgress*>(&dialog);
        if (progress == nullptr) {
            m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
            return 0;
        }
        ++m_shown;
        bool done = false;
        QObject::connect(m_window, &YKConfig::CDeviceConfig::SetProgressChanged, progress,
                         [this, progress](ProgressInfo) { m_steps.emplace_back(Table().GetRowCount(), progress->Percent()); });
        QObject::connect(progress, &QDialog::finished, [&](int) { done = true; });
        if (m_during) {
            const auto once = std::move(m_during);
            m_during = nullptr;
            once(*progress);
        }
        EXPECT_TRUE(kelotest::AdvanceClockUntil(
            [&] {
                if (!done) {
                    QCoreApplication::processEvents();
                }
                return done;
            },
            5));
        return 1;
    }

    void Search() {
        m_shown = 0;
        m_steps.clear();
        W<QPushButton>("m_pFileSearchBtn")->click();
        QCoreApplication::processEvents();
    }

    int m_shown = 0;
    std::vector<std::pair<int, int>> m_steps;
    std::function<void(CProgress&)> m_during;
};

TEST_F(DeviceFilesPageTest, ARecordSearchFillsTheTableFiftyRowsAPage) {
    ASSERT_TRUE(simctl::SetRecordings(kDemoRecorderId, kDeviceFilesIpCamera01, DeviceFilesRecordings(120)));
    ASSERT_NE(nullptr, Open());
    ASSERT_TRUE(Click(kDeviceFilesItem, kDeviceFilesGroup));
    EXPECT_EQ(W<QWidget>("m_pPageFiles"), CurrentPage());
    EXPECT_EQ("Search and view the record files of a device.", Header());
    EXPECT_EQ(QDateTime(DeviceFilesNoon().date(), QTime(0, 0, 0)),
              W<QDateTimeEdit>("m_pFileStartDateTimeEdit")->dateTime());
    EXPECT_EQ(QDateTime(DeviceFilesNoon().date(), QTime(23, 59, 59)),
              W<QDateTimeEdit>("m_pFileStopDateTimeEdit")->dateTime());
    auto* channels = W<QComboBox>("m_pcomboBoxChannel");
    const int ip01 = channels->findText(QStringLiteral("IP Camera 01"));
    ASSERT_GE(ip01, 0);
    channels->setCurrentIndex(ip01);

    simctl::ClearCallLog();
    Search();
    EXPECT_EQ(1, m_shown);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{50, 41}, {100, 83}, {120, 100}}), m_steps);
    EXPECT_FALSE(m_window->FileSearchThread().isRunning());
    ASSERT_EQ(120, Table().GetRowCount());
    EXPECT_EQ(QStringLiteral("120"), Table().GetText(119, 0));
    EXPECT_EQ(QStringLiteral("ch33_100000"), Table().GetText(0, 1));
    EXPECT_EQ(QStringLiteral("1,024KB"), Table().GetText(0, 2));
    EXPECT_EQ(QStringLiteral("Locked"), Table().GetText(0, 5));
    EXPECT_TRUE(TakeEvents().empty());
    const std::vector<std::string> asked = DeviceFilesDetails("NET_DVR_FindFile_V40");
    ASSERT_EQ(1u, asked.size());
    EXPECT_EQ(0u, asked[0].find("channel=33 type=255 ")) << asked[0];

    // A visit again empties the table, the chosen channel stays.
    ASSERT_TRUE(Click(5, 16));
    ASSERT_TRUE(Click(kDeviceFilesItem, kDeviceFilesGroup));
    EXPECT_EQ(0, Table().GetRowCount());
    EXPECT_EQ(QStringLiteral("IP Camera 01"), channels->currentText());
}

TEST_F(DeviceFilesPageTest, NothingFoundStopBeforeStartAndCancelAreTold) {
    ASSERT_TRUE(simctl::SetRecordings(kDemoRecorderId, kDeviceFilesIpCamera01, DeviceFilesRecordings(120)));
    ASSERT_NE(nullptr, Open());
    ASSERT_TRUE(Click(kDeviceFilesItem, kDeviceFilesGroup));
    auto* channels = W<QComboBox>("m_pcomboBoxChannel");
    channels->setCurrentIndex(channels->findText(QStringLiteral("IP Camera 01")));

    // Cancelled once the first page is in: its rows stay, the thread is joined.
    int rowsAtCancel = -1;
    bool joined = false;
    m_during = [&](CProgress& progress) {
        auto* once = new QObject(m_window);
        QObject::connect(m_window, &YKConfig::CDeviceConfig::SetProgressChanged, once, [&, once](ProgressInfo) {
            QObject::disconnect(once, nullptr, nullptr, nullptr);
            once->deleteLater();
            rowsAtCancel = Table().GetRowCount();
            progress.reject();
            joined = !m_window->FileSearchThread().isRunning();
        });
    };
    Search();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(1, m_shown);
    EXPECT_EQ(50, rowsAtCancel);
    EXPECT_TRUE(joined) << "the cancel waits for the thread";
    EXPECT_GE(Table().GetRowCount(), 50) << "the rows delivered stay";
    EXPECT_LT(Table().GetRowCount(), 120);
    EXPECT_TRUE(TakeEvents().empty());

    // Stop before start: told, no search.
    simctl::ClearCallLog();
    auto* stop = W<QDateTimeEdit>("m_pFileStopDateTimeEdit");
    stop->setDateTime(QDateTime(DeviceFilesNoon().date(), QTime(0, 0, 0)).addSecs(-1));
    Search();
    EXPECT_EQ(0, m_shown);
    EXPECT_TRUE(DeviceFilesDetails("NET_DVR_FindFile_V40").empty());
    EXPECT_EQ((std::vector<std::string>{"Information: The start time should be earlier than end time."}),
              TakeEvents());

    // Equal times go to the device, which has the last word on them.
    stop->setDateTime(W<QDateTimeEdit>("m_pFileStartDateTimeEdit")->dateTime());
    Search();
    EXPECT_EQ(1u, DeviceFilesDetails("NET_DVR_FindFile_V40").size());
    TakeEvents();

    // Nothing found (a day long before the recordings) is told once the
    // progress closed.
    const QDate before = DeviceFilesNoon().date().addYears(-5);
    W<QDateTimeEdit>("m_pFileStartDateTimeEdit")->setDateTime(QDateTime(before, QTime(0, 0, 0)));
    stop->setDateTime(QDateTime(before, QTime(23, 59, 59)));
    Search();
    EXPECT_EQ(1, m_shown);
    EXPECT_EQ((std::vector<std::string>{"Information: No file found!"}), TakeEvents());
    EXPECT_EQ(0, Table().GetRowCount());
}

TEST_F(DeviceFilesPageTest, BackupVolumeClearsTheTableAndHidesTheNameColumn) {
    ASSERT_TRUE(simctl::SetRecordings(kDemoRecorderId, kDeviceFilesIpCamera01, DeviceFilesRecordings(3)));
    ASSERT_NE(nullptr, Open());
    ASSERT_TRUE(Click(kDeviceFilesItem, kDeviceFilesGroup));
    auto* channels = W<QComboBox>("m_pcomboBoxChannel");
    channels->setCurrentIndex(channels->findText(QStringLiteral("IP Camera 01")));
    Search();
    ASSERT_EQ(3, Table().GetRowCount());
    auto* backup = W<QCheckBox>("m_pCheckBoxBackup");
    backup->setChecked(true);
    EXPECT_EQ(0, Table().GetRowCount());
    EXPECT_TRUE(Table().isColumnHidden(1));
    backup->setChecked(false);
    EXPECT_FALSE(Table().isColumnHidden(1));
}

}  // namespace devicefilespage
}  // namespace ykremwindow
