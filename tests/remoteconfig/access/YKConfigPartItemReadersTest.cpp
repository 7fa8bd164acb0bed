// The readers behind the pages that take one item of a status batch: the
// alarm panel's external device state and the decoder card's window state.
// An item answered with status 0 and a size word of half its record is part
// of it: the read fails, told once where a refused item is told, and nothing
// of the part is shown.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include "Public/Table/CTableView.h"
#include "XRNetSDK.h"
#include "decoder/CCodeDisplay.h"
#include "decoder/CDisplayControl.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "simctl/SimBatchControl.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace partitemreaders {
namespace {

using ykremwindow::AlarmHostWindowFixture;
using ykremwindow::Field;

constexpr int kExternalStatusItem = 4;
constexpr int kCodeDisplayGroup = 17;
const char* const kCardRecorderId = "recorder16";

class PartItemReadersTest : public AlarmHostWindowFixture {
protected:
    // The external device page's table, one line per row.
    static std::string TableText(QWidget* page) {
        auto* table = page->findChild<YKConfig::CTableView*>(QStringLiteral("m_ptreeView_Status"));
        std::string text;
        for (int row = 0; row < table->GetRowCount(); ++row) {
            text += table->GetText(row, 0).toStdString() + "=" + table->GetText(row, 1).toStdString() + "\n";
        }
        return text;
    }
    static std::string WindowText(QWidget* control) {
        return Field<QComboBox>(control, "m_comboBox_CodeChan")->currentText().toStdString() + " " +
               Field<QComboBox>(control, "m_comboBox_Audio")->currentText().toStdString() + " " +
               (Field<QCheckBox>(control, "m_pcheckBox_WinStatus")->isChecked() ? "on" : "off");
    }
};

struct SReaderRow {
    const char* what;
    // The size of the item's record; the part states half of it.
    uint32_t recordSize;
    // What the one box of a failed read names.
    const char* told;
    // Whether a failed read leaves what the last read showed (else it
    // shows nothing).
    bool keepsShown;
    // Opens the reader's page; then each call of the returned read reads
    // the device once and gives what the page shows of it.
    std::function<std::function<std::string()>()> open;
    // Changes what the device holds, so a part taken shows.
    std::function<void()> change;
};

TEST_F(PartItemReadersTest, APartItemIsAFailedReadToldOnceAndNotShown) {
    std::unique_ptr<YKConfig::CDisplayControl> control;
    const SReaderRow rows[] = {
        {"the alarm panel's external device", sizeof(NET_DVR_ALARMHOST_EXTERNAL_DEVICE_STATE), "External device status",
         false,
         [this]() -> std::function<std::string()> {
             if (OpenPanel(kStatusWindow) == nullptr || !Click(kExternalStatusItem, 0)) {
                 return nullptr;
             }
             QWidget* page = CurrentPage();
             return [page]() {
                 page->findChild<QPushButton*>(QStringLiteral("btnRefresh"))->click();
                 return TableText(page);
             };
         },
         [] {}},
        {"the decoder card's window", sizeof(DisplayWindowStatus), "Get window status failed.", true,
         [this, &control]() -> std::function<std::string()> {
             if (Open(kSecondRecorder) == nullptr || !Click(-1, kCodeDisplayGroup)) {
                 return nullptr;
             }
             auto* page = m_window->findChild<YKConfig::CCodeDisplay*>();
             if (page == nullptr) {
                 return nullptr;
             }
             simctl::SetDisplayWindow(kCardRecorderId, 1, 1, true, 3, true);
             control = std::make_unique<YKConfig::CDisplayControl>(page);
             control->SetCardIndex(0);
             control->SetDisplayIndex(0);
             control->SetWindowCount(1);
             control->SetUserID(m_login);
             control->SetCodeCardAbility(page->CodeCardAbility());
             control->ShowDisplayInfo();
             YKConfig::CDisplayControl* shown = control.get();
             return [shown]() {
                 shown->RegionChange(0);
                 return WindowText(shown);
             };
         },
         [] { simctl::SetDisplayWindow(kCardRecorderId, 1, 1, false, 2, false); }},
    };
    for (const SReaderRow& row : rows) {
        SCOPED_TRACE(row.what);
        const std::function<std::string()> read = row.open();
        ASSERT_TRUE(read);
        TakeEvents();
        const std::string whole = read();
        EXPECT_FALSE(whole.empty());
        EXPECT_TRUE(TakeEvents().empty()) << "a whole item is no failure";

        row.change();
        simctl::AnswerBatchItemPart(0, row.recordSize / 2);
        const std::string part = read();
        const std::vector<std::string> events = TakeEvents();
        EXPECT_EQ(1u, events.size()) << part;
        if (!events.empty()) {
            EXPECT_NE(std::string::npos, events[0].find(row.told)) << events[0];
        }
        EXPECT_EQ(row.keepsShown ? whole : std::string(), part) << "nothing of the part shown";

        // The device answers whole again: what it holds now is shown.
        const std::string again = read();
        EXPECT_FALSE(again.empty());
        EXPECT_TRUE(TakeEvents().empty());
    }
    control.reset();
}

}  // namespace
}  // namespace partitemreaders
