#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "CDevConfigUnify.h"
#include "CRecordPage.h"
#include "remoteconfig/DevicePageSteps.h"
#include "sim/SimTestFixture.h"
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

protected:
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
}

}  // namespace
}  // namespace recordpage
