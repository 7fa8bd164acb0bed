#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "Public/ProgramFont.h"
#include "YKRemConfigApi.h"
#include "Public/DeviceFieldText.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "simctl/SimControl.h"
#include "system/CDeviceBaseInfo.h"
#include "system/DeviceBaseInfoRules.h"

// What the alarm panel's first page shows of the panel and what its Apply
// writes back: the name, the hidden device number and the overwrite choice.
namespace {

using YKConfig::DeviceBaseInfoRules;
using ykremwindow::AlarmHostWindowFixture;

constexpr size_t kNameAt = 4;
constexpr size_t kIdAt = 36;
constexpr size_t kOverwriteAt = 40;

std::set<size_t> Span(size_t from, size_t to) {
    std::set<size_t> bytes;
    for (size_t i = from; i < to; ++i) {
        bytes.insert(i);
    }
    return bytes;
}

TEST(DeviceBaseInfoRulesTest, FullFieldsAreShownWholeAndVersionsInTheirForm) {
    NET_DVR_DEVICECFG_V40 record{};
    std::memset(record.sDVRName, 'N', sizeof(record.sDVRName));
    std::memset(record.sSerialNumber, 'S', sizeof(record.sSerialNumber));
    std::memcpy(record.byDevTypeName, "AP-8Z", 5);
    record.dwDVRID = 88;
    record.dwRecycleRecord = 7;
    record.dwHardwareVersion = 0x1000;
    const YKConfig::SDeviceBaseInfoView view = DeviceBaseInfoRules::View(record);
    EXPECT_EQ(std::string(32, 'N'), view.name.toStdString());
    EXPECT_EQ(std::string(48, 'S'), view.serial.toStdString());
    EXPECT_EQ("AP-8Z", view.type.toStdString());
    EXPECT_EQ("88", view.deviceId.toStdString());
    EXPECT_EQ(7, view.overwrite);
    EXPECT_EQ("0x1000", view.hardware.toStdString());
    EXPECT_EQ("0x0", DeviceBaseInfoRules::HardwareText(0).toStdString());

    const struct {
        DWORD version;
        DWORD date;
        const char* text;
    } versions[] = {
        {0x0003000A, 0x07DE0105, "V3.10 build 20140105"},
        {0x01020003, 0x07DF0C1F, "V1.2.3 build 20151231"},
        {0x00FFFFFF, 0x07E00101, "V255.65535 build 20160101"},
    };
    for (const auto& v : versions) {
        record.dwSoftwareVersion = v.version;
        record.dwSoftwareBuildDate = v.date;
        EXPECT_EQ(v.text, DeviceBaseInfoRules::View(record).version.toStdString()) << std::hex << v.version;
    }
}

TEST(DeviceBaseInfoRulesTest, ApplyWritesTheNameNumberAndChoiceAndNothingElse) {
    const struct {
        const char* name;
        const char* id;
        int overwrite;
        std::string stored;
        DWORD storedId;
    } cases[] = {
        {" Hall ", "17", 1, "Hall", 17},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", "0", 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", 0},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", " 42 ", 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", 42},
        {"", "x1", 1, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = kelotest::Marked<NET_DVR_DEVICECFG_V40>();
        NET_DVR_DEVICECFG_V40 record = before;
        DeviceBaseInfoRules::Store({QString::fromLatin1(c.name), QString::fromLatin1(c.id), c.overwrite}, record);
        std::set<size_t> allowed = Span(kNameAt, kNameAt + 32);
        const std::set<size_t> words = Span(kIdAt, kOverwriteAt + 4);
        allowed.insert(words.begin(), words.end());
        for (const size_t at : kelotest::ChangedBytes(&before, &record, sizeof(record))) {
            EXPECT_EQ(1u, allowed.count(at)) << "byte " << at;
        }
        char name[33] = {};
        std::memcpy(name, record.sDVRName, 32);
        EXPECT_EQ(c.stored, std::string(name));
        EXPECT_EQ(std::vector<char>(32 - c.stored.size(), 0),
                  std::vector<char>(record.sDVRName + c.stored.size(), record.sDVRName + 32))
            << "the rest zeroed";
        EXPECT_EQ(c.storedId, record.dwDVRID);
        EXPECT_EQ(static_cast<DWORD>(c.overwrite), record.dwRecycleRecord);
    }
}

class DeviceBaseInfoPageTest : public AlarmHostWindowFixture {
protected:
    YKConfig::CDeviceBaseInfo* OpenPage() {
        if (OpenPanel(kConfigWindow) == nullptr) {
            return nullptr;
        }
        Visit(0, 0);
        return dynamic_cast<YKConfig::CDeviceBaseInfo*>(CurrentPage());
    }
    template <class W>
    static W* Field(QWidget* page, const char* name) {
        W* widget = page->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }
    static NET_DVR_DEVICECFG_V40 Held() {
        std::vector<uint8_t> block;
        NET_DVR_DEVICECFG_V40 record{};
        EXPECT_TRUE(simctl::ReadDeviceConfig(kDemoPanelId, 1100, 0, &block));
        EXPECT_EQ(sizeof(record), block.size());
        std::memcpy(&record, block.data(), std::min(block.size(), sizeof(record)));
        return record;
    }
    static size_t Sends() {
        size_t count = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            count += call.function == "NET_DVR_SetDVRConfig" && call.detail.find("command=1101") != std::string::npos;
        }
        return count;
    }
};

TEST_F(DeviceBaseInfoPageTest, TheOperatorRenamesThePanelAndThePanelHoldsIt) {
    const NET_DVR_DEVICECFG_V40 before = Held();
    YKConfig::CDeviceBaseInfo* page = OpenPage();
    ASSERT_NE(nullptr, page);
    auto* name = Field<QLineEdit>(page, "m_edtDeviceName");
    auto* apply = Field<QPushButton>(page, "m_btnConfirm");
    ASSERT_TRUE(name && apply);
    EXPECT_TRUE(apply->isEnabled());
    EXPECT_EQ(YKConfig::DeviceFieldText(before.sDVRName, true), name->text());
    EXPECT_FALSE(Field<QLineEdit>(page, "m_pEditDeviceID")->isVisibleTo(page));
    EXPECT_EQ(DeviceBaseInfoRules::HardwareText(before.dwHardwareVersion),
              Field<QLabel>(page, "m_lblHardwareVersion")->text());

    name->clear();
    QTest::keyClicks(name, QString(40, QLatin1Char('x')));
    EXPECT_EQ(32, name->text().size()) << "no more than the field's bytes can be typed";
    name->setText(QStringLiteral(" Hall "));
    simctl::ClearCallLog();
    apply->click();
    NET_DVR_DEVICECFG_V40 held = Held();
    EXPECT_EQ(0, std::memcmp("Hall\0\0", held.sDVRName, 6));
    EXPECT_EQ(before.dwDVRID, held.dwDVRID) << "the hidden number survives";
    EXPECT_EQ(1u, Sends());
    apply->click();
    EXPECT_EQ(2u, Sends()) << "an unchanged Apply still sends";
    EXPECT_TRUE(TakeEvents().empty());
}

// At the program's font in the window's fixed 850 x 650 every value the
// page shows lies within the page area's width: none waits behind a
// sideways scroll.
TEST_F(DeviceBaseInfoPageTest, EveryValueLiesInViewWithoutScrollingSideways) {
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    tagYKRemWndProperty property{};
    property.iWndWidth = 850;
    property.iWndHeight = 650;
    YK_REM_SetWndProperty(&property);
    YKConfig::CDeviceBaseInfo* page = OpenPage();
    ASSERT_NE(nullptr, page);
    QCoreApplication::processEvents();
    auto* area = Main()->findChild<QScrollArea*>(QStringLiteral("m_pStackedWidgetArea"));
    ASSERT_NE(nullptr, area);
    EXPECT_EQ(0, area->horizontalScrollBar()->maximum());
    const QRect view = area->viewport()->rect();
    size_t values = 0;
    for (const QLineEdit* value : page->findChildren<QLineEdit*>()) {
        if (!value->isVisible() || value->parentWidget()->inherits("QAbstractSpinBox") ||
            value->parentWidget()->inherits("QComboBox")) {
            continue;
        }
        ++values;
        const QPoint left = value->mapTo(area->viewport(), QPoint(0, 0));
        EXPECT_TRUE(left.x() >= view.left() && left.x() + value->width() - 1 <= view.right())
            << value->objectName().toStdString() << " at " << left.x() << ", " << value->width() << " px wide";
    }
    EXPECT_GE(values, 16u) << "the counts, the serial number and the name";
    QApplication::setFont(before);
}

// The overwrite row belongs to panels with analog channels (the demo panel
// has none); hidden, its list still carries what Apply writes, and a stored
// choice the list lacks shows "No" and saves 0.
TEST_F(DeviceBaseInfoPageTest, TheHiddenOverwriteChoiceIsStillWrittenAndAnUnknownOneSavesNo) {
    const struct {
        DWORD stored;
        const char* shown;
        DWORD saved;
    } cases[] = {{7, "No", 0}, {1, "Yes", 1}, {0, "No", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        NET_DVR_DEVICECFG_V40 record = Held();
        record.dwRecycleRecord = c.stored;
        std::vector<uint8_t> block(sizeof(record));
        std::memcpy(block.data(), &record, sizeof(record));
        ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoPanelId, 1100, 0, block));
        YKConfig::CDeviceBaseInfo* page = OpenPage();
        ASSERT_NE(nullptr, page);
        auto* choice = Field<QComboBox>(page, "m_cboDiskMode");
        ASSERT_NE(nullptr, choice);
        EXPECT_FALSE(choice->isVisibleTo(page));
        EXPECT_FALSE(Field<QLabel>(page, "m_lbl_DiskMode")->isVisibleTo(page));
        EXPECT_EQ(c.shown, choice->currentText().toStdString());
        Field<QPushButton>(page, "m_btnConfirm")->click();
        EXPECT_EQ(c.saved, Held().dwRecycleRecord);
        EXPECT_TRUE(TakeEvents().empty());
    }
}

// A count the panel's capability leaves out shows 0, not an empty field.
TEST_F(DeviceBaseInfoPageTest, ACountThePanelLeavesOutShowsZero) {
    QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    const int from = text.indexOf(QStringLiteral("<keyboardNo"));
    ASSERT_GE(from, 0);
    text.remove(from, text.indexOf(QStringLiteral("/>"), from) + 2 - from);
    AddPanelCopy("panel-nokeys", "192.0.2.142",
                 {{QStringLiteral("abilities"), PanelAbilitiesWith(17, "AlarmHostAbility", text)}});
    ASSERT_NE(nullptr, OpenPanel(kConfigWindow, "192.0.2.142"));
    Visit(0, 0);
    auto* page = dynamic_cast<YKConfig::CDeviceBaseInfo*>(CurrentPage());
    ASSERT_NE(nullptr, page);
    EXPECT_EQ("0", Field<QLineEdit>(page, "m_edtKeyboard")->text().toStdString());
    EXPECT_NE("0", Field<QLineEdit>(page, "m_edtSubsystem")->text().toStdString())
        << "the others as the panel has them";
}

}  // namespace
