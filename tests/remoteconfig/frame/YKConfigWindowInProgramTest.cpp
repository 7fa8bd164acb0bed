// The library's windows run inside the program, whose own copy of the shared
// user-interface code registers its types in the same meta-type system: what
// the library registers must not take or clash with the program's names.
#include <string>

#include <QCoreApplication>
#include <QMetaType>
#include <QStringList>
#include <QtGlobal>

#include "CDevConfigUnify.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CCustomEvent.h"
#include "alarm/CAlarm.h"
#include "event/CEventMotionConfig.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace ykremwindow {
namespace {

// The program's event as the library meets it: another type under the
// program's name.
struct SProgramsCustomEvent {
    int type = 0;
};

QStringList g_messages;

void KeepMessage(QtMsgType, const QMessageLogContext&, const QString& text) { g_messages << text; }

class WindowInProgramTest : public DeviceConfigWindowFixture {
protected:
    void SetUp() override {
        DeviceConfigWindowFixture::SetUp();
        // The flow reports of the information page follow the held clock.
        simctl::SetTime(1700000000000);
    }
};

TEST_F(WindowInProgramTest, TheRecordersWindowLeavesTheProgramsEventNameAndWarnsOfNothing) {
    // The program's start registers its event before any window opens.
    const int program = qRegisterMetaType<SProgramsCustomEvent>("CCustomEvent&");
    g_messages.clear();
    const QtMessageHandler before = qInstallMessageHandler(&KeepMessage);
    if (Open() != nullptr) {
        // The information page's flow reports arrive as the library's
        // custom events.
        simctl::SetNetworkFlow(kDemoRecorderId, 0, 2048, 96);
        simctl::WaitIdle();
        CTimerFactory::AdvanceClock(1000);
        simctl::WaitIdle();
        QCoreApplication::processEvents();
        Visit(0, 2);  // Motion
        Visit(3, 2);  // Alarm
    }
    qInstallMessageHandler(before);
    ASSERT_NE(nullptr, m_window);
    ASSERT_NE(nullptr, m_window->findChild<YKConfig::CEventMotionConfig*>());
    ASSERT_NE(nullptr, m_window->HostedPage<YKConfig::CAlarm>(YKConfig::EHostedPage::Alarm));

    ASSERT_NE(QMetaType::UnknownType, QMetaType::type("YKConfig::CCustomEvent"))
        << "the window made no event of its own";
    EXPECT_EQ(program, QMetaType::type("CCustomEvent&")) << "the program keeps its name";
    EXPECT_NE(program, qMetaTypeId<YKConfig::CCustomEvent>());
    for (const char* unwanted : {"registerTypedef", "No file name specified"}) {
        EXPECT_TRUE(g_messages.filter(QLatin1String(unwanted)).isEmpty())
            << g_messages.join(QLatin1Char('\n')).toStdString();
    }
}

}  // namespace
}  // namespace ykremwindow
