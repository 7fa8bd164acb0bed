#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringList>
#include <QVBoxLayout>

#include "CDevConfigUnify.h"
#include "CMatrix.h"
#include "CRecordPage.h"
#include "FormPageTakeOver.h"
#include "IStorageSdkCalls.h"
#include "network/CGBTAccessSettingsRules.h"
#include "preview/CPreviewWndMgr.h"
#include "remoteconfig/DevicePageSteps.h"
#include "sim/SimTestFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace recordpage {
namespace {

using YKConfig::CDevConfigUnify;

constexpr uint32_t kQosGet = 6132;
constexpr uint32_t kQosSet = 6133;
constexpr uint32_t kDdnsGet = 1010;
constexpr uint32_t kDdnsSet = 1011;

class CRecordingReporter : public YKConfig::IPageReporter {
public:
    void Inform(QWidget*, const QString& text) override { events.push_back("Information: " + text.toStdString()); }
    void ShowLastError(QWidget*, const QString&) override { events.push_back("Error"); }
    void ShowLastErrorOf(QWidget*, const QString& name, bool get) override {
        events.push_back(std::string(get ? "Get " : "Save ") + name.toStdString());
    }
    std::vector<std::string> events;
};

// Two records behind one edit each: the QoS management value and the first
// byte of the DDNS server name, so a page of two slots shows what is sent
// and what is not. A value above 63 is refused at its edit.
class CTwoRecordPage : public YKConfig::CRecordPage {
public:
    explicit CTwoRecordPage(QWidget* parent)
        : CRecordPage(parent, true, true, false, false, true),
          m_qos(AddSlot<YKConfig::QoSConfig>()),
          m_ddns(AddSlot<YKConfig::DDNSConfig>()) {
        auto* layout = new QVBoxLayout(GetSetUpUiWidget());
        layout->addWidget(manage);
        layout->addWidget(server);
        if (QPushButton* apply = ApplyButton()) {
            QObject::disconnect(apply, &QPushButton::clicked, nullptr, nullptr);
            QObject::connect(apply, &QPushButton::clicked, this, &CRecordPage::Save);
        }
    }

    QLineEdit* manage = new QLineEdit;
    QLineEdit* server = new QLineEdit;
    int shown = 0;
    // The setting's name in a failed read's box; none by default.
    QString readName;

protected:
    QString ReadFailureName() const override { return readName; }
    void ShowForm() override {
        ++shown;
        manage->setText(QString::number(m_qos.Get().byManageDscp));
        server->setText(QString::number(m_ddns.Get().struDDNS[0].sServerName[0]));
    }
    YKConfig::SPageRefusal FormFromWidgets() override {
        const int value = manage->text().toInt();
        if (value > 63) {
            return {manage, QStringLiteral("0-63"), true};
        }
        NET_DVR_QOS_CFG qos = m_qos.Get();
        qos.byManageDscp = static_cast<BYTE>(value);
        m_qos.Put(qos);
        NET_DVR_DDNSPARA_V30 ddns = m_ddns.Get();
        ddns.struDDNS[0].sServerName[0] = static_cast<BYTE>(server->text().toInt());
        m_ddns.Put(ddns);
        return {};
    }

private:
    YKConfig::CRecordSlot<YKConfig::QoSConfig>& m_qos;
    YKConfig::CRecordSlot<YKConfig::DDNSConfig>& m_ddns;
};

// The same two records on a page that only some devices give the QoS
// record (`wantQos`), names each record when its read fails, and sends in
// its own way: every read slot, on past a failed one, with every failure
// told in one box, and what the hub saw changed before each send.
class COwnSendPage : public YKConfig::CRecordPage {
public:
    explicit COwnSendPage(QWidget* parent)
        : CRecordPage(parent, true, true, false, false, true),
          m_qos(AddSlot<YKConfig::QoSConfig>(-1, [this] { return wantQos; })),
          m_ddns(AddSlot<YKConfig::DDNSConfig>()) {}

    bool wantQos = true;
    BYTE manage = 0;
    BYTE server = 0;
    std::vector<bool> stagedChanged;

protected:
    void ShowForm() override {
        manage = m_qos.Get().byManageDscp;
        server = m_ddns.Get().struDDNS[0].sServerName[0];
    }
    QString ReadFailureNameOf(int configId) const override {
        return configId == YKConfig::CRecordSlot<YKConfig::QoSConfig>::ConfigId() ? QStringLiteral("QoS")
                                                                                  : QStringLiteral("DDNS");
    }
    YKConfig::SPageRefusal FormFromWidgets() override {
        NET_DVR_QOS_CFG qos = m_qos.Get();
        qos.byManageDscp = manage;
        m_qos.Put(qos);
        NET_DVR_DDNSPARA_V30 ddns = m_ddns.Get();
        ddns.struDDNS[0].sServerName[0] = server;
        m_ddns.Put(ddns);
        return {};
    }
    SPageSent SendSlots() override {
        stagedChanged.clear();
        CDevConfigUnify* hub = Context().Hub();
        for (int id : {m_qos.ConfigId(), m_ddns.ConfigId()}) {
            const bool staged = id == m_qos.ConfigId() ? m_qos.Stage() : m_ddns.Stage();
            stagedChanged.push_back(staged && hub->Changed(id) != 0);
        }
        QStringList failed;
        SPageSent sent;
        const YKConfig::SSlotSendResult qos = wantQos ? m_qos.Send() : YKConfig::SSlotSendResult{};
        if (wantQos && qos.state == YKConfig::ESlotSend::Failed) {
            failed << QStringLiteral("QoS");
        }
        if (m_ddns.Send().state == YKConfig::ESlotSend::Failed) {
            failed << QStringLiteral("DDNS");
        }
        if (!failed.isEmpty()) {
            Context().Inform(this, failed.join(QLatin1Char(',')));
            sent.failed = true;
        }
        return sent;
    }

private:
    YKConfig::CRecordSlot<YKConfig::QoSConfig>& m_qos;
    YKConfig::CRecordSlot<YKConfig::DDNSConfig>& m_ddns;
};

class RecordPageTest : public simtest::NvrTest {
protected:
    void SetUp() override {
        simtest::NvrTest::SetUp();
        ASSERT_EQ(m_hub.SetUserID(m_login), 1);
        m_reporter = std::make_shared<CRecordingReporter>();
        YKConfig::CPageContext context(&m_hub);
        context.SetReporter(m_reporter);
        m_page = std::make_unique<CTwoRecordPage>(nullptr);
        m_page->SetPageContext(context);
        simctl::ClearCallLog();
    }
    static size_t SetsOf(uint32_t command) { return ykremwindow::SetCalls(command); }
    std::unique_ptr<COwnSendPage> OwnSendPage() {
        YKConfig::CPageContext context(&m_hub);
        context.SetReporter(m_reporter);
        auto page = std::make_unique<COwnSendPage>(nullptr);
        page->SetPageContext(context);
        return page;
    }
    std::vector<std::string> Take() { return std::exchange(m_reporter->events, {}); }
    bool ApplyOn() { return m_page->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->isEnabled(); }

    CDevConfigUnify m_hub{1};
    std::shared_ptr<CRecordingReporter> m_reporter;
    std::unique_ptr<CTwoRecordPage> m_page;
};

// Which slots fail their first read, and what the visit and a save then do:
// one message for the visit, Apply off only while nothing was read, no set
// call for a slot never read, and an unchanged record never sent.
TEST_F(RecordPageTest, FailedReadsAreShownOnceAndTheirSlotsNeverSent) {
    struct SCase {
        const char* name;
        std::vector<uint32_t> failing;
        uint32_t error;
        std::vector<std::string> events;
        bool apply;
        bool enabled;
        size_t qosSets;
        size_t ddnsSets;
    } cases[] = {
        {"both read", {}, 0, {}, true, true, 1, 1},
        {"one failed", {kQosGet}, 10, {"Error"}, true, true, 0, 1},
        {"both failed", {kQosGet, kDdnsGet}, 10, {"Error"}, false, true, 0, 0},
        // A disabled page takes its Apply with it.
        {"one lacking", {kDdnsGet}, 23, {"Information: lacking"}, false, false, 1, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        m_page->SetNotSupportedText(QStringLiteral("lacking"));
        for (uint32_t command : c.failing) {
            simctl::FailCommand("nvr", command, simctl::kAnyChannel, c.error);
        }
        EXPECT_EQ(m_page->ShowWnd(), c.failing.empty());
        EXPECT_EQ(Take(), c.events);
        EXPECT_EQ(ApplyOn(), c.apply);
        EXPECT_EQ(m_page->isEnabled(), c.enabled);
        EXPECT_EQ(m_page->shown, c.qosSets + c.ddnsSets > 0 ? 1 : 0) << "a page read in part shows what was read";

        // Untouched: nothing is sent, whatever was read.
        m_page->Save();
        EXPECT_EQ(SetsOf(kQosSet) + SetsOf(kDdnsSet), 0u);
        m_page->manage->setText(QStringLiteral("7"));
        m_page->server->setText(QStringLiteral("66"));
        m_page->Save();
        EXPECT_EQ(SetsOf(kQosSet), c.qosSets);
        EXPECT_EQ(SetsOf(kDdnsSet), c.ddnsSets);
        EXPECT_TRUE(Take().empty());
        m_page.reset();
        TearDown();
    }
}

// A refused field stops the save before any slot is sent; the save key and
// a failed send behave as Apply does.
TEST_F(RecordPageTest, RefusalsFailedSendsAndTheSaveKey) {
    ASSERT_TRUE(m_page->ShowWnd());
    m_page->manage->setText(QStringLiteral("64"));
    m_page->server->setText(QStringLiteral("66"));
    m_page->Save();
    EXPECT_EQ(SetsOf(kQosSet) + SetsOf(kDdnsSet), 0u);

    m_page->manage->setText(QStringLiteral("9"));
    simctl::FailCommand("nvr", kQosSet, simctl::kAnyChannel, 10);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(m_page.get(), &enter);
    EXPECT_EQ(Take(), std::vector<std::string>{"Error"});
    EXPECT_EQ(SetsOf(kDdnsSet), 0u) << "the save stops at the first failed send";
    m_page->Save();
    EXPECT_EQ(SetsOf(kQosSet), 2u);
    EXPECT_EQ(SetsOf(kDdnsSet), 1u);
    EXPECT_TRUE(Take().empty());

    // A page that names its read names its failed send alike.
    m_page->readName = QStringLiteral("Pair");
    m_page->manage->setText(QStringLiteral("11"));
    simctl::FailCommand("nvr", kQosSet, simctl::kAnyChannel, 10);
    m_page->Save();
    EXPECT_EQ(Take(), std::vector<std::string>{"Save Pair"});
}

// A slot the device's documents leave out is neither read, named, listed
// nor sent; a slot that is wanted is named by its own name when its read
// fails.
TEST_F(RecordPageTest, AnUnwantedSlotIsLeftAloneAndEachFailedReadIsNamedForItsSlot) {
    const int qosId = YKConfig::CRecordSlot<YKConfig::QoSConfig>::ConfigId();
    const int ddnsId = YKConfig::CRecordSlot<YKConfig::DDNSConfig>::ConfigId();
    struct SCase {
        const char* name;
        bool wantQos;
        uint32_t failing;
        std::vector<std::string> events;
        std::vector<int> ids;
        size_t qosSets;
        size_t ddnsSets;
    } cases[] = {
        {"unwanted and unreadable", false, kQosGet, {}, {ddnsId}, 0, 1},
        {"wanted and unreadable", true, kQosGet, {"Get QoS"}, {qosId, ddnsId}, 0, 1},
        {"the other unreadable", true, kDdnsGet, {"Get DDNS"}, {qosId, ddnsId}, 1, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        std::unique_ptr<COwnSendPage> page = OwnSendPage();
        page->wantQos = c.wantQos;
        simctl::FailCommand("nvr", c.failing, simctl::kAnyChannel, 10, 100);
        EXPECT_EQ(page->ShowWnd(), !c.wantQos);
        EXPECT_EQ(Take(), c.events);
        EXPECT_EQ(page->SlotConfigIds(), c.ids);
        page->manage = 7;
        page->server = 66;
        page->Save();
        EXPECT_EQ(SetsOf(kQosSet), c.qosSets);
        EXPECT_EQ(SetsOf(kDdnsSet), c.ddnsSets);
        EXPECT_TRUE(Take().empty());
        page.reset();
        m_page.reset();
        TearDown();
    }
}

// A page that sends in its own way still goes through its slots: a staged
// slot shows the hub its change before the send, a failed send does not
// stop the next one, and nothing unchanged or never read is sent.
TEST_F(RecordPageTest, APageSendingItsOwnWayStagesAndSendsOnlyThroughItsSlots) {
    std::unique_ptr<COwnSendPage> page = OwnSendPage();
    ASSERT_TRUE(page->ShowWnd());
    page->Save();
    EXPECT_EQ(page->stagedChanged, (std::vector<bool>{false, false}));
    EXPECT_EQ(SetsOf(kQosSet) + SetsOf(kDdnsSet), 0u) << "nothing changed, nothing sent";

    page->manage = 9;
    page->server = 66;
    simctl::FailCommand("nvr", kQosSet, simctl::kAnyChannel, 10);
    page->Save();
    EXPECT_EQ(page->stagedChanged, (std::vector<bool>{true, true}));
    EXPECT_EQ(Take(), std::vector<std::string>{"Information: QoS"});
    EXPECT_EQ(SetsOf(kQosSet), 1u);
    EXPECT_EQ(SetsOf(kDdnsSet), 1u) << "sent past the failed one";

    // A record whose read failed is staged nowhere and never sent.
    page.reset();
    m_page.reset();
    TearDown();
    SetUp();
    page = OwnSendPage();
    simctl::FailCommand("nvr", kDdnsGet, simctl::kAnyChannel, 10, 100);
    EXPECT_FALSE(page->ShowWnd());
    Take();
    page->server = 67;
    page->manage = 5;
    page->Save();
    EXPECT_EQ(page->stagedChanged, (std::vector<bool>{true, false}));
    EXPECT_EQ(SetsOf(kDdnsSet), 0u);
    EXPECT_EQ(SetsOf(kQosSet), 1u);
}

// A batch row's slot stands for the one record its condition names: two
// alarm inputs' ids are read apart, a send writes only its own input's, and
// a slot moved to another input forgets what it read and sends nothing.
TEST_F(RecordPageTest, ABatchSlotReadsAndSendsOnlyTheRecordOfItsCondition) {
    using Rules = YKConfig::CGBTAccessSettingsRules;
    using Slot = YKConfig::CRecordSlot<YKConfig::GBTAlarmInConfig>;
    const auto slotOf = [this](int input) {
        Slot slot(&m_hub, -1);
        slot.SetCondition(Rules::AlarmInCondition(input));
        return slot;
    };
    Slot first = slotOf(0);
    Slot second = slotOf(1);
    ASSERT_TRUE(first.Read().ok());
    ASSERT_TRUE(second.Read().ok());
    const QString secondId = Rules::AlarmInId(second.Get());

    first.Put(Rules::AlarmInIdRecord(QStringLiteral("34020000001340000077")));
    EXPECT_EQ(first.Send().state, YKConfig::ESlotSend::Sent);
    EXPECT_EQ(second.Send().state, YKConfig::ESlotSend::Unchanged);
    Slot firstAgain = slotOf(0);
    Slot secondAgain = slotOf(1);
    ASSERT_TRUE(firstAgain.Read(true).ok());
    ASSERT_TRUE(secondAgain.Read(true).ok());
    EXPECT_EQ(Rules::AlarmInId(firstAgain.Get()), QStringLiteral("34020000001340000077"));
    EXPECT_EQ(Rules::AlarmInId(secondAgain.Get()), secondId);

    first.SetCondition(Rules::AlarmInCondition(2));
    EXPECT_FALSE(first.WasRead());
    EXPECT_EQ(first.Send().state, YKConfig::ESlotSend::NotRead);
}

// A page of one channel's text overlays at a time, the channel the
// operator picks (`pick`, below 0: none): the first line's x position is
// shown in one edit and written back from it.
class CPickedChannelPage : public YKConfig::CRecordPage {
public:
    CPickedChannelPage()
        : CRecordPage(nullptr, true, true, false, false, true),
          m_overlay(AddRefreshedPointSlot<YKConfig::ShowStringConfig>(
              [this] { return pick; }, [this] { return pick >= 0; }, [this] { return stale; })) {
        auto* layout = new QVBoxLayout(GetSetUpUiWidget());
        layout->addWidget(x);
    }
    void Pick(int channel) {
        pick = channel;
        ShowPoint();
    }

    QLineEdit* x = new QLineEdit;
    int pick = 1;
    // Whether the page knows the device changed the record behind the
    // hub's copy.
    bool stale = false;
    std::vector<int> shown;

protected:
    void ShowForm() override {
        shown.push_back(pick);
        x->setText(QString::number(m_overlay.Get().struStringInfo[0].wShowStringTopLeftX));
    }
    YKConfig::SPageRefusal FormFromWidgets() override {
        NET_DVR_SHOWSTRING_V30 overlay = m_overlay.Get();
        overlay.struStringInfo[0].wShowStringTopLeftX = static_cast<WORD>(x->text().toUInt());
        m_overlay.Put(overlay);
        return {};
    }

private:
    YKConfig::CRecordSlot<YKConfig::ShowStringConfig>& m_overlay;
};

// A point slot stands for the pick of the moment: each pick is read and
// shown, a pick whose read failed is told once and never written (nor the
// bytes of the pick before it), a save writes the pick it shows, and with
// no pick the page names, reads and sends nothing.
TEST_F(RecordPageTest, APointSlotReadsGuardsAndSendsThePickedPoint) {
    constexpr uint32_t kOverlayGet = 1030;
    constexpr uint32_t kOverlaySet = 1031;
    const auto heldX = [](int channel) {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig("nvr", kOverlayGet, channel, &block));
        NET_DVR_SHOWSTRING_V30 overlay{};
        std::memcpy(&overlay, block.data(), std::min(block.size(), sizeof(overlay)));
        return static_cast<int>(overlay.struStringInfo[0].wShowStringTopLeftX);
    };
    YKConfig::CPageContext context(&m_hub);
    context.SetReporter(m_reporter);
    CPickedChannelPage page;
    page.SetPageContext(context);
    {
        std::vector<uint8_t> block;
        ASSERT_TRUE(simctl::ReadDeviceConfig("nvr", kOverlayGet, 2, &block));
        NET_DVR_SHOWSTRING_V30 overlay{};
        std::memcpy(&overlay, block.data(), std::min(block.size(), sizeof(overlay)));
        overlay.struStringInfo[0].wShowStringTopLeftX = static_cast<WORD>(heldX(1) + 5);
        const auto* bytes = reinterpret_cast<const uint8_t*>(&overlay);
        ASSERT_TRUE(
            simctl::WriteDeviceConfig("nvr", kOverlayGet, 2, std::vector<uint8_t>(bytes, bytes + sizeof(overlay))));
    }
    const int first = heldX(1);
    const int second = heldX(2);
    ASSERT_EQ(first + 5, second);

    EXPECT_TRUE(page.ShowWnd());
    EXPECT_EQ(page.SlotConfigIds(), std::vector<int>{YKConfig::CRecordSlot<YKConfig::ShowStringConfig>::ConfigId()});
    EXPECT_EQ(page.x->text().toInt(), first);
    page.Pick(2);
    EXPECT_EQ(page.x->text().toInt(), second);
    page.x->setText(QString::number(second + 3));
    page.Save();
    EXPECT_EQ(heldX(2), second + 3);
    EXPECT_EQ(heldX(1), first);
    EXPECT_TRUE(Take().empty());

    // A pick that cannot be read: told once, its form left as it was
    // shown, and Apply sends nothing, least of all the other pick's bytes.
    simctl::FailCommand("nvr", kOverlayGet, 3, 10);
    simctl::ClearCallLog();
    page.Pick(3);
    EXPECT_EQ(Take(), std::vector<std::string>{"Error"});
    EXPECT_EQ(page.shown, (std::vector<int>{1, 2})) << "nothing read, nothing shown";
    page.x->setText(QStringLiteral("77"));
    page.Save();
    EXPECT_EQ(SetsOf(kOverlaySet), 0u);
    page.Pick(1);
    page.Save();
    EXPECT_EQ(SetsOf(kOverlaySet), 0u) << "an untouched pick is not sent";

    simctl::ClearCallLog();
    page.Pick(-1);
    EXPECT_TRUE(page.SlotConfigIds().empty());
    page.Save();
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetDVRConfig") + SetsOf(kOverlaySet), 0u);
    EXPECT_TRUE(Take().empty());
}

// A pick is read from the hub's copy once read, unless the page says that
// copy is stale: then the device is asked, and what it holds now is shown
// and is what an untouched save leaves.
TEST_F(RecordPageTest, ARefreshedPointSlotAsksTheDeviceWhileThePageSaysItsCopyIsStale) {
    constexpr uint32_t kOverlayGet = 1030;
    const auto holdX = [](int channel, int x) {
        std::vector<uint8_t> block;
        ASSERT_TRUE(simctl::ReadDeviceConfig("nvr", kOverlayGet, channel, &block));
        NET_DVR_SHOWSTRING_V30 overlay{};
        std::memcpy(&overlay, block.data(), std::min(block.size(), sizeof(overlay)));
        overlay.struStringInfo[0].wShowStringTopLeftX = static_cast<WORD>(x);
        const auto* bytes = reinterpret_cast<const uint8_t*>(&overlay);
        ASSERT_TRUE(simctl::WriteDeviceConfig("nvr", kOverlayGet, channel,
                                              std::vector<uint8_t>(bytes, bytes + sizeof(overlay))));
    };
    YKConfig::CPageContext context(&m_hub);
    context.SetReporter(m_reporter);
    CPickedChannelPage page;
    page.SetPageContext(context);
    holdX(1, 40);
    EXPECT_TRUE(page.ShowWnd());
    ASSERT_EQ(40, page.x->text().toInt());

    holdX(1, 52);  // the device moved it behind the hub's copy
    simctl::ClearCallLog();
    page.Pick(1);
    EXPECT_EQ(40, page.x->text().toInt()) << "the hub's copy";
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_GetDVRConfig"));
    page.stale = true;
    page.Pick(1);
    EXPECT_EQ(52, page.x->text().toInt()) << "the device's bytes";
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_GetDVRConfig"));
    page.stale = false;
    page.Save();
    EXPECT_EQ(0u, SetsOf(1031)) << "the device's bytes are the hub's now: nothing to send";
    EXPECT_TRUE(Take().empty());
}

// Services a test hands its pages: a locale and folder of its own, no
// previews and no matrix.
class CTestServices : public YKConfig::IPageServices {
public:
    YKConfig::CPreviewWndMgr* Previews() override { return nullptr; }
    YKConfig::CMatrix* Matrix() override { return nullptr; }
    QLocale ConfigLocale() override { return QLocale(QLocale::French); }
    QString DefaultFilePath() override { return QStringLiteral("/saved/here/"); }
    int ShowOnlyItemCount() override { return 1; }
};

// A page of a window's own form taken over by its record page: the record
// page stands at the form page's place in the stack, current where it was,
// under its name, and the form fills it as it filled the stack, with no
// room kept for the frame's bottom bar.
class CFormRecordPage : public YKConfig::CRecordPage {
public:
    CFormRecordPage() : CRecordPage(nullptr, false, false, false, false, true) { AddSlot<YKConfig::QoSConfig>(); }

protected:
    void ShowForm() override {}
    YKConfig::SPageRefusal FormFromWidgets() override { return {}; }
};

TEST(FormPageTakeOverTest, TheRecordPageTakesTheFormPagesPlaceNameAndRoom) {
    QStackedWidget stack;
    stack.setFixedSize(400, 300);
    QWidget* pages[3];
    for (int i = 0; i < 3; ++i) {
        pages[i] = new QWidget;
        pages[i]->setObjectName(QStringLiteral("m_pPage%1").arg(i));
        stack.addWidget(pages[i]);
    }
    stack.setCurrentIndex(1);
    CFormRecordPage page;
    YKConfig::TakeFormPage(page, pages[1]);
    stack.show();
    QCoreApplication::processEvents();

    EXPECT_EQ(3, stack.count());
    EXPECT_EQ(1, stack.indexOf(&page));
    EXPECT_EQ(&page, stack.currentWidget());
    EXPECT_EQ(QStringLiteral("m_pPage1"), page.objectName());
    EXPECT_EQ(&page, stack.findChild<QWidget*>(QStringLiteral("m_pPage1")));
    EXPECT_TRUE(page.isAncestorOf(pages[1]));
    EXPECT_TRUE(pages[1]->isVisible());
    EXPECT_EQ(stack.size(), page.size());
    EXPECT_EQ(page.height(), pages[1]->mapTo(&page, QPoint(0, pages[1]->height())).y())
        << "the form reaches the page's bottom";

    // A form page outside a stack is left where it is.
    QWidget loose;
    CFormRecordPage other;
    YKConfig::TakeFormPage(other, &loose);
    EXPECT_EQ(nullptr, loose.parentWidget());
}

TEST(PageContextServicesTest, PagesReachTheLibrarysServicesUnlessTheirContextNamesOthers) {
    // The library installs its own as it loads: the same previews and
    // matrix session every window shares.
    const YKConfig::CPageContext library;
    EXPECT_EQ(library.Services().Previews(), YKConfig::Singleton<YKConfig::CPreviewWndMgr>::instance());
    EXPECT_EQ(library.Services().Matrix(), YKConfig::Singleton<YKConfig::CMatrix>::instance());

    // A context given services keeps them through the copies a window
    // hands its pages, and leaves every other context with the library's.
    YKConfig::CPageContext own;
    own.SetServices(std::make_shared<CTestServices>());
    const YKConfig::CPageContext handed = own;
    EXPECT_EQ(handed.Services().Previews(), nullptr);
    EXPECT_EQ(handed.Services().Matrix(), nullptr);
    EXPECT_EQ(handed.Services().ConfigLocale().language(), QLocale::French);
    EXPECT_EQ(handed.Services().DefaultFilePath(), QStringLiteral("/saved/here/"));
    EXPECT_EQ(handed.Services().ShowOnlyItemCount(), 1);
    EXPECT_NE(library.Services().Previews(), nullptr);
}

}  // namespace
}  // namespace recordpage
