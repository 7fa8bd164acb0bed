// The Quality, PTZ and Connection pages saved to the cameras chosen with
// "Copy to ..." besides "Lobby".
#include <algorithm>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QComboBox>

#include <gtest/gtest.h>

#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "Public/Table/CTableView.h"
#include "StreamConfig/StreamCfgCopy.h"
#include "StreamConfigViewFixture.h"
#include "sim/DeviceBlockSteps.h"
#include "simctl/SimDeviceControl.h"
#include "ui_StreamCfgCopyDlg.h"

namespace {

using Kelo7310::CHandle;
using Kelo7310::CStream;

// Adds the cameras "Yard" and "Gate" to those of the base fixture. Each test ticks targets in the
// picker, edits the page, saves once and then looks at what every camera and the operation log
// hold.
class StreamConfigPageCopyTest : public kelotest::StreamConfigViewFixture {
protected:
    void SetUp() override {
        StreamConfigViewFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function. Without this check
        // the lines below would go on with a recorder and group that may not be set.
        ASSERT_FALSE(HasFatalFailure());
        // The index counts from 0 while the recorder's channels count from 1, so "Yard" is channel
        // 3 and "Gate" is channel 4 in the blocks read below.
        m_yard = m_hallGroup->CreateStream(Channels(m_dvr)[2], 2);
        ASSERT_TRUE(m_yard->SetName("Yard"));
        m_gate = m_hallGroup->CreateStream(Channels(m_dvr)[3], 3);
        ASSERT_TRUE(m_gate->SetName("Gate"));
        Models()->Clear();
        Models()->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        Models()->AddModel(CModelManager::kGroupModel, new CGroupModel(nullptr));
    }

    // The view on "Lobby" at a page, with the named cameras ticked in the
    // picker of the page's "Copy to ...".
    CStreamConfig* OpenWithTargets(const char* page, QAbstractButton* (*copy)(KeloUiForMac::Ui_CStreamConfigClass&),
                                   std::vector<QString> names) {
        CStreamConfig* view = OpenOn(m_live);
        if (view == nullptr) {
            return nullptr;
        }
        view->findChild<QAbstractButton*>(QLatin1String(page))->click();
        // Has to be in place before the copy button is clicked, because the picker opens and
        // closes within that click. The names are captured by value.
        m_onDialog = [names](QDialog& dialog) {
            auto* picker = qobject_cast<StreamCfgCopy*>(&dialog);
            if (picker == nullptr) {
                return 0;
            }
            CTableView* table = picker->GetForm()->m_ptableWidgetStream;
            // Ticks each row whose first column is a wanted name. A name that is not in the table
            // is passed over silently, so a test that depends on its targets should check their
            // number.
            for (int row = 0; row < table->model()->rowCount(); ++row) {
                const QString name = table->model()->index(row, 0).data().toString();
                if (std::find(names.begin(), names.end(), name) != names.end()) {
                    table->SetCheckState(row, 0, true);
                }
            }
            return 1;
        };
        copy(Form(view))->click();
        m_onDialog = nullptr;
        // Drops what was told so far, so that the tests see only the messages of their own save.
        m_toasts->Take();
        return view;
    }
    static std::vector<uint8_t> CopyBlock(uint32_t command, int channel) {
        return kelotest::DeviceBlock(command, "dvr", channel);
    }
    size_t RowsOf(int type, const std::string& text) {
        size_t count = 0;
        for (const kelotest::OperationRow& row : OperationRows()) {
            // The condition takes in both comparisons, so a row counts 1 only when its type and
            // its text both match.
            count += row.type == type && row.content == text ? 1 : 0;
        }
        return count;
    }

    CHandle<CStream> m_yard;
    CHandle<CStream> m_gate;
};

TEST_F(StreamConfigPageCopyTest, AQualityTargetRefusedIsNamedAndTheOthersAreWrittenAndLogged) {
    CStreamConfig* view = OpenWithTargets(
        "btnQuality", [](KeloUiForMac::Ui_CStreamConfigClass& f) -> QAbstractButton* { return f.m_pbtnQalityCopy; },
        {QStringLiteral("Porch"), QStringLiteral("Yard"), QStringLiteral("Gate")});
    ASSERT_NE(nullptr, view);
    ASSERT_EQ(3u, view->Session().GetCopyTargets(0).streams.size());
    QComboBox* main = Form(view).m_pcomboBox_Mainstream;
    ASSERT_GE(main->count(), 2);
    // Picks an entry other than the current one, so that the code really differs from what was
    // selected. That is why two entries are required above.
    main->setCurrentIndex(main->currentIndex() == 0 ? 1 : 0);
    const int code = main->currentData().toInt();
    // Counted before the save, so the check below measures only the rows this save adds.
    const size_t logged = RowsOf(600, "Quality configuration");
    // 1041 writes the block that 1040 reads back. Only channel 3, "Yard", is refused.
    simctl::FailCommand("dvr", 1041, 3, 23);

    Form(view).m_pbtnQalitySave->click();
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Save failed! Failed Camera:Yard ")}, m_questions);
    // Channel 4 comes after the refused one, so finding the code there shows that the save went on
    // past the failure.
    for (int channel : {1, 2, 4}) {
        EXPECT_EQ(code, CopyBlock(1040, channel)[5]) << channel;
    }
    EXPECT_NE(code, CopyBlock(1040, 3)[5]);
    // The camera and both targets written after the refusal get their row.
    EXPECT_EQ(logged + 3, RowsOf(600, "Quality configuration"));
    EXPECT_TRUE(m_toasts->Take().empty());
    // The targets are used up by the save even though one of them failed.
    EXPECT_FALSE(view->Session().GetCopyTargets(0).pending);
}

TEST_F(StreamConfigPageCopyTest, PtzTargetsGetTheWholeWorkingDecoderRecord) {
    CStreamConfig* view = OpenWithTargets(
        "btnPTZ", [](KeloUiForMac::Ui_CStreamConfigClass& f) -> QAbstractButton* { return f.m_pbtnPTZCopy; },
        {QStringLiteral("Porch"), QStringLiteral("Yard")});
    ASSERT_NE(nullptr, view);
    Form(view).m_plineEdit_PTZ_Address->setText(QStringLiteral("42"));
    Form(view).m_pbtnPTZSave->click();
    const std::vector<uint8_t> lobby = CopyBlock(1042, 1);
    // Asserted before indexing, since a shorter block would make the read of byte 14 run past its
    // end.
    ASSERT_EQ(784u, lobby.size());
    EXPECT_EQ(42, lobby[14]);
    // Whole blocks are compared, so the targets must match "Lobby" in every byte and not only in
    // the edited address.
    EXPECT_EQ(lobby, CopyBlock(1042, 2));
    EXPECT_EQ(lobby, CopyBlock(1042, 3));
    EXPECT_EQ(3u, RowsOf(608, "PTZ configuration"));
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Save successful.")}, m_toasts->Take());
}

TEST_F(StreamConfigPageCopyTest, AZeroChannelTargetAlwaysTakesTheMainStream) {
    CStreamConfig* view = OpenWithTargets(
        "btnConnection",
        [](KeloUiForMac::Ui_CStreamConfigClass& f) -> QAbstractButton* { return f.m_pbtnConnectionCopy; },
        {QStringLiteral("Porch"), QStringLiteral("Yard")});
    ASSERT_NE(nullptr, view);
    // Type 2 is set after the picker has closed, so the rule has to be applied at the save and not
    // when the target is chosen.
    m_yard->GetChannelHandle()->SetChannelType(static_cast<Kelo7310::CChannel::ChannelType>(2));
    Form(view).m_pcomboBox_Connection_Stream->setCurrentIndex(1);
    Form(view).m_pcomboBox_Connection_Protocal->setCurrentIndex(1);
    Form(view).m_pbtnConnectionSave->click();
    EXPECT_EQ(Kelo7310::tagStreamData::SubStream, m_live->GetStreamData().StreamType);
    EXPECT_EQ(Kelo7310::tagStreamData::SubStream, m_second->GetStreamData().StreamType);
    EXPECT_EQ(Kelo7310::tagStreamData::MainStream, m_yard->GetStreamData().StreamType);
    // Only the stream type is overridden for the zero channel; the protocol chosen on the page
    // reaches it like the others.
    for (const CHandle<CStream>& camera : {m_live, m_second, m_yard}) {
        EXPECT_EQ(Kelo7310::tagStreamData::UDP, camera->GetStreamData().Protocol);
    }
    EXPECT_EQ(3u, RowsOf(609, "Network Connection configuration"));
    m_yard->GetChannelHandle()->SetChannelType(Kelo7310::CChannel::Analog);
}

}  // namespace
