// The camera settings view on the demo recorder's IP cameras, as a new user
// meets them: the group of the recorder with its cameras under the names the
// program gives them, the view opened and its pages visited by their
// buttons.
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QHelpEvent>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QTreeView>

#include <gtest/gtest.h>

#include "../ServerManage/NVRConfigFixture.h"

#include "CViewStoregeManager.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "Public/CModalSeam.h"
#include "Public/RecordSettings/AdvancedRecordCfg.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/struFrameTypeData.h"
#include "ResourceModel/CFilterViewContainer.h"
#include "ResourceModel/CGroupComboBox.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/CModelManager.h"
#include "StreamConfig/AdvancedResolutionCfg.h"
#include "StreamConfig/CStreamConfig.h"
#include "sim/AdvanceClock.h"
#include "sim/DeviceBlockSteps.h"
#include "simctl/SimControl.h"
#include "ui/BusinessRelatedFixture.h"
#include "ui/ToastCollector.h"
#include "ui_AdvancedResolutionCfgClass.h"
#include "ui_CStreamConfigClass.h"
#include "xrnetsdk/NetSdkBatchConfig.h"

namespace {

using Kelo7310::CHandle;
using Kelo7310::CStream;

constexpr char kDemoRecorder[] = "recorder";
constexpr int kFirstIpChannel = 33;

uint32_t U32At(const std::vector<uint8_t>& block, size_t at) {
    uint32_t value = 0;
    std::memcpy(&value, block.data() + at, sizeof(value));
    return value;
}

// What a combo shows: its current item's value, or nothing.
std::string Shown(const QComboBox* combo) {
    if (combo->currentIndex() < 0) {
        return "(none of " + std::to_string(combo->count()) + ")";
    }
    return combo->currentText().toStdString() + "=" + combo->currentData().toString().toStdString();
}

// The value a combo must show: the item that carries it, by its text.
std::string Holding(const QComboBox* combo, int value) {
    const int at = combo->findData(value);
    if (at < 0) {
        return "(no item of " + std::to_string(value) + ")";
    }
    return combo->itemText(at).toStdString() + "=" + std::to_string(value);
}

// Types `key` at the end of `text` in the field; the text it then holds.
QString TypeAtEnd(QLineEdit* edit, const QString& text, const QString& key) {
    edit->setText(text);
    edit->setCursorPosition(edit->text().size());
    CToolTip::HideTipImmediately();
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
    QCoreApplication::sendEvent(edit, &press);
    return edit->text();
}

class StreamConfigDemoRecorderTest : public kelotest::BusinessRelatedFixture {
protected:
    void SetUp() override {
        BusinessRelatedFixture::SetUp();
        std::string error;
        ASSERT_TRUE(simctl::LoadScenarioText(simctl::DemoScenarioText(), &error)) << error;
        Groups()->Delete(m_hall);
        m_cameras.clear();
        m_recorder = AddByIP("Recorder 8CH", "192.0.2.10", 8000, "Demo12345");
        ASSERT_TRUE(m_recorder->Login());
        // The recorder's group as the device list makes it: every camera
        // under the program's own name for it.
        m_group = Groups()->CreateGroup("Recorder 8CH");
        unsigned long position = 0;
        for (const auto& channel : Channels(m_recorder)) {
            if (channel->GetChannelType() != Kelo7310::CChannel::Zero) {
                m_demo.push_back(m_group->CreateStream(channel, position++));
            }
        }
        ASSERT_GE(m_demo.size(), 2u);
        Models()->Clear();
        Models()->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        Models()->AddModel(CModelManager::kGroupModel, new CGroupModel(nullptr));
        ASSERT_TRUE(Users()->Login("root", "rootpw"));
        m_toastCollector = std::make_unique<kelotest::ToastCollector>();
        m_hooks = std::make_unique<CModalSeam::ScopedHooks>(
            CModalSeam::MessageHook(), [this](QDialog& dialog) { return m_onDialog ? m_onDialog(dialog) : 0; });
    }
    void TearDown() override {
        if (auto* view = qobject_cast<CStreamConfig*>(
                Kelo7310::CSingleton<CViewStoregeManager>::Instance()->GetViewByType(13))) {
            kelotest::AdvanceClockDuringCall([&] { view->OnClose(); });
        }
        m_hooks.reset();
        Kelo7310::CSingleton<CViewStoregeManager>::Instance()->Clear();
        m_toastCollector.reset();
        Models()->Clear();
        Models()->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        BusinessRelatedFixture::TearDown();
    }

    static CModelManager* Models() { return Kelo7310::CSingleton<CModelManager>::Instance(); }
    static CGroupModel* Tree() { return qobject_cast<CGroupModel*>(Models()->GetModel(CModelManager::kGroupModel)); }

    // The view as the page frame shows it: its first showing reads the
    // first camera.
    static CStreamConfig* Open() {
        CViewStoregeManager* registry = Kelo7310::CSingleton<CViewStoregeManager>::Instance();
        registry->ShowView(qKelo7310::struFrameTypeData::CameraConfiguration);
        auto* view = qobject_cast<CStreamConfig*>(registry->GetViewByType(13));
        if (view != nullptr) {
            view->ShowInTab();
        }
        return view;
    }
    static void Click(CStreamConfig* view, const char* button) {
        auto* page = view->findChild<QAbstractButton*>(QLatin1String(button));
        ASSERT_NE(nullptr, page) << button;
        page->click();
    }
    static std::vector<uint8_t> Block(uint32_t command, int channel) {
        return kelotest::DeviceBlock(command, kDemoRecorder, channel);
    }

    // The main stream's advanced dialog as the view runs it; `look` sees it
    // filled, before it is answered.
    void RunAdvanced(CStreamConfig* view, const std::function<void(AdvancedResolutionCfg::Form&)>& look) {
        bool ran = false;
        m_onDialog = [&](QDialog& dialog) {
            if (auto* advanced = qobject_cast<AdvancedResolutionCfg*>(&dialog)) {
                ran = true;
                look(*advanced->GetForm());
            }
            return 0;
        };
        view->Form()->m_pBtnAdvMainStreamCfg->click();
        m_onDialog = nullptr;
        EXPECT_TRUE(ran);
    }

    // The stream's record as the library's stream page reads it.
    NET_DVR_MULTI_STREAM_COMPRESSIONCFG LibraryStream(int channel, int type) const {
        NET_DVR_MULTI_STREAM_COMPRESSIONCFG_COND cond{};
        cond.dwSize = sizeof(cond);
        cond.struStreamInfo.dwSize = sizeof(NET_DVR_STREAM_INFO);
        cond.struStreamInfo.dwChannel = static_cast<DWORD>(channel);
        cond.dwStreamType = static_cast<DWORD>(type);
        NET_DVR_MULTI_STREAM_COMPRESSIONCFG record{};
        DWORD status = 99;
        EXPECT_TRUE(NET_DVR_GetDeviceConfig(m_recorder->GetUserID(), 3216, 1, &cond, sizeof(cond), &status, &record,
                                            sizeof(record)));
        EXPECT_EQ(0u, status);
        return record;
    }
    bool WriteLibraryStream(int channel, int type, NET_DVR_MULTI_STREAM_COMPRESSIONCFG record) const {
        NET_DVR_MULTI_STREAM_COMPRESSIONCFG_COND cond{};
        cond.dwSize = sizeof(cond);
        cond.struStreamInfo.dwSize = sizeof(NET_DVR_STREAM_INFO);
        cond.struStreamInfo.dwChannel = static_cast<DWORD>(channel);
        cond.dwStreamType = static_cast<DWORD>(type);
        DWORD status = 99;
        return NET_DVR_SetDeviceConfig(m_recorder->GetUserID(), 3217, 1, &cond, sizeof(cond), &status, &record,
                                       sizeof(record)) &&
               status == 0;
    }

    // The schedule page names its weeks after the editor's templates.
    kelotest::NVRScheduleTemplates m_scheduleTemplates;
    CHandle<Kelo7310::CDevice> m_recorder;
    CHandle<Kelo7310::CGroup> m_group;
    std::vector<CHandle<CStream>> m_demo;
    std::unique_ptr<kelotest::ToastCollector> m_toastCollector;
    std::unique_ptr<CModalSeam::ScopedHooks> m_hooks;
    std::function<int(QDialog&)> m_onDialog;
};

// Each list the pages fill, on the first two cameras and on a second visit
// of each, shows the value the camera holds, from the lists the capability
// documents and the fixed tables offer.
TEST_F(StreamConfigDemoRecorderTest, EveryListShowsTheValueTheCameraHolds) {
    CStreamConfig* view = Open();
    ASSERT_NE(nullptr, view);
    KeloUiForMac::Ui_CStreamConfigClass& ui = *view->Form();
    for (int visit = 0; visit < 2; ++visit) {
        for (size_t camera = 0; camera < 2; ++camera) {
            SCOPED_TRACE("visit " + std::to_string(visit) + ", camera " + m_demo[camera]->GetName());
            ASSERT_TRUE(view->ChangeToStream(m_demo[camera]));
            const int channel = kFirstIpChannel + static_cast<int>(camera);

            Click(view, "btnQuality");
            const std::vector<uint8_t> compression = Block(1040, channel);
            ASSERT_EQ(116u, compression.size());
            EXPECT_EQ(Holding(ui.m_pcomboBox_Mainstream, compression[4 + 1]), Shown(ui.m_pcomboBox_Mainstream));
            EXPECT_EQ(Holding(ui.m_pcomboBox_Substream, compression[88 + 1]), Shown(ui.m_pcomboBox_Substream));
            EXPECT_FALSE(ui.m_pcomboBox_AudioEncType->isHidden());
            EXPECT_EQ(Holding(ui.m_pcomboBox_AudioEncType, Block(1058, channel).at(0)),
                      Shown(ui.m_pcomboBox_AudioEncType));
            RunAdvanced(view, [&](AdvancedResolutionCfg::Form& advanced) {
                EXPECT_EQ(Holding(advanced.m_pcomboBox_FrameRate, static_cast<int>(U32At(compression, 4 + 8))),
                          Shown(advanced.m_pcomboBox_FrameRate));
            });

            Click(view, "btnOSD");
            EXPECT_EQ(Holding(ui.m_pcomboBox_OSDAttrib, Block(1002, channel).at(7686)),
                      Shown(ui.m_pcomboBox_OSDAttrib));

            Click(view, "btnPTZ");
            EXPECT_EQ(Holding(ui.m_pcomboBox_PTZ_bps, static_cast<int>(U32At(Block(1042, channel), 4))),
                      Shown(ui.m_pcomboBox_PTZ_bps));

            Click(view, "btnConnection");
            EXPECT_EQ(Holding(ui.m_pcomboBox_Connection_Protocal, m_demo[camera]->GetStreamData().Protocol),
                      Shown(ui.m_pcomboBox_Connection_Protocal));
            Click(view, "btnPicture");
        }
    }
}

// The advanced dialog shows the main stream as the library's own stream page
// reads it from the recorder, also after that page wrote it.
TEST_F(StreamConfigDemoRecorderTest, TheAdvancedDialogShowsTheStreamTheLibrarysStreamPageShows) {
    CStreamConfig* view = Open();
    ASSERT_NE(nullptr, view);
    const auto agrees = [&](const NET_DVR_COMPRESSION_INFO_V30& stream) {
        RunAdvanced(view, [&](AdvancedResolutionCfg::Form& advanced) {
            EXPECT_EQ(Holding(advanced.m_pcomboBox_StreamType, stream.byStreamType),
                      Shown(advanced.m_pcomboBox_StreamType));
            EXPECT_EQ(Holding(advanced.m_pcomboBox_BitrateType, stream.byBitrateType),
                      Shown(advanced.m_pcomboBox_BitrateType));
            EXPECT_EQ(Holding(advanced.m_pcomboBox_MaxBitrate, static_cast<int>(stream.dwVideoBitrate)),
                      Shown(advanced.m_pcomboBox_MaxBitrate));
            EXPECT_EQ(Holding(advanced.m_pcomboBox_FrameRate, static_cast<int>(stream.dwVideoFrameRate)),
                      Shown(advanced.m_pcomboBox_FrameRate));
            EXPECT_EQ(Holding(advanced.m_pcomboBox_FrameType, stream.byIntervalBPFrame),
                      Shown(advanced.m_pcomboBox_FrameType));
            EXPECT_EQ(Holding(advanced.m_pcomboBox_VideoEncType, stream.byVideoEncType),
                      Shown(advanced.m_pcomboBox_VideoEncType));
            EXPECT_EQ(Holding(advanced.m_pcomboBox_VideoEncComplexity, stream.byVideoEncComplexity),
                      Shown(advanced.m_pcomboBox_VideoEncComplexity));
            EXPECT_EQ(QString::number(stream.wIntervalFrameI), advanced.m_plineEdit_IFrame->text());
        });
    };
    Click(view, "btnQuality");
    const NET_DVR_MULTI_STREAM_COMPRESSIONCFG fresh = LibraryStream(kFirstIpChannel, 0);
    EXPECT_EQ(1, fresh.struStreamPara.byBitrateType) << "constant, as the library's page shows it";
    EXPECT_EQ(1, fresh.struStreamPara.byVideoEncComplexity) << "middle";
    agrees(fresh.struStreamPara);

    NET_DVR_MULTI_STREAM_COMPRESSIONCFG changed = fresh;
    changed.struStreamPara.byBitrateType = 0;
    changed.struStreamPara.byVideoEncComplexity = 0;
    changed.struStreamPara.dwVideoFrameRate = 13;
    ASSERT_TRUE(WriteLibraryStream(kFirstIpChannel, 0, changed));
    // Read again, as another camera and back.
    ASSERT_TRUE(view->ChangeToStream(m_demo[1]));
    ASSERT_TRUE(view->ChangeToStream(m_demo[0]));
    Click(view, "btnQuality");
    agrees(changed.struStreamPara);
}

// The chooser's panel is 300 pixels wide whatever the box's width; a name
// wider than it is cut in its middle, so the cameras of the recorder keep
// their numbers in sight, and a row's tip is its whole name. A camera
// pressed there stays in the box while the view reads it and its pages are
// visited.
TEST_F(StreamConfigDemoRecorderTest, TheChooserShowsWholeNamesAndKeepsTheChoice) {
    for (size_t i = 0; i < m_demo.size(); ++i) {
        ASSERT_TRUE(
            m_demo[i]->SetName("Recorder 8CH in the north wing of the building_IPCamera0" + std::to_string(i + 1)));
    }
    CStreamConfig* view = Open();
    ASSERT_NE(nullptr, view);
    view->resize(1200, 800);
    view->show();
    CGroupComboBox* chooser = view->Form()->m_pGroupStreamCmb;
    const QString first = QString::fromStdString(m_demo[0]->GetName());
    EXPECT_EQ(first, chooser->currentText());
    // The box too shows the camera's number, cut or not, and its tip the
    // whole name.
    EXPECT_TRUE(chooser->ShownText().endsWith(QStringLiteral("IPCamera01"))) << chooser->ShownText().toStdString();
    EXPECT_EQ(first, chooser->toolTip());

    chooser->showPopup();
    ASSERT_TRUE(chooser->ViewContainer()->isVisible());
    EXPECT_EQ(300, chooser->ViewContainer()->width());
    auto* tree = qobject_cast<QTreeView*>(chooser->view());
    ASSERT_NE(nullptr, tree);
    EXPECT_EQ(300, tree->width());
    EXPECT_EQ(Qt::ElideMiddle, tree->textElideMode());
    const QModelIndex third = Tree()->GetStreamIndex(m_demo[2]);
    ASSERT_TRUE(third.isValid());
    tree->expand(third.parent());
    tree->scrollTo(third);
    const QRect row = tree->visualRect(third);
    // The name is not scrolled past: the row ends within the panel.
    EXPECT_LE(row.right(), tree->viewport()->width());
    EXPECT_FALSE(tree->horizontalScrollBar()->isVisible());
    const QFontMetrics metrics(tree->font());
    EXPECT_GT(metrics.horizontalAdvance(third.data().toString()), row.width()) << "the test's name must be cut";

    QHelpEvent help(QEvent::ToolTip, row.center(), tree->viewport()->mapToGlobal(row.center()));
    QApplication::sendEvent(tree->viewport(), &help);
    EXPECT_EQ(QString::fromStdString(m_demo[2]->GetName()), QToolTip::text());
    QToolTip::hideText();

    const QPoint at = row.topLeft() + QPoint(5, 3);
    QMouseEvent down(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &up);
    QCoreApplication::processEvents();
    EXPECT_FALSE(chooser->ViewContainer()->isVisible());
    EXPECT_EQ(m_demo[2], view->GetCurrentStream());
    const QString chosen = QString::fromStdString(m_demo[2]->GetName());
    EXPECT_EQ(chosen, chooser->currentText());
    EXPECT_EQ(chosen, chooser->toolTip());
    EXPECT_TRUE(chooser->ShownText().endsWith(QStringLiteral("IPCamera03")));
    EXPECT_EQ(0, chooser->currentIndex());

    for (const char* page : {"btnQuality", "btnOSD", "btnPTZ", "btnConnection", "btnPicture"}) {
        Click(view, page);
        EXPECT_EQ(chosen, chooser->currentText()) << page;
    }
    // Left and shown again, the view reads the camera once more.
    view->IsClose();
    view->ShowInTab();
    QCoreApplication::processEvents();
    EXPECT_EQ(chosen, chooser->currentText());
    EXPECT_EQ(m_demo[2], Tree()->GetHStreamByIndex(chooser->GetCurrentIndex()));
}

// The view's number fields and those of its dialogs refuse a key that
// would take them past their range, and say at the field what they take.
TEST_F(StreamConfigDemoRecorderTest, ARefusedKeyNamesTheFieldsRange) {
    CStreamConfig* view = Open();
    ASSERT_NE(nullptr, view);
    view->show();
    struct SCase {
        const char* text;
        const char* key;
    };
    Click(view, "btnPTZ");
    QLineEdit* address = view->Form()->m_plineEdit_PTZ_Address;
    for (const SCase& c : {SCase{"25", "6"}, SCase{"99", "9"}}) {
        SCOPED_TRACE(std::string(c.text) + c.key);
        EXPECT_EQ(QString::fromLatin1(c.text), TypeAtEnd(address, QString::fromLatin1(c.text), QLatin1String(c.key)));
        EXPECT_TRUE(CToolTip::isVisible());
        EXPECT_EQ(QStringLiteral("PTZ address ranges from 0 to 255."), CToolTip::text());
    }
    // A key the field takes says nothing.
    EXPECT_EQ(QStringLiteral("25"), TypeAtEnd(address, QStringLiteral("2"), QStringLiteral("5")));
    EXPECT_FALSE(CToolTip::isVisible());

    // The dialogs tell it once shown, as every dialog does.
    Click(view, "btnQuality");
    bool ran = false;
    m_onDialog = [&](QDialog& dialog) {
        if (auto* advanced = qobject_cast<AdvancedResolutionCfg*>(&dialog)) {
            ran = true;
            dialog.show();
            QLineEdit* frame = advanced->GetForm()->m_plineEdit_IFrame;
            EXPECT_EQ(QStringLiteral("99"), TypeAtEnd(frame, QStringLiteral("99"), QStringLiteral("9")));
            EXPECT_TRUE(CToolTip::isVisible());
            EXPECT_EQ(QStringLiteral("I frame interval ranges from 1 to 400."), CToolTip::text());
            dialog.hide();
        }
        return 0;
    };
    view->Form()->m_pBtnAdvMainStreamCfg->click();
    EXPECT_TRUE(ran);

    Click(view, "btnShedule");
    ran = false;
    m_onDialog = [&](QDialog& dialog) -> int {
        if (auto* record = qobject_cast<AdvancedRecordCfg*>(&dialog)) {
            ran = true;
            dialog.show();
            auto* duration = record->findChild<QLineEdit*>(QStringLiteral("m_plineEdit_Duration"));
            EXPECT_NE(nullptr, duration);
            if (duration == nullptr) {
                return 0;
            }
            EXPECT_EQ(QStringLiteral("6"), TypeAtEnd(duration, QStringLiteral("6"), QStringLiteral("1")));
            EXPECT_TRUE(CToolTip::isVisible());
            EXPECT_EQ(QStringLiteral("Duration ranges from 0 to 60."), CToolTip::text());
            dialog.hide();
        }
        return 0;
    };
    view->Form()->m_pBtnAdvanced->click();
    EXPECT_TRUE(ran);
    m_onDialog = nullptr;
    CToolTip::HideTipImmediately();
}

// Every number field of every page of the view, typed into key by key as
// the operator would: past each bound, far out of range and a letter. The
// program refuses a key that takes a field out of its range, and the field
// names its range there.
TEST_F(StreamConfigDemoRecorderTest, EveryNumberFieldOfTheViewNamesItsRangeWhenItRefusesAKey) {
    CStreamConfig* view = Open();
    ASSERT_NE(nullptr, view);
    view->show();
    QApplication::setActiveWindow(view->window());
    size_t fields = 0;
    std::vector<std::string> faults;
    for (const char* button : {"btnPicture", "btnOSD", "btnQuality", "btnShedule", "btnPTZ", "btnConnection",
                               "btnMotion", "btnVideoLoss", "btnCover", "btnPrivacy"}) {
        auto* pageButton = view->findChild<QAbstractButton*>(QLatin1String(button));
        if (pageButton == nullptr || !pageButton->isVisibleTo(view) || !pageButton->isEnabled()) {
            continue;
        }
        pageButton->click();
        QCoreApplication::processEvents();
        for (QLineEdit* edit : view->findChildren<QLineEdit*>()) {
            const auto* rule = qobject_cast<const QIntValidator*>(edit->validator());
            if (rule == nullptr || !edit->isVisibleTo(view) || !edit->isEnabled() || edit->isReadOnly()) {
                continue;
            }
            ++fields;
            std::vector<QString> cases = {QString::number(static_cast<qlonglong>(rule->top()) + 1),
                                          QStringLiteral("9999999999"), QStringLiteral("x")};
            if (rule->bottom() > 0) {
                cases.push_back(QString::number(rule->bottom() - 1));
            }
            const QString before = edit->text();
            for (const QString& typed : cases) {
                int refused = 0;
                const QMetaObject::Connection counting =
                    QObject::connect(edit, &QLineEdit::inputRejected, edit, [&refused] { ++refused; });
                edit->setFocus(Qt::OtherFocusReason);
                edit->clear();
                CToolTip::HideTipImmediately();
                for (const QChar c : typed) {
                    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                    QCoreApplication::sendEvent(edit, &press);
                }
                QObject::disconnect(counting);
                const std::string where = std::string(button) + " " + edit->objectName().toStdString() + " typed \"" +
                                          typed.toStdString() + "\"";
                if (refused == 0 && !edit->hasAcceptableInput() && !edit->text().isEmpty()) {
                    faults.push_back(where + ": \"" + edit->text().toStdString() + "\" stands out of range");
                }
                if (refused > 0 && (!CToolTip::isVisible() || CToolTip::text().isEmpty())) {
                    faults.push_back(where + ": a key was refused without a word");
                }
            }
            edit->setText(before);
        }
    }
    CToolTip::HideTipImmediately();
    // The view holds the PTZ address; its other numbers are its dialogs'.
    EXPECT_GE(fields, 1u);
    std::string joined;
    for (const std::string& fault : faults) {
        joined += "\n  " + fault;
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << joined;
}

}  // namespace
