#ifndef KELO_TESTS_REMOTECONFIG_FRAME_DEVICECONFIGWINDOWFIXTURE_H
#define KELO_TESTS_REMOTECONFIG_FRAME_DEVICECONFIGWINDOWFIXTURE_H

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeView>

#include "CConfigTreeView.h"
#include "CDecoderConfig.h"
#include "CDeviceConfig.h"
#include "CWarnDlg.h"
#include "ConfigFileManager.h"
#include "cache/XmlFileManager.h"
#include "DeviceConfig/DeviceHostedPages.h"
#include "Public/CSingleton.h"
#include "Public/CModalSeam.h"
#include "YKRemWindowTestFixture.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimControl.h"
#include "windows/CAlarmDeviceBaseUI.h"

namespace ykremwindow {

// A configuration window on the demo installation of simulated devices,
// opened as a host opens it (login, YK_REM_GetNewWin, YK_REM_ShowWin) and
// used as an operator does: tree items are clicked with the mouse. The
// family is the window class a test asks for (the encoder and recorder
// window by default; the decoder, ZHV server and matrix windows alike): the
// dispatcher picks it by the device's type, and the tree, header and page
// stack are the form's own. A window a family opens inside (a matrix
// board's, a modal one) is taken over with Adopt, from the dialog hook. Every box the window shows is answered through
// CModalSeam and noted in Events(), in order: "Information: text" (title, then the text) for a box, "? text" for a
// confirmation, answered from m_answers (then No); any other dialog goes to m_dialogAnswer (by default noted as "dialog
// <class>" and cancelled).
class DeviceConfigWindowFixture : public WindowTest {
protected:
    static constexpr const char* kDemoRecorder = "192.0.2.10";
    static constexpr const char* kDemoRecorderId = "recorder";
    static constexpr const char* kSecondRecorder = "192.0.2.16";
    static constexpr const char* kDemoPassword = "Demo12345";

    void SetUp() override {
        WindowTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        std::string error;
        ASSERT_TRUE(simctl::LoadScenarioText(simctl::DemoScenarioText(), &error)) << error;
        // Every window asks its device for the capabilities a test gives it,
        // not for what an earlier window of the process kept.
        YKConfig::XmlFileManager::instance()->ClearAttri();
        m_hooks = std::make_unique<YKConfig::CModalSeam::ScopedHooks>(
            [this](YKConfig::CModalSeam::Kind, const QString& title, const QString& text,
                   QMessageBox::StandardButtons) {
                m_events.push_back((title + QStringLiteral(": ") + text).toStdString());
                return QMessageBox::Ok;
            },
            [this](QDialog& dialog) { return AnswerDialog(dialog); });
    }

    void TearDown() override {
        for (auto it = m_swapped.rbegin(); it != m_swapped.rend(); ++it) {
            YKConfig::DeviceHostedPageRows()[it->first].create = it->second;
        }
        m_swapped.clear();
        m_window = nullptr;
        m_main = nullptr;
        WindowTest::TearDown();
        // The host's page lists outlive the library's clean-up.
        YKConfig::CSingleton<YKConfig::ConfigFileManager>::Instance()->ClearConfigItem();
        m_hooks.reset();
    }

    // Adds to the world a copy of the demo recorder with `changes` laid over
    // its fields; they give it an id, an address and a serial of its own.
    static void AddDemoRecorderCopy(const QJsonObject& changes) {
        const QJsonDocument demo = QJsonDocument::fromJson(QByteArray::fromStdString(simctl::DemoScenarioText()));
        for (const QJsonValue device : demo.object().value(QStringLiteral("devices")).toArray()) {
            QJsonObject copy = device.toObject();
            if (copy.value(QStringLiteral("id")).toString() != QLatin1String(kDemoRecorderId)) {
                continue;
            }
            for (auto it = changes.begin(); it != changes.end(); ++it) {
                copy[it.key()] = it.value();
            }
            std::string error;
            ASSERT_TRUE(simctl::AddDevice(QJsonDocument(copy).toJson().toStdString(), &error)) << error;
            return;
        }
        ADD_FAILURE() << "the demo scenario has no recorder";
    }

    static int LoginTo(const char* address, const char* password = kDemoPassword) {
        NET_DVR_DEVICEINFO_V30 info{};
        return NET_DVR_Login_V30(address, 8000, "admin", password, &info);
    }

    // The device's window of that family, prepared but not shown yet.
    template <class Window = YKConfig::CDeviceConfig>
    Window* Make(const char* address = kDemoRecorder) {
        YKConfig::XmlFileManager::instance()->ClearAttri();
        m_login = LoginTo(address);
        EXPECT_GE(m_login, 0) << address;
        tagYKRemDeviceCongfigIn input = Input(-1, -1);
        m_handle = YK_REM_GetNewWin(m_login, &input);
        Adopt(Factory().GetMainWinByHandle(m_handle));
        auto* window = dynamic_cast<Window*>(m_main);
        EXPECT_NE(nullptr, window) << address;
        return window;
    }

    // Shows the window and waits for the handling of its parsed abilities.
    template <class Window = YKConfig::CDeviceConfig>
    Window* Show() {
        if (Main() == nullptr) {
            return nullptr;
        }
        const int runs = DisplayRuns();
        EXPECT_EQ(1, YK_REM_ShowWin(m_handle));
        WaitDisplayed(runs);
        return dynamic_cast<Window*>(Main());
    }

    template <class Window = YKConfig::CDeviceConfig>
    Window* Open(const char* address = kDemoRecorder) {
        Make<Window>(address);
        return Show<Window>();
    }

    // An alarm panel's window of that kind (0 configuration, 1 remote
    // operation, 2 status), prepared but not shown yet: the program's device
    // login refuses alarm panels, so the window comes from the library's
    // exports with the kind in the request. Null when the library opened
    // none.
    YKConfig::CAlarmDeviceBaseUI* MakeAlarmPanel(int kind, const char* address) {
        YKConfig::XmlFileManager::instance()->ClearAttri();
        m_login = LoginTo(address);
        EXPECT_GE(m_login, 0) << address;
        tagYKRemDeviceCongfigIn input = Input(kind, -1);
        m_handle = YK_REM_GetNewWin(m_login, &input);
        Adopt(m_handle >= 0 ? Factory().GetMainWinByHandle(m_handle) : nullptr);
        return dynamic_cast<YKConfig::CAlarmDeviceBaseUI*>(m_main);
    }

    // The window the fixture works on from now on: one the dispatcher
    // opened, or one a window opened inside itself.
    void Adopt(YKConfig::CMainWindow* window) {
        m_main = window;
        m_window = dynamic_cast<YKConfig::CDeviceConfig*>(window);
    }
    // The window worked on: a subclass may set m_window itself.
    YKConfig::CMainWindow* Main() const { return m_window != nullptr ? m_window : m_main; }

    // How often the window has handled the end of ability parsing; windows
    // without such a count wait for the parse alone.
    int DisplayRuns() const {
        if (m_window != nullptr) {
            return m_window->ControlDisplayRuns();
        }
        if (auto* decoder = dynamic_cast<YKConfig::CDecoderConfig*>(Main())) {
            return decoder->ParseEndRuns();
        }
        if (auto* alarm = dynamic_cast<YKConfig::CAlarmDeviceBaseUI*>(Main())) {
            return alarm->ParseEndRuns();
        }
        return 0;
    }
    bool CountsDisplayRuns() const {
        return m_window != nullptr || dynamic_cast<YKConfig::CDecoderConfig*>(Main()) != nullptr ||
               dynamic_cast<YKConfig::CAlarmDeviceBaseUI*>(Main()) != nullptr;
    }

    YKConfig::CConfigTreeView* Tree() const {
        return Main()->findChild<YKConfig::CConfigTreeView*>(QString::fromLatin1(m_treeName));
    }
    QStackedWidget* Pages() const { return Main()->findChild<QStackedWidget*>(QStringLiteral("m_pStackedWidget")); }
    QLabel* HeaderLabel() const { return Main()->findChild<QLabel*>(QStringLiteral("m_pLabelHeaderInfo")); }

    // Until the hub's capability fetch has ended and the ability display it
    // queued has run more than `runsBefore` times. Never sleeps; the bound
    // only keeps a hang from stalling the suite.
    void WaitDisplayed(int runsBefore) {
        YKConfig::CDevConfigUnify* hub = Main()->GetDevConfigUnify();
        const bool counted = CountsDisplayRuns();
        EXPECT_TRUE(kelotest::AdvanceClockUntil([&] {
            return hub == nullptr || (hub->InitAbilityIsEnd() != 0 && (!counted || DisplayRuns() > runsBefore));
        })) << "the ability display never ran";
        QCoreApplication::processEvents();
    }

    // The tree row of the item (sub, group), or of the group when `sub` is
    // -1; invalid when the tree lacks it.
    QModelIndex TreeIndex(int sub, int group) const {
        const QAbstractItemModel* model = Tree()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex groupIndex = model->index(row, 0);
            if (model->data(groupIndex, Qt::UserRole).toInt() != group) {
                continue;
            }
            if (sub < 0) {
                return groupIndex;
            }
            for (int child = 0; child < model->rowCount(groupIndex); ++child) {
                const QModelIndex item = model->index(child, 0, groupIndex);
                if (model->data(item, Qt::UserRole).toInt() == sub) {
                    return item;
                }
            }
        }
        return QModelIndex();
    }

    // Presses and releases the mouse on the tree's item (sub, group) (-1
    // for a group without items), opening its group first as the operator
    // would; false when the tree has no such item.
    bool Click(int sub, int group) {
        const QModelIndex index = TreeIndex(sub, group);
        if (!index.isValid()) {
            return false;
        }
        QTreeView* tree = Tree();
        if (index.parent().isValid()) {
            tree->expand(index.parent());
        }
        tree->scrollTo(index);
        // Where the operator can click: a name wider than the tree runs on
        // past its right edge.
        const QPoint at = tree->visualRect(index).intersected(tree->viewport()->rect()).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &release);
        QCoreApplication::processEvents();
        return true;
    }

    // Goes to the page of (sub, group) (-1: a group without items): a click
    // on its item, or, when the
    // ability display took the item from the tree because the device does
    // not offer it, the dispatch that click would make. A page's behaviour
    // for such a device is still the page's to test.
    void Visit(int sub, int group) {
        if (!Click(sub, group)) {
            // The tree holds no current item then, so a later click on any
            // item moves to it again.
            Tree()->setCurrentIndex(QModelIndex());
            // A group without items reaches the window as (group, -1).
            const int id = sub < 0 ? group : sub;
            const int parent = sub < 0 ? -1 : group;
            if (m_window != nullptr) {
                m_window->ClickDeviceConfigSlot(id, parent);
            } else {
                EXPECT_TRUE(QMetaObject::invokeMethod(m_main, "ClickDeviceConfigSlot", Qt::DirectConnection,
                                                      Q_ARG(int, id), Q_ARG(int, parent)));
            }
            QCoreApplication::processEvents();
        }
    }

    // The header's text as read: the title, and the note on its own line.
    std::string Header() const {
        QTextDocument document;
        document.setHtml(HeaderLabel()->text());
        return document.toPlainText().trimmed().toStdString();
    }
    QWidget* CurrentPage() const { return Pages()->currentWidget(); }
    int PageCount() const { return Pages()->count(); }

    std::vector<std::string> TakeEvents() {
        QCoreApplication::processEvents();
        std::vector<std::string> events;
        events.swap(m_events);
        return events;
    }

    // A visit's boxes: none when `told` is null, otherwise one that starts
    // with it and carries the device's error number.
    static void ExpectToldOnce(const std::vector<std::string>& events, const char* told, uint32_t error) {
        if (told == nullptr) {
            EXPECT_TRUE(events.empty()) << events.front();
            return;
        }
        ASSERT_EQ(1u, events.size());
        EXPECT_EQ(0u, events[0].find(told)) << events[0];
        EXPECT_NE(std::string::npos, events[0].find("[" + std::to_string(error) + "]")) << events[0];
    }

    // The row's factory for this test only.
    using PageFactory = std::function<YKConfig::CBaseDlgWithBusiness*(YKConfig::CDevConfigUnify*, QWidget*)>;
    void SwapFactory(YKConfig::EHostedPage id, PageFactory factory) {
        PageFactory& create = YKConfig::DeviceHostedPageRows()[id].create;
        m_swapped.emplace_back(id, create);
        create = std::move(factory);
    }

    // A box or dialog without a parent is a window of its own: a click on
    // the configuration window raises it over the box, and the window then
    // ignores all input until the box is found again. With a parent the box
    // is transient for the parent's window (a page a test made alone is its
    // own window then).
    static bool HasAnOwner(const QDialog& dialog) { return dialog.parentWidget() != nullptr; }

    int AnswerDialog(QDialog& dialog) {
        if (!HasAnOwner(dialog)) {
            ADD_FAILURE() << dialog.metaObject()->className() << " \"" << dialog.windowTitle().toStdString()
                          << "\" is shown without a parent window";
        }
        if (auto* box = dynamic_cast<YKConfig::CWarnDlg*>(&dialog)) {
            m_askedOver = dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
            m_events.push_back("? " + box->TextBrowser()->toPlainText().toStdString());
            if (m_whileAsked) {
                m_whileAsked(m_events.back());
            }
            if (m_answers.empty()) {
                return 0;
            }
            const int answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        }
        if (m_dialogAnswer) {
            return m_dialogAnswer(dialog);
        }
        m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
        return 0;
    }

    int m_login = -1;
    int m_handle = -1;
    // The object name of the window's page tree; the matrix windows' forms
    // call it "m_treeView".
    const char* m_treeName = "m_pMainTreeView";
    // The window worked on, of any family; m_window is it when it is the
    // encoder and recorder window.
    YKConfig::CMainWindow* m_main = nullptr;
    YKConfig::CDeviceConfig* m_window = nullptr;
    std::vector<std::string> m_events;
    std::deque<int> m_answers;
    std::function<int(QDialog&)> m_dialogAnswer;
    // Runs while a confirmation is open, before it is answered, with its
    // event: for what a test checks that the question must not change.
    std::function<void(const std::string&)> m_whileAsked;
    // The window the last confirmation stood over.
    QPointer<QWidget> m_askedOver;
    std::unique_ptr<YKConfig::CModalSeam::ScopedHooks> m_hooks;
    std::vector<std::pair<YKConfig::EHostedPage, PageFactory>> m_swapped;
};

}  // namespace ykremwindow

#endif
