#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QMenu>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTest>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AlarmEvent/CAlarmDataBackup.h"
#include "AlarmEvent/CAlarmEvent.h"
#include "AlarmEvent/CAlarmModel.h"
#include "AlarmEvent/CAlarmPreview.h"
#include "ui_CAlarmPreviewClass.h"
#include "AlarmEventFixture.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/SystemCfgMgr/CEmailCfg.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CModalSeam.h"
#include "SmtpSink.h"
#include "ui_CAlarmEventClass.h"

namespace {

using Kelo7310::CAlarmInfo;
using AlarmPtr = std::shared_ptr<CAlarmInfo>;

const int kPanelTestTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 901, 904, 1001, 1101, 1102, 1201, 1202};

class AlarmEventPanelTest : public kelotest::AlarmEventFixture {
protected:
    void SetUp() override {
        AlarmEventFixture::SetUp();
        // The alarm centre passes on alarms of channels it knows.
        m_recorder = OfflineDevice("rec", 2);
        m_channels = Channels(m_recorder);
        Kelo7310::CHandle<Kelo7310::CGroup> hall = Groups()->CreateGroup("hall");
        hall->CreateStream(m_channels[0], 0);
        hall->CreateStream(m_channels[1], 1);
        m_panel = std::make_unique<CAlarmEvent>();
        m_panel->resize(900, 215);
    }
    void TearDown() override {
        m_panel.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AlarmEventFixture::TearDown();
    }

    KeloUiForMac::Ui_CAlarmEventClass* Form() const { return m_panel->GetForm(); }
    CAlarmModel* Model() const { return m_panel->GetAlarmModel(); }
    QSortFilterProxyModel* Proxy() const { return m_panel->GetAlarmProxy(); }
    void Deliver(const AlarmPtr& alarm) {
        Model()->Receive(alarm.get());
        QCoreApplication::processEvents();
    }
    void DeliverStop(const AlarmPtr& alarm) {
        Model()->ReceiveFinishAlarm(alarm.get());
        QCoreApplication::processEvents();
    }
    // The types shown, from the proxy's rows.
    std::set<int> ShownTypes() const {
        std::set<int> types;
        for (int row = 0; row < Proxy()->rowCount(); ++row) {
            types.insert(Proxy()->index(row, CAlarmModel::ColumnPreview).data(CAlarmModel::kTypeRole).toInt());
        }
        return types;
    }
    std::vector<QString> ProxyColumn(int column) const {
        std::vector<QString> texts;
        for (int row = 0; row < Proxy()->rowCount(); ++row) {
            texts.push_back(Proxy()->index(row, column).data().toString());
        }
        return texts;
    }
    // The source row of an alarm ID's start row.
    int StartRowOf(int id) const {
        for (int row = 0; row < Model()->rowCount(); ++row) {
            if (Model()->item(row, 0)->text().toInt() == id &&
                Model()->item(row, CAlarmModel::ColumnPreview)->data(CAlarmModel::kIsStartRole).toBool()) {
                return row;
            }
        }
        return -1;
    }
    // The operator writes a notation into a row of the list, as the editor does.
    void Note(int sourceRow, const QString& text) {
        const QModelIndex cell = Proxy()->mapFromSource(Model()->index(sourceRow, CAlarmModel::ColumnNotation));
        ASSERT_TRUE(Proxy()->setData(cell, text));
        emit Form()->pAlarmView->SignalEditingFinished(cell);
    }
    QModelIndex ProxyCell(int sourceRow, int column) const {
        return Proxy()->mapFromSource(Model()->index(sourceRow, column));
    }

    unsigned Device() const { return m_recorder->GetLSH(); }
    unsigned Channel(int n) const { return m_channels[static_cast<size_t>(n)]->GetLSH(); }

    Kelo7310::CHandle<Kelo7310::CDevice> m_recorder;
    std::vector<Kelo7310::CHandle<Kelo7310::CChannel>> m_channels;
    std::unique_ptr<CAlarmEvent> m_panel;
};

TEST_F(AlarmEventPanelTest, EachBoxShowsItsGroupOnly) {
    for (int type : kPanelTestTypes) {
        Deliver(MakeAlarm(type, 7, 9, "x"));
    }
    struct Case {
        QCheckBox* box;
        std::set<int> types;
    };
    const Case cases[] = {{Form()->pMotionChBox, {3, 901, 904, 1001}},
                          {Form()->pVideoChBox, {2, 6, 9, 1101, 1102, 1201, 1202}},
                          {Form()->pInputChBox, {0}},
                          {Form()->pDeviceChBox, {1, 4, 5, 7, 8, 10, 12, 13}}};
    EXPECT_EQ(20, Proxy()->rowCount()) << "all boxes start ticked";
    EXPECT_FALSE(Proxy()->filterRegularExpression().match(CAlarmModel::FilterKey(11)).hasMatch())
        << "type 11 belongs to no box";
    for (const Case& shown : cases) {
        for (const Case& c : cases) {
            c.box->setChecked(c.box == shown.box);
        }
        EXPECT_EQ(shown.types, ShownTypes()) << shown.box->objectName().toStdString();
    }
    for (const Case& c : cases) {
        c.box->setChecked(false);
    }
    EXPECT_EQ(0, Proxy()->rowCount());
    Deliver(MakeAlarm(3, 7, 9, "while hidden"));
    EXPECT_EQ(21, Model()->rowCount()) << "the model keeps every alarm";
    Form()->pMotionChBox->setChecked(true);
    EXPECT_EQ(5, Proxy()->rowCount());
}

TEST_F(AlarmEventPanelTest, TheIdHeaderSortsByNumberAndTheLabelNamesTheNewestAlarm) {
    m_panel->show();
    Form()->btnShowHideContent->click();
    ASSERT_TRUE(m_panel->IsRaise());
    for (int id = 1; id <= 9; ++id) {
        Deliver(MakeAlarm(3, 7, 9, std::to_string(id)));
    }
    Deliver(MakeAlarm(1, 7, 9, "tenth"));
    const QString disk = QString::fromUtf8(CAlarmInfo::ContentOf(Kelo7310::AlarmType::HDDFull)) + " Start";
    EXPECT_EQ(disk, Form()->m_pInformationLabel->text()) << "the tenth alarm, wherever its row sorts";
    EXPECT_EQ(disk, Form()->m_pInformationLabel->toolTip());

    QHeaderView* header = Form()->pAlarmView->header();
    const QPoint idSection(header->sectionViewportPosition(0) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, idSection);
    std::vector<QString> ids = ProxyColumn(0);
    std::vector<QString> ascending = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    if (header->sortIndicatorOrder() == Qt::DescendingOrder) {
        std::reverse(ascending.begin(), ascending.end());
    }
    EXPECT_EQ(ascending, ids);
    Deliver(MakeAlarm(1, 7, 9, "eleventh"));
    EXPECT_EQ(disk, Form()->m_pInformationLabel->text());
}

TEST_F(AlarmEventPanelTest, ANotationGoesToTheTwinOrWaitsInTheBackupForTheStop) {
    const AlarmPtr listed = MakeAlarm(3, 7, 9, "Lobby");
    Deliver(listed);
    DeliverStop(listed);
    Note(StartRowOf(1), "twin");
    EXPECT_EQ("twin", Model()->item(0, CAlarmModel::ColumnNotation)->text()) << "the stop row";
    EXPECT_EQ(0, m_panel->GetBackup()->Count());

    // A start row without its stop: cleared, then the stop arrives noted.
    Model()->ClearAlarm();
    const AlarmPtr active = MakeAlarm(3, Device(), Channel(0), "Gate");
    Center()->ProcessAlarm({active});
    QCoreApplication::processEvents();
    ASSERT_EQ(1, Model()->rowCount());
    Note(0, "seen at the gate");
    EXPECT_EQ(1, m_panel->GetBackup()->Count());
    {
        CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [](QDialog&) { return int(QDialog::Accepted); });
        m_panel->OnClear();
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(1, Model()->rowCount());
    EXPECT_EQ("1", Model()->item(0, 0)->text());
    EXPECT_FALSE(Model()->item(0, CAlarmModel::ColumnPreview)->data(CAlarmModel::kIsStartRole).toBool());
    EXPECT_EQ("seen at the gate", Model()->item(0, CAlarmModel::ColumnNotation)->text());
    EXPECT_EQ(0, m_panel->GetBackup()->Count());

    // Editing a stop row forgets what the backup holds for its alarm.
    m_panel->GetBackup()->BackupAlarmData(3, 0, Device(), Channel(0), active->GetAlarmTime(), "Gate", "stale");
    Note(0, "closed");
    EXPECT_EQ(0, m_panel->GetBackup()->Count());
}

TEST_F(AlarmEventPanelTest, TheAlarmLogRowGetsTheNotationUnderTheKeyOfItsSource) {
    const AlarmPtr device = MakeAlarm(3, 7, 9, "Lobby", CAlarmInfo::Device);
    const AlarmPtr server = MakeAlarm(3, 8, 9, "Lobby", CAlarmInfo::NVR);
    const unsigned user = g_LoggedInUserKey();
    const std::string content = "motion";
    Logs()->AddAlarmLog(7, 9, 0xFFFFFFFF, 0xFFFFFFFF, device->GetAlarmTime(), Kelo7310::tagALarmLog::LogType(3),
                        content, "Lobby", user);
    Logs()->AddAlarmLog(0xFFFFFFFF, 9, 8, 0xFFFFFFFF, server->GetAlarmTime(), Kelo7310::tagALarmLog::LogType(3),
                        content, "Lobby", user);
    Deliver(device);
    Deliver(server);
    Note(StartRowOf(1), "device note");
    Note(StartRowOf(2), "server note");
    Logs()->ExecuteCmd();
    Kelo7310::CSQLite3Recordset rs;
    Kelo7310::CBaseProcess::Execute("SELECT DeviceLSH, NVRLSH, Comment FROM TLog_Alarm ORDER BY LSH", rs);
    std::vector<std::string> comments;
    for (; !rs.m_bEOF; rs.Next()) {
        comments.push_back(std::to_string(static_cast<unsigned>(rs.GetInt64(0))) + "/" +
                           std::to_string(static_cast<unsigned>(rs.GetInt64(1))) + ": " + rs.GetString(2));
    }
    EXPECT_EQ((std::vector<std::string>{"7/4294967295: device note", "4294967295/8: server note"}), comments);
}

TEST_F(AlarmEventPanelTest, MailingARowNeedsTheRightAndSettingsThenSendsItsCells) {
    kelotest::SmtpSink sink;
    Deliver(MakeAlarm(3, 7, 9, "Lobby"));
    const QModelIndex mail = ProxyCell(0, CAlarmModel::ColumnEmail);

    ASSERT_TRUE(Users()->Login("op", "oppw"));
    emit Form()->pAlarmView->ClickedBtn(mail);
    EXPECT_EQ(std::vector<QString>{"No email privilege."}, Toasts());
    EXPECT_EQ("No email privilege.", Events()->index(0, 1).data().toString());

    ASSERT_TRUE(Users()->Login("root", "rootpw"));
    Kelo7310::CEmailCfg* settings = Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetEmailCfg();
    settings->Clear();
    int questions = 0;
    {
        CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog&) {
            ++questions;
            return int(QDialog::Rejected);
        });
        emit Form()->pAlarmView->ClickedBtn(mail);
    }
    EXPECT_EQ(1, questions);
    EXPECT_EQ(0, sink.Sessions());

    ASSERT_TRUE(settings->SetSMTPAddr("127.0.0.1"));
    settings->SetSMTPPort(sink.Port());
    ASSERT_TRUE(settings->SetEmailFrom("cctv@example.test"));
    ASSERT_TRUE(settings->SetEmailTo("guard@example.test"));
    emit Form()->pAlarmView->ClickedBtn(mail);
    const auto messages = sink.Messages();
    ASSERT_EQ(1u, messages.size());
    std::string headers;
    std::vector<kelotest::MailPart> parts;
    kelotest::SplitMail(messages[0].data, headers, parts);
    EXPECT_EQ("Alarm", kelotest::MailHeader(headers, "Subject"));
    ASSERT_EQ(1u, parts.size());
    std::string body;
    for (int column = 0; column < CAlarmModel::kColumnCount; ++column) {
        body += Proxy()->index(0, column).data().toString().toStdString() + "  ";
    }
    EXPECT_EQ(body, parts[0].body);
    EXPECT_NE(std::string::npos, body.find("Lobby  ")) << body;
}

TEST_F(AlarmEventPanelTest, ClearingWithTwoActiveAlarmsListsTheirStopsFromOne) {
    Center()->ProcessAlarm({MakeAlarm(3, Device(), Channel(0), "Lobby"), MakeAlarm(3, Device(), Channel(1), "Gate")});
    QCoreApplication::processEvents();
    ASSERT_EQ(2, Model()->rowCount());
    {
        CModalSeam::ScopedHooks refuse(CModalSeam::MessageHook(), [](QDialog&) { return int(QDialog::Rejected); });
        m_panel->OnClear();
    }
    EXPECT_EQ(2, Model()->rowCount()) << "a cancelled question changes nothing";
    int asked = 0;
    {
        CModalSeam::ScopedHooks accept(CModalSeam::MessageHook(), [&](QDialog&) {
            ++asked;
            return int(QDialog::Accepted);
        });
        // Through the table's context menu.
        CModalSeam::ScopedHooks menu(
            CModalSeam::MessageHook(),
            [&](QDialog&) {
                ++asked;
                return int(QDialog::Accepted);
            },
            [](QMenu& shown, const QPoint&) { return shown.actions().value(0); });
        emit Form()->pAlarmView->customContextMenuRequested(QPoint(5, 5));
        EXPECT_EQ(0, Model()->rowCount()) << "emptied before the stops arrive";
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(1, asked);
    std::vector<QString> ids;
    for (int row = Model()->rowCount() - 1; row >= 0; --row) {
        ids.push_back(Model()->item(row, 0)->text());
        EXPECT_TRUE(Model()->item(row, CAlarmModel::ColumnContent)->text().endsWith(" Stop"));
    }
    EXPECT_EQ((std::vector<QString>{"1", "2"}), ids);

    {
        CModalSeam::ScopedHooks none(CModalSeam::MessageHook(), [&](QDialog&) {
            ADD_FAILURE() << "nothing to clear, nothing asked";
            return int(QDialog::Rejected);
        });
        Model()->ClearAlarm();
        m_panel->OnClear();
    }
}

TEST_F(AlarmEventPanelTest, PreviewCellsAndAutoPreviewShareOnePopUp) {
    Deliver(MakeAlarm(3, Device(), Channel(0), "Lobby"));
    Deliver(MakeAlarm(3, Device(), Channel(1), "Gate"));
    emit Form()->pAlarmView->ClickedBtn(ProxyCell(StartRowOf(1), CAlarmModel::ColumnPreview));
    CAlarmPreview* preview = m_panel->GetPreview();
    ASSERT_NE(nullptr, preview);
    EXPECT_EQ(1u, preview->GetAlarmId());
    emit Form()->pAlarmView->ClickedBtn(ProxyCell(StartRowOf(2), CAlarmModel::ColumnPreview));
    EXPECT_EQ(preview, m_panel->GetPreview()) << "the open window moves";
    EXPECT_EQ(2u, preview->GetAlarmId());

    m_panel->OnAutoPreviewBtnClicked();
    Deliver(MakeAlarm(3, Device(), Channel(0), "Lobby again"));
    EXPECT_EQ(preview, m_panel->GetPreview()) << "auto preview leaves an open window alone";
    EXPECT_EQ(2u, preview->GetAlarmId());

    preview->GetForm()->m_pExitBtn->click();
    EXPECT_EQ(nullptr, m_panel->GetPreview()) << "a closed window awaiting deletion is gone";
    Deliver(MakeAlarm(3, Device(), Channel(1), "Gate again"));
    CAlarmPreview* opened = m_panel->GetPreview();
    ASSERT_NE(nullptr, opened);
    EXPECT_EQ(1u, opened->GetAlarmId()) << "the oldest alarm with a camera";
    m_panel->OnUpdate();
    EXPECT_EQ(nullptr, m_panel->GetPreview());
}

TEST_F(AlarmEventPanelTest, AListMadeWhileAlarmsAreActiveStartsWithThemOnceTheLoopRuns) {
    Center()->ProcessAlarm({MakeAlarm(3, Device(), Channel(0), "Lobby")});
    CAlarmModel late(nullptr);
    EXPECT_EQ(0, late.rowCount()) << "rows are built on the GUI thread, later";
    QCoreApplication::processEvents();
    ASSERT_EQ(1, late.rowCount());
    EXPECT_EQ("Lobby", late.item(0, CAlarmModel::ColumnDetail)->text());
    EXPECT_TRUE(late.item(0, CAlarmModel::ColumnContent)->text().endsWith(" Start"));
}

TEST_F(AlarmEventPanelTest, AutoHideLowersTheRaisedPanelASecondAfterThePointerLeaves) {
    m_panel->show();
    Form()->m_pLockBtn->click();
    ASSERT_TRUE(m_panel->IsAutoHide());
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(m_panel.get(), &enter);
    ASSERT_TRUE(m_panel->IsRaise()) << "the pointer raises the lowered panel";
    EXPECT_EQ(CAlarmEvent::kRaisedHeight, m_panel->height());

    QApplication::sendEvent(m_panel.get(), &leave);
    CTimerFactory::AdvanceClock(999);
    EXPECT_TRUE(m_panel->IsRaise());
    QApplication::sendEvent(m_panel.get(), &enter);
    CTimerFactory::AdvanceClock(5000);
    EXPECT_TRUE(m_panel->IsRaise()) << "the pointer came back in time";

    QApplication::sendEvent(m_panel.get(), &leave);
    CTimerFactory::AdvanceClock(1000);
    EXPECT_FALSE(m_panel->IsRaise());
    EXPECT_EQ(CAlarmEvent::kDockedHeight, m_panel->height());
}

TEST_F(AlarmEventPanelTest, MaximisingTurnsAutoHideOffAndClosingTheTabLowersThePinnedPanel) {
    m_panel->show();
    Form()->m_pLockBtn->click();
    ASSERT_TRUE(m_panel->IsAutoHide());
    QSignalSpy tab(m_panel.get(), &CAlarmEvent::ShowAlarmToTab);
    QSignalSpy maximised(m_panel.get(), &CAlarmEvent::ShowMaxSize);
    Form()->btnMaxsize->click();
    ASSERT_EQ(1, tab.count());
    EXPECT_EQ(15, tab.at(0).at(0).toInt());
    EXPECT_EQ(1, maximised.count());
    EXPECT_FALSE(m_panel->IsAutoHide());
    EXPECT_TRUE(Form()->m_pLockBtn->isHidden());
    EXPECT_FALSE(Form()->pAlarmView->isHidden());
    Form()->m_pLockBtn->click();
    EXPECT_FALSE(m_panel->IsAutoHide()) << "the pin does nothing while maximised";

    QSignalSpy raised(m_panel.get(), &CAlarmEvent::Raise);
    m_panel->OnCloseTab();
    EXPECT_FALSE(m_panel->IsRaise());
    EXPECT_FALSE(m_panel->IsMaximised());
    EXPECT_FALSE(m_panel->IsAutoHide());
    EXPECT_EQ(CAlarmEvent::kDockedHeight, m_panel->height());
    EXPECT_FALSE(Form()->m_pLockBtn->isHidden());
    EXPECT_TRUE(Form()->m_pLockBtn->styleSheet().contains("ding.png"));
    ASSERT_EQ(1, raised.count());
    EXPECT_FALSE(raised.at(0).at(0).toBool());
}

TEST_F(AlarmEventPanelTest, SelectedRowsOfEitherListTurnBlack) {
    Deliver(MakeAlarm(3, 7, 9, "Lobby"));
    Deliver(MakeAlarm(3, 7, 9, "Gate"));
    QItemSelectionModel* selection = Form()->pAlarmView->selectionModel();
    selection->select(ProxyCell(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    for (int column = 0; column < CAlarmModel::kColumnCount; ++column) {
        EXPECT_EQ(QColor(0, 0, 0), Model()->item(0, column)->foreground().color()) << column;
        EXPECT_EQ(QColor(255, 0, 0), Model()->item(1, column)->foreground().color()) << column;
    }
    selection->clearSelection();
    EXPECT_EQ(QColor(0, 0, 0), Model()->item(0, 0)->foreground().color()) << "black for good";

    Events()->OnAddEvent("camera lost", QDateTime::currentDateTime());
    QCoreApplication::processEvents();
    Form()->m_pBtnEvents->click();
    ASSERT_FALSE(m_panel->IsAlarmListShown());
    EXPECT_EQ("camera lost", Form()->m_pInformationLabel->text());
    Form()->pAlarmView->selectionModel()->select(Form()->pAlarmView->model()->index(0, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(QColor(0, 0, 0), Events()->item(0, 1)->foreground().color());
}

}  // namespace
