// The holiday page of the device configuration window and its edit dialog,
// on the simulated demo recorder and over a model of byte fixtures.
#include <cstring>
#include <string>
#include <vector>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVariant>
#include <QWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include "CWarnDlg.h"
#include "DeviceTypePredicates.h"
#include "event/CHolidayConfig.h"
#include "event/CHolidayTempModel.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "remoteconfig/Latin1DeviceProvider.h"
#include "simctl/SimDeviceControl.h"

namespace ykremwindow {
namespace {

using YKConfig::CHolidayConfig;
using YKConfig::CHolidayTempModel;

// Arguments for Click(): the item comes first, then the group it sits in. kTimeItem belongs to
// group 0, not to kEventGroup, and serves only as somewhere to go when a test leaves the holiday
// page.
const int kEventGroup = 2;
const int kHolidayItem = 7;
const int kTimeItem = 2;
// Command numbers as the simulator knows them. kHolidayGet also names the block that DeviceBlock()
// returns, so the same number both injects a read failure and inspects what the device holds.
const uint32_t kHolidayGet = 1240;
const uint32_t kHolidaySet = 1241;
// Row n of the device's block starts at kRecordAt + n * kRecordBytes, so row 5 starts at 4 + 5 *
// 68 = 344. Within a record, byte 0 is the enable flag, byte 1 the date mode, the dates start at
// byte 4 and the name at byte 16.
const size_t kRecordAt = 4;
const size_t kRecordBytes = 68;

QString Cell(const QAbstractItemModel* model, int row, int column) {
    // Reads the display role. An invalid value becomes an empty string, so a comparison with
    // QString() cannot tell an empty cell from one without data.
    return model->index(row, column).data().toString();
}

// The dialog's widgets by object name.
struct Widgets {
    QWidget* dialog;
    template <class W>
    W* Get(const char* name) const {
        // The search is recursive and matches the type as well as the name; a base class such as
        // QComboBox also finds its subclasses. A miss is recorded as a failure but null is still
        // returned, so the names must match the dialog's object names exactly.
        W* widget = dialog->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }
};

// Fills the dialog's by-month fields and confirms.
void ConfirmByMonth(CHolidayConfig& dialog, const QString& name, QDate start, QDate end) {
    Widgets form{&dialog};
    form.Get<QCheckBox>("m_pChkBoxEnableHoliday")->setChecked(true);
    form.Get<QLineEdit>("m_pLEditHolidayName")->setText(name);
    // Index 0 is the by-month mode, and the index is also the value stored as the record's date
    // mode. Only month and day of the two dates reach the record; callers pass the year 2000
    // because it is a leap year and so admits 29 February.
    form.Get<QComboBox>("m_pComboBoxMode")->setCurrentIndex(0);
    form.Get<QDateEdit>("m_pEdtStartDay")->setDate(start);
    form.Get<QDateEdit>("m_pEdtEndDay")->setDate(end);
    // Runs the save slot directly, without a button. The outcome has to be read afterwards from
    // dialog.result(), the noted boxes and the model's table; after a refusal the same dialog can
    // be filled and confirmed again.
    dialog.OnSlotSaveConfig();
}

// The dialog over a model of its own; every box it shows is noted.
class HolidayDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hooks stay installed as long as this object lives. They answer message boxes and
        // modal dialogs at once, so no test blocks waiting for an operator.
        m_hooks = std::make_unique<YKConfig::CModalSeam::ScopedHooks>(
            [this](YKConfig::CModalSeam::Kind, const QString&, const QString& text, QMessageBox::StandardButtons) {
                m_boxes.push_back(text.toStdString());
                return QMessageBox::Ok;
            },
            [this](QDialog& dialog) {
                // Only a CWarnDlg has its text noted. Any other dialog is answered with 0, which
                // is QDialog::Rejected, and leaves no trace in m_boxes.
                if (auto* box = dynamic_cast<YKConfig::CWarnDlg*>(&dialog)) {
                    m_boxes.push_back(box->TextBrowser()->toPlainText().toStdString());
                }
                return 0;
            });
        m_model = std::make_unique<CHolidayTempModel>(nullptr);
        // The expected cell texts, such as "2.Mar" and "March First Week Monday", are English, so
        // the locale is set here instead of being taken from the machine.
        m_model->SetLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override {
        // The tip text is read through a static call and is thus shared by all tests; hiding it
        // keeps one test's refusal from being seen by the next.
        YKConfig::CToolTip::HideTipImmediately();
        m_model.reset();
        // The callbacks capture this and write to m_boxes. That vector is declared last and so
        // destroyed first, which is why the hooks are dropped here while it still exists.
        m_hooks.reset();
    }

    NET_DVR_HOLIDAY_PARAM_CFG& Table() {
        // A reference into the model's own storage: writing through it changes what the model
        // holds. Tests that compare before and after therefore copy the whole structure by value
        // first.
        return *static_cast<NET_DVR_HOLIDAY_PARAM_CFG*>(m_model->GetHolidayParmCfgPtr());
    }
    std::vector<std::string> TakeBoxes() {
        // Queued events run first, so a box that is shown from the event loop is counted too. The
        // swap empties the list, so each call returns only the boxes since the previous one.
        QCoreApplication::processEvents();
        std::vector<std::string> boxes;
        boxes.swap(m_boxes);
        return boxes;
    }

    std::unique_ptr<YKConfig::CModalSeam::ScopedHooks> m_hooks;
    std::unique_ptr<CHolidayTempModel> m_model;
    std::vector<std::string> m_boxes;
};

TEST_F(HolidayDialogTest, ANeverFilledRowShowsClosedAndRefusesABlankName) {
    EXPECT_EQ(32, m_model->rowCount());
    EXPECT_EQ(6, m_model->columnCount());
    // The index column counts from 1, so the last row, 31, shows 32.
    EXPECT_EQ(QStringLiteral("32"), Cell(m_model.get(), 31, 0));
    EXPECT_EQ(QStringLiteral("Close"), Cell(m_model.get(), 0, 2));
    EXPECT_TRUE(m_model->index(0, 5).data(134).toBool());
    EXPECT_FALSE(m_model->index(0, 5).data(Qt::DecorationRole).value<QIcon>().isNull());

    CHolidayConfig dialog(m_model.get(), 0, nullptr);
    dialog.show();
    // Three blanks rather than an empty string: the name has to be judged by its content, not by
    // its length.
    Widgets{&dialog}.Get<QLineEdit>("m_pLEditHolidayName")->setText(QStringLiteral("   "));
    const NET_DVR_HOLIDAY_PARAM_CFG before = Table();
    // Switched off, the fields are disabled; the name is still asked for.
    EXPECT_FALSE(Widgets{&dialog}.Get<QComboBox>("m_pComboBoxMode")->isEnabled());
    dialog.OnSlotSaveConfig();
    EXPECT_EQ(QStringLiteral("Holiday name cannot be empty."), YKConfig::CToolTip::text());
    // Without this the second check could pass on the text left over from the first refusal.
    YKConfig::CToolTip::HideTipImmediately();
    Widgets{&dialog}.Get<QCheckBox>("m_pChkBoxEnableHoliday")->setChecked(true);
    dialog.OnSlotSaveConfig();
    EXPECT_EQ(QStringLiteral("Holiday name cannot be empty."), YKConfig::CToolTip::text());
    EXPECT_EQ(Widgets{&dialog}.Get<QLineEdit>("m_pLEditHolidayName"), dialog.focusWidget());
    EXPECT_NE(QDialog::Accepted, dialog.result());
    EXPECT_EQ(0, std::memcmp(&before, &Table(), sizeof(before)));
    // A missing name is reported by the tip alone, without a message box.
    EXPECT_TRUE(TakeBoxes().empty());
}

// On an ISO-8859-1 device a Chinese name would be stored as "??": the dialog
// refuses it at the name, a Latin-1 one is taken.
TEST_F(HolidayDialogTest, ANameTheDeviceCodePageCannotHoldIsRefusedAtTheName) {
    // Declared before the dialog and alive to the end of the test, so both saves run under the
    // same provider.
    const ykremwindow::Latin1DeviceProvider latin1;
    CHolidayConfig dialog(m_model.get(), 0, nullptr);
    dialog.show();
    Widgets{&dialog}.Get<QCheckBox>("m_pChkBoxEnableHoliday")->setChecked(true);
    const NET_DVR_HOLIDAY_PARAM_CFG before = Table();
    Widgets{&dialog}.Get<QLineEdit>("m_pLEditHolidayName")->setText(QString::fromUtf8("\xe6\x98\xa5\xe8\x8a\x82"));
    dialog.OnSlotSaveConfig();
    EXPECT_EQ(QStringLiteral("The holiday name contains characters the device cannot store."),
              YKConfig::CToolTip::text());
    EXPECT_NE(QDialog::Accepted, dialog.result());
    EXPECT_EQ(0, std::memcmp(&before, &Table(), sizeof(before)));

    // The two UTF-8 bytes c3 aa are the single character U+00EA, which Latin-1 holds as the one
    // byte ea. The stored name must therefore be four bytes long, not five.
    Widgets{&dialog}.Get<QLineEdit>("m_pLEditHolidayName")->setText(QString::fromUtf8("F\xc3\xaate"));
    dialog.OnSlotSaveConfig();
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    // The name field is a plain byte array, so the read is bounded by the field's size and does
    // not rely on a terminator.
    const auto* name = reinterpret_cast<const char*>(Table().struHolidayParam[0].byName);
    EXPECT_EQ(std::string("F\xea"
                          "te"),
              std::string(name, strnlen(name, sizeof(Table().struHolidayParam[0].byName))));
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(HolidayDialogTest, EndBeforeStartIsRefusedInEveryModeAndOneDayIsAccepted) {
    const std::string refusal = "The start time should be earlier than end time.";
    {
        CHolidayConfig dialog(m_model.get(), 0, nullptr);
        ConfirmByMonth(dialog, QStringLiteral("A"), QDate(2000, 3, 2), QDate(2000, 3, 1));
        EXPECT_EQ(std::vector<std::string>{refusal}, TakeBoxes());
        // The refusal left the dialog usable, and equal start and end dates form a valid holiday
        // of one day.
        ConfirmByMonth(dialog, QStringLiteral("A"), QDate(2000, 3, 2), QDate(2000, 3, 2));
        EXPECT_TRUE(TakeBoxes().empty());
        EXPECT_EQ(QDialog::Accepted, dialog.result());
    }
    {
        CHolidayConfig dialog(m_model.get(), 1, nullptr);
        Widgets form{&dialog};
        form.Get<QCheckBox>("m_pChkBoxEnableHoliday")->setChecked(true);
        form.Get<QLineEdit>("m_pLEditHolidayName")->setText(QStringLiteral("B"));
        form.Get<QComboBox>("m_pComboBoxMode")->setCurrentIndex(1);
        // This dialog is never shown, so isVisible() would be false for every field. isHidden()
        // reports only whether the mode switch hid the field explicitly.
        EXPECT_FALSE(form.Get<QComboBox>("m_pStartWeekComboBox")->isHidden());
        EXPECT_TRUE(form.Get<QDateEdit>("m_pEdtStartDay")->isHidden());
        // The combo boxes count from 0 while the stored bytes count from 1: index 4 for the last
        // week is stored as 5, index 6 for Sunday as 7.
        form.Get<QComboBox>("m_pStartWeekMonthComboBox")->setCurrentIndex(2);  // the first Monday of March
        form.Get<QComboBox>("m_pStartIndexComboBox")->setCurrentIndex(0);
        form.Get<QComboBox>("m_pStartWeekComboBox")->setCurrentIndex(0);
        form.Get<QComboBox>("m_pEndWeekMonthComboBox")->setCurrentIndex(1);  // the last Sunday of February
        form.Get<QComboBox>("m_pEndIndexComboBox")->setCurrentIndex(4);
        form.Get<QComboBox>("m_pEndWeekComboBox")->setCurrentIndex(6);
        dialog.OnSlotSaveConfig();
        EXPECT_EQ(std::vector<std::string>{refusal}, TakeBoxes());
        // The end now equals the start, the first Monday of March, which is the one-day case in
        // this mode.
        form.Get<QComboBox>("m_pEndWeekMonthComboBox")->setCurrentIndex(2);
        form.Get<QComboBox>("m_pEndIndexComboBox")->setCurrentIndex(0);
        form.Get<QComboBox>("m_pEndWeekComboBox")->setCurrentIndex(0);
        dialog.OnSlotSaveConfig();
        EXPECT_TRUE(TakeBoxes().empty());
        EXPECT_EQ(QDialog::Accepted, dialog.result());
    }
    {
        CHolidayConfig dialog(m_model.get(), 2, nullptr);
        Widgets form{&dialog};
        form.Get<QCheckBox>("m_pChkBoxEnableHoliday")->setChecked(true);
        form.Get<QLineEdit>("m_pLEditHolidayName")->setText(QStringLiteral("C"));
        form.Get<QComboBox>("m_pComboBoxMode")->setCurrentIndex(2);
        EXPECT_EQ(QStringLiteral("yyyy-MM-dd"), form.Get<QDateEdit>("m_pStartDateEdit")->displayFormat());
        // The end has the later month and day but the earlier year, so comparing only month and
        // day would wrongly accept it.
        form.Get<QDateEdit>("m_pStartDateEdit")->setDate(QDate(2016, 1, 1));
        form.Get<QDateEdit>("m_pEndDateEdit")->setDate(QDate(2015, 12, 31));
        dialog.OnSlotSaveConfig();
        EXPECT_EQ(std::vector<std::string>{refusal}, TakeBoxes());
        form.Get<QDateEdit>("m_pEndDateEdit")->setDate(QDate(2016, 1, 1));
        dialog.OnSlotSaveConfig();
        EXPECT_EQ(QDialog::Accepted, dialog.result());
    }
    // Each mode has its own cell format in columns 3 (start) and 4 (end). Full dates appear
    // without leading zeros here, although the dialog's own field uses yyyy-MM-dd.
    EXPECT_EQ(QStringLiteral("2.Mar"), Cell(m_model.get(), 0, 3));
    EXPECT_EQ(QStringLiteral("March First Week Monday"), Cell(m_model.get(), 1, 4));
    EXPECT_EQ(QStringLiteral("2016-1-1"), Cell(m_model.get(), 2, 3));
    EXPECT_EQ(QStringLiteral("Open"), Cell(m_model.get(), 2, 2));
}

TEST_F(HolidayDialogTest, AnOverlapIsRefusedAndLeavesTheModelAsItWas) {
    {
        CHolidayConfig first(m_model.get(), 0, nullptr);
        ConfirmByMonth(first, QStringLiteral("Carnival"), QDate(2000, 2, 20), QDate(2000, 3, 3));
        ASSERT_EQ(QDialog::Accepted, first.result());
    }
    const NET_DVR_HOLIDAY_PARAM_CFG before = Table();
    // Row 4 is not next to row 0, so the overlap has to be found across the table and not just
    // between neighbours.
    CHolidayConfig second(m_model.get(), 4, nullptr);
    // Carnival ends on 3 March and Spring starts on it. Both ends belong to a holiday, so one
    // shared day is already an overlap; a start on 4 March is not.
    ConfirmByMonth(second, QStringLiteral("Spring"), QDate(2000, 3, 3), QDate(2000, 3, 8));
    EXPECT_EQ(std::vector<std::string>{"The time cross."}, TakeBoxes());
    EXPECT_NE(QDialog::Accepted, second.result());
    EXPECT_EQ(0, std::memcmp(&before, &Table(), sizeof(before)));
    // The dialog edits a copy of the record. A refused save keeps the input in that copy, while
    // the table compared above stays untouched.
    EXPECT_EQ(1, second.WorkingRecord().byEnable) << "the working record keeps the operator's input";
    // A later start is accepted from the same dialog.
    ConfirmByMonth(second, QStringLiteral("Spring"), QDate(2000, 3, 4), QDate(2000, 3, 8));
    EXPECT_EQ(QDialog::Accepted, second.result());
    EXPECT_EQ(QStringLiteral("Spring"), Cell(m_model.get(), 4, 1));
}

TEST_F(HolidayDialogTest, AStoredRecordOpensAndSavesUnchanged) {
    struct Case {
        const char* what;
        std::vector<uint8_t> date;
        int mode;
    };
    // Date bytes per mode: month, day for each end; or month, week, weekday for each end; or a
    // two-byte year with the low byte first, then month and day. 0xdf, 0x07 is 0x07df, the year
    // 2015, and 0xe0, 0x07 is 2016, a leap year, which makes 29 February valid.
    const Case cases[] = {
        {"29 February by month", {2, 29, 2, 29}, 0},
        {"last Sunday of January to first Monday of February", {1, 5, 7, 2, 1, 1}, 1},
        {"full dates", {0xdf, 0x07, 1, 1, 0xe0, 0x07, 2, 29}, 2},
    };
    for (const Case& c : cases) {
        // A reference into the table, so each pass rewrites row 6 in place before a new dialog
        // reads it.
        NET_DVR_HOLIDAY_PARAM& stored = Table().struHolidayParam[6];
        std::memset(&stored, 0x3c, sizeof(stored));  // reserved and unused bytes hold rubbish
        stored.byEnable = 1;
        stored.byDateMode = static_cast<BYTE>(c.mode);
        std::memcpy(reinterpret_cast<uint8_t*>(&stored) + 4, c.date.data(), c.date.size());
        std::memset(stored.byName, 0, sizeof(stored.byName));
        // 26 letters and 6 digits: all 32 characters must be shown and written back without losing
        // the last one.
        std::memcpy(stored.byName, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", 32);
        const NET_DVR_HOLIDAY_PARAM before = stored;
        CHolidayConfig dialog(m_model.get(), 6, nullptr);
        EXPECT_EQ(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"),
                  Widgets{&dialog}.Get<QLineEdit>("m_pLEditHolidayName")->text())
            << c.what;
        // The table already holds this row as enabled with the same dates. The save is still
        // accepted, so a row must not be counted as overlapping itself.
        dialog.OnSlotSaveConfig();
        EXPECT_EQ(QDialog::Accepted, dialog.result()) << c.what;
        EXPECT_EQ(0, std::memcmp(&before, &Table().struHolidayParam[6], sizeof(before))) << c.what;
    }
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(HolidayDialogTest, AModeSwitchKeepsTheOldModesUnusedBytes) {
    NET_DVR_HOLIDAY_PARAM& stored = Table().struHolidayParam[2];
    stored.byEnable = 1;
    stored.byDateMode = 2;
    // 6 May 2015 to 8 July 2015 in full-date form, using all eight bytes.
    const uint8_t date[] = {0xdf, 0x07, 5, 6, 0xdf, 0x07, 7, 8};
    std::memcpy(reinterpret_cast<uint8_t*>(&stored) + 4, date, sizeof(date));
    std::memcpy(stored.byName, "Fair", 4);
    CHolidayConfig dialog(m_model.get(), 2, nullptr);
    ConfirmByMonth(dialog, QStringLiteral("Fair"), QDate(2000, 1, 1), QDate(2000, 1, 2));
    ASSERT_EQ(QDialog::Accepted, dialog.result());
    const auto* bytes = reinterpret_cast<const uint8_t*>(&Table().struHolidayParam[2]);
    EXPECT_EQ(0, bytes[1]);
    // By month only the first four bytes are written: 1, 1 for the start and 1, 2 for the end. The
    // last four still hold the year 2015 and 7, 8 from the former end date.
    EXPECT_EQ((std::vector<uint8_t>{1, 1, 1, 2, 0xdf, 0x07, 7, 8}), std::vector<uint8_t>(bytes + 4, bytes + 12));
}

// The page in the window on the demo recorder, whose table holds three
// enabled holidays, one per date mode.
class HolidayPageTest : public DeviceConfigWindowFixture {
protected:
    YKConfig::CTableView* Page() {
        // Navigates to the page each time it is called, so a test that has left the page calls it
        // again and takes the table pointer anew.
        EXPECT_TRUE(Click(kHolidayItem, kEventGroup));
        EXPECT_EQ(QStringLiteral("m_pPageHoliday"), CurrentPage()->objectName());
        return Field<YKConfig::CTableView>(CurrentPage(), "m_pHolidayTreeView");
    }
    QPushButton* Apply() { return Field<QPushButton>(m_window->GetPageArea(), "m_pBtnApplyHoliday"); }

    // The next dialog gets `edit` and is answered with its result.
    void EditWith(std::function<void(CHolidayConfig&)> edit) {
        // The answer stays in place until the next EditWith(), so it serves every dialog opened in
        // between. `edit` is captured by value because the caller's function object is gone by the
        // time a dialog appears.
        m_dialogAnswer = [this, edit](QDialog& dialog) {
            auto* holiday = dynamic_cast<CHolidayConfig*>(&dialog);
            if (holiday == nullptr) {
                m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
                return 0;
            }
            // The row is looked up by name, so this has to happen before `edit` runs and possibly
            // changes that name.
            m_events.push_back("edit row " + std::to_string(m_editedRow = RowOf(*holiday)));
            edit(*holiday);
            // An `edit` that does nothing leaves the result at 0, which the window sees as a
            // cancelled dialog; a successful save makes it Accepted.
            return holiday->result();
        };
    }
    int RowOf(CHolidayConfig& dialog) {
        // The dialog shows its row's name; the rows of the demo table differ by it.
        const QString name = Widgets{&dialog}.Get<QLineEdit>("m_pLEditHolidayName")->text();
        const QAbstractItemModel* model = m_window->HolidayModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            // Unused rows all have an empty name and cannot be told apart, so a dialog opened on
            // one of them yields -1.
            if (!name.isEmpty() && Cell(model, row, 1) == name) {
                return row;
            }
        }
        return -1;
    }
    static void ClickCell(YKConfig::CTableView* table, int row, int column, bool twice) {
        // visualRect() is in viewport coordinates, and item views take their mouse input on the
        // viewport, so the events are sent there and not to the table itself.
        const QPoint at = table->visualRect(table->model()->index(row, column)).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table->viewport(), &release);
        if (twice) {
            // A real double click arrives as press, release, double click, release. The first pair
            // was sent above, so the view also sees an ordinary click before the double one.
            QMouseEvent dbl(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(table->viewport(), &dbl);
            QCoreApplication::sendEvent(table->viewport(), &release);
        }
        QCoreApplication::processEvents();
    }

    int m_editedRow = -1;
};

TEST_F(HolidayPageTest, TheDevicesTableIsShownAndAnUnchangedApplySendsNothing) {
    ASSERT_NE(nullptr, Open());
    YKConfig::CTableView* table = Page();
    ASSERT_NE(nullptr, table);
    EXPECT_EQ("Holiday Settings", Header());
    const QAbstractItemModel* model = table->model();
    // Table and window share one model, so a check through either of them sees the same rows.
    ASSERT_EQ(m_window->HolidayModel(), model);
    ASSERT_EQ(32, model->rowCount());
    EXPECT_EQ(QStringLiteral("New Year"), Cell(model, 0, 1));
    EXPECT_EQ(QStringLiteral("Open"), Cell(model, 0, 2));
    EXPECT_EQ(QStringLiteral("Autumn Break"), Cell(model, 1, 1));
    EXPECT_EQ(QStringLiteral("Winter Holidays"), Cell(model, 2, 1));
    EXPECT_EQ(QStringLiteral("2026-12-24"), Cell(model, 2, 3));
    EXPECT_EQ(QStringLiteral("Close"), Cell(model, 3, 2));
    // The index column grows from its given 40 pixels to what its header
    // needs.
    EXPECT_EQ(62, table->columnWidth(0));
    EXPECT_EQ(160, table->columnWidth(1));
    EXPECT_TRUE(Apply()->isEnabled());

    simctl::ClearCallLog();
    Apply()->click();
    EXPECT_EQ(0u, SetCalls(kHolidaySet));
    EXPECT_TRUE(TakeEvents().empty()) << "success needs no box";
}

TEST_F(HolidayPageTest, TheEditIconOrADoubleClickOpensTheRowAndApplySendsTheEditOnce) {
    ASSERT_NE(nullptr, Open());
    YKConfig::CTableView* table = Page();
    ASSERT_NE(nullptr, table);
    EditWith([](CHolidayConfig&) {});
    // Column 1 holds the name; a single click acts only on the icon in column 5.
    ClickCell(table, 1, 1, false);
    EXPECT_TRUE(TakeEvents().empty()) << "a single click beside the icon opens nothing";
    ClickCell(table, 1, 5, false);
    EXPECT_EQ(std::vector<std::string>{"edit row 1"}, TakeEvents());
    // Exactly one event is expected, although the double click contains a single click on the same
    // cell.
    ClickCell(table, 2, 3, true);
    EXPECT_EQ(std::vector<std::string>{"edit row 2"}, TakeEvents());

    const std::vector<uint8_t> before = DeviceBlock(kHolidayGet);
    EditWith([](CHolidayConfig& dialog) {
        ConfirmByMonth(dialog, QStringLiteral("Harvest"), QDate(2000, 2, 29), QDate(2000, 3, 1));
    });
    ClickCell(table, 0, 5, false);
    EXPECT_EQ(std::vector<std::string>{"edit row 0"}, TakeEvents());
    EXPECT_EQ(QStringLiteral("Harvest"), Cell(table->model(), 0, 1));
    EXPECT_EQ(QStringLiteral("29.Feb"), Cell(table->model(), 0, 3));
    EXPECT_EQ(before, DeviceBlock(kHolidayGet)) << "nothing is sent before Apply";

    simctl::ClearCallLog();
    Apply()->click();
    EXPECT_EQ(1u, SetCalls(kHolidaySet));
    EXPECT_TRUE(TakeEvents().empty());
    const std::vector<uint8_t> after = DeviceBlock(kHolidayGet);
    ASSERT_EQ(before.size(), after.size());
    // Only row 0 was edited, so every changed byte must lie in offsets 4 to 71; the other 31
    // records go back as they were read.
    for (size_t offset : Differences(before, after)) {
        EXPECT_TRUE(offset >= kRecordAt && offset < kRecordAt + kRecordBytes) << "byte " << offset;
    }
    const uint8_t* record = after.data() + kRecordAt;
    EXPECT_EQ((std::vector<uint8_t>{1, 0, 0, 0, 2, 29, 3, 1}), std::vector<uint8_t>(record, record + 8));
    // Eight bytes including the terminator: the old name "New Year" has eight characters, and its
    // last one must not remain behind "Harvest".
    EXPECT_EQ(0, std::memcmp(record + 16, "Harvest\0", 8));
    EXPECT_EQ(1, m_window->GetDevConfigUnify()->ParaseAllHolidayEnable());
    // The log is not cleared in between, so the count stays at 1 only if the sent table has become
    // the new state to compare against.
    Apply()->click();
    EXPECT_EQ(1u, SetCalls(kHolidaySet)) << "sent once";
}

TEST_F(HolidayPageTest, LeavingWithoutApplyShowsTheDevicesTableAgain) {
    ASSERT_NE(nullptr, Open());
    YKConfig::CTableView* table = Page();
    ASSERT_NE(nullptr, table);
    EditWith([](CHolidayConfig& dialog) {
        ConfirmByMonth(dialog, QStringLiteral("Harvest"), QDate(2000, 9, 1), QDate(2000, 9, 2));
    });
    // Row 5 is unused on the device, so anything seen there later could only come from this edit.
    ClickCell(table, 5, 5, false);
    EXPECT_EQ(QStringLiteral("Harvest"), Cell(table->model(), 5, 1));
    ASSERT_TRUE(Click(kTimeItem, 0));
    table = Page();
    EXPECT_EQ(QString(), Cell(table->model(), 5, 1));
    EXPECT_EQ(QStringLiteral("Close"), Cell(table->model(), 5, 2));
    EXPECT_EQ(QStringLiteral("New Year"), Cell(table->model(), 0, 1));
}

TEST_F(HolidayPageTest, AFailedReadIsShownOnceAndTheTableIsNeverSent) {
    ASSERT_NE(nullptr, Make());
    // Make() and Show() are called separately so that the failure is in place before the window is
    // shown.
    simctl::FailCommand(kDemoRecorderId, kHolidayGet, simctl::kAnyChannel, NET_DVR_NETWORK_RECV_TIMEOUT, 1000);
    ASSERT_NE(nullptr, Show());
    TakeEvents();
    simctl::ClearCallLog();
    YKConfig::CTableView* table = Page();
    ASSERT_NE(nullptr, table);
    const std::vector<std::string> events = TakeEvents();
    EXPECT_EQ(1u, events.size());
    EXPECT_EQ(QStringLiteral("Close"), Cell(table->model(), 0, 2)) << "nothing read, nothing shown";
    EXPECT_FALSE(Apply()->isEnabled());
    // click() does nothing on a disabled button, so the slot is called directly to prove that it
    // refuses by itself to send a table that was never read.
    m_window->OnClickApplyHoliday();
    EXPECT_EQ(0u, SetCalls(kHolidaySet));
    EXPECT_EQ(0u, SetCalls(kHolidayGet) + SetCalls(kHolidaySet));
}

TEST_F(HolidayPageTest, ARefusedSendIsReportedAndTheEditsStayInTheModel) {
    ASSERT_NE(nullptr, Open());
    YKConfig::CTableView* table = Page();
    ASSERT_NE(nullptr, table);
    EditWith([](CHolidayConfig& dialog) {
        ConfirmByMonth(dialog, QStringLiteral("Harvest"), QDate(2000, 9, 1), QDate(2000, 9, 2));
    });
    ClickCell(table, 5, 5, false);
    // Discards the event of the edit itself, so that the single event counted after Apply is the
    // error box.
    TakeEvents();
    simctl::FailCommand(kDemoRecorderId, kHolidaySet, simctl::kAnyChannel, NET_DVR_NETWORK_RECV_TIMEOUT);
    Apply()->click();
    EXPECT_EQ(1u, TakeEvents().size()) << "the error box";
    EXPECT_EQ(QStringLiteral("Harvest"), Cell(table->model(), 5, 1));
    // The enable byte of row 5, at offset 344, is still 0: the device kept its old record while
    // the model keeps the edit for another attempt.
    EXPECT_EQ(0, DeviceBlock(kHolidayGet)[kRecordAt + 5 * kRecordBytes]);
}

TEST_F(HolidayPageTest, NothingIsSentWithoutALoginOrForATypeWithoutHolidays) {
    AddDemoRecorderCopy(QJsonObject{{"id", "plain"},
                                    {"address", "192.0.2.77"},
                                    {"serial", "KS-NR8-20249977"},
                                    {"mac", "02:4b:53:00:00:77"},
                                    {"deviceType", 2206}});
    ASSERT_NE(nullptr, Open("192.0.2.77"));
    EXPECT_FALSE(YKConfig::IsSupportHolidaySettings(m_window->GetDeviceType()));
    // The page is opened by its own method and not through Click(), since this device type does
    // not support holiday settings.
    m_window->ChangePagetoEvent_Holiday();
    EditWith([](CHolidayConfig& dialog) {
        ConfirmByMonth(dialog, QStringLiteral("Harvest"), QDate(2000, 9, 1), QDate(2000, 9, 2));
    });
    // The edit makes the model differ from what was read, so the absence of a send below is not
    // merely the unchanged case.
    m_window->OnSlotClickAction(m_window->HolidayModel()->index(5, 5));
    TakeEvents();
    simctl::ClearCallLog();
    m_window->OnClickApplyHoliday();
    EXPECT_EQ(0u, SetCalls(kHolidaySet));
    EXPECT_TRUE(TakeEvents().empty()) << "reported as success";

    // A user ID of -1 means no login. The events this causes are discarded first, so the last
    // check covers only Apply.
    m_window->SetUserID(-1, "admin");
    TakeEvents();
    m_window->OnClickApplyHoliday();
    EXPECT_EQ(0u, SetCalls(kHolidaySet));
    EXPECT_TRUE(TakeEvents().empty()) << "no login: nothing at all";
}

}  // namespace
}  // namespace ykremwindow
