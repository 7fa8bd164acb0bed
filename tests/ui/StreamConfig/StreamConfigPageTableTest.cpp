// Every settings page of the camera settings view against a camera that
// answers badly, one record at a time: a read that fails, a record whose
// size word states half of it, records of nothing but 'Z' bytes, and a
// connection lost between two writes of one save. A record not read whole
// is told once, by name, and never written back; a page of which nothing
// was read keeps Save off; an untouched Save leaves every record the camera
// holds as it was; a save that wrote part of its records says which.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include "Public/RecordSettings/AdvancedRecordCfg.h"
#include "Public/RecordSettings/AdvancedSnapshotCfg.h"
#include "StreamConfig/AdvancedResolutionCfg.h"
#include "StreamConfig/CCDParam.h"
#include "StreamConfigViewFixture.h"
#include "ui_CCDParamClass.h"
#include "sim/DeviceBlockSteps.h"
#include "simctl/SimDeviceControl.h"

namespace streampagetable {
namespace {

using kelotest::StreamConfigViewFixture;

constexpr uint32_t kTableRefused = 23;
constexpr uint32_t kDropped = 7;
constexpr int32_t kLobbyChannel = 1;
// Every read of a record in one visit: the picture block is read for each
// of its parts and again under each write of one.
constexpr int kEveryRead = 100;

// A record a page reads, by the commands the simulated recorder keeps it
// under.
struct SRecordRow {
    const char* name;
    uint32_t get;
    uint32_t set;
    // A refused read tells the camera lacks the record: nothing to say.
    bool refusalIsAbsence = false;
};

struct SPageRow {
    const char* name;
    const char* button;
    const char* save;
    std::vector<SRecordRow> records;
};

// clang-format off
const std::vector<SPageRow>& TablePages() {
    static const std::vector<SPageRow> pages = {
        {"Quality", "btnQuality", "m_pbtnQalitySave",
         {{"compression", 1040, 1041}, {"audio compression", 1058, 1059}, {"audio input", 3201, 3202}}},
        {"Schedule", "btnShedule", "m_pbtnScheduleSave",
         {{"record schedule", 1004, 1005}, {"CABAC", 6118, 6119, true}, {"holiday record", 1252, 1253},
          {"snapshot schedule", 1282, 1283}, {"snapshot settings", 1280, 1281}}},
        {"Display", "btnOSD", "m_pbtnDisplaySave", {{"picture", 1002, 1003}, {"text overlays", 1030, 1031}}},
        {"Motion", "btnMotion", "m_pbtnMotionSave", {{"picture", 1002, 1003}, {"motion holiday", 1242, 1243}}},
        {"Tampering", "btnCover", "m_pbtnCoverSave", {{"picture", 1002, 1003}, {"tamper holiday", 1246, 1247}}},
        {"Video Loss", "btnVideoLoss", "m_pbtnVideoLossSave",
         {{"picture", 1002, 1003}, {"video loss holiday", 1244, 1245}}},
        {"PTZ", "btnPTZ", "m_pbtnPTZSave", {{"PTZ decoder", 1042, 1043}}},
    };
    return pages;
}
// clang-format on

class StreamConfigPageTableTest : public StreamConfigViewFixture {
protected:
    // A fresh world and view for each case.
    void Restart() {
        TearDown();
        SetUp();
    }

    static bool Held(const SRecordRow& record) {
        std::vector<uint8_t> block;
        return simctl::ReadDeviceConfig("dvr", record.get, kLobbyChannel, &block);
    }
    static std::vector<uint8_t> Block(const SRecordRow& record) {
        return kelotest::DeviceBlock(record.get, "dvr", kLobbyChannel);
    }
    // The page's records the recorder keeps, each once.
    static std::vector<SRecordRow> HeldRecords(const SPageRow& page) {
        std::vector<SRecordRow> held;
        for (const SRecordRow& record : page.records) {
            if (Held(record)) {
                held.push_back(record);
            }
        }
        return held;
    }
    static std::vector<std::vector<uint8_t>> Blocks(const std::vector<SRecordRow>& records) {
        std::vector<std::vector<uint8_t>> blocks;
        for (const SRecordRow& record : records) {
            blocks.push_back(Block(record));
        }
        return blocks;
    }

    // What the view told: its toasts and its boxes, in one list.
    std::vector<QString> Told() {
        std::vector<QString> told = m_toasts->Take();
        told.insert(told.end(), m_questions.begin(), m_questions.end());
        m_questions.clear();
        return told;
    }

    // The view on "Lobby" turned to the page; what it told on the way there
    // is dropped, what the page's visit told is kept in `told`.
    CStreamConfig* Visit(const SPageRow& page, std::vector<QString>* told) {
        CStreamConfig* view = OpenOn(m_live);
        if (view == nullptr) {
            return nullptr;
        }
        auto* button = view->findChild<QAbstractButton*>(QLatin1String(page.button));
        EXPECT_NE(nullptr, button) << page.button;
        if (button == nullptr) {
            return nullptr;
        }
        if (view->Session().currentPage != StreamConfigFrameRules::PageOfButton(QLatin1String(page.button))) {
            Told();
            button->click();
        } else {
            // The page the view opened on was read as the camera was shown:
            // its message is the visit's.
        }
        *told = Told();
        return view;
    }
    static QAbstractButton* SaveOf(CStreamConfig* view, const SPageRow& page) {
        return view->findChild<QAbstractButton*>(QLatin1String(page.save));
    }

    // The records whose bytes differ from what the camera held, beyond what
    // the page is meant to put right.
    static std::string Changed(const std::vector<SRecordRow>& records, const std::vector<std::vector<uint8_t>>& held) {
        std::ostringstream out;
        for (size_t i = 0; i < records.size(); ++i) {
            std::vector<uint8_t> now = Block(records[i]);
            // A size word the page states as the record's is the record's.
            uint32_t stated = 0;
            if (now.size() >= sizeof(stated) && now.size() == held[i].size()) {
                std::memcpy(&stated, now.data(), sizeof(stated));
                if (stated == now.size()) {
                    std::copy(held[i].begin(), held[i].begin() + sizeof(stated), now.begin());
                }
            }
            std::set<size_t> offsets = kelotest::Differences(held[i], now);
            if (offsets.empty()) {
                continue;
            }
            out << " " << records[i].name << " (" << offsets.size() << " of " << now.size() << " bytes, first at "
                << *offsets.begin() << ")";
        }
        return out.str();
    }

    // Every record all 'Z' on the recorder; those it took.
    static std::vector<SRecordRow> AllZ(const std::vector<SRecordRow>& records) {
        std::vector<SRecordRow> written;
        for (const SRecordRow& record : records) {
            const std::vector<uint8_t> z(Block(record).size(), 'Z');
            if (simctl::WriteDeviceConfig("dvr", record.get, kLobbyChannel, z)) {
                written.push_back(record);
            }
        }
        return written;
    }

    static size_t Mentions(const std::vector<QString>& told, const QString& text) {
        return static_cast<size_t>(
            std::count_if(told.begin(), told.end(), [&](const QString& t) { return t.contains(text); }));
    }
};

const QString kReadFailed = QStringLiteral("Get parameters failed.");

// A read the camera refuses: told once, with the record's name under the
// message, never written; Save stays off on a page of which nothing was
// read.
TEST_F(StreamConfigPageTableTest, EachRecordsFailedReadIsToldOnceAndNeverWritten) {
    size_t cases = 0;
    for (const SPageRow& page : TablePages()) {
        const std::vector<SRecordRow> records = HeldRecords(page);
        for (const SRecordRow& failing : records) {
            SCOPED_TRACE(std::string(page.name) + ": " + failing.name);
            Restart();
            const std::vector<std::vector<uint8_t>> held = Blocks(records);
            simctl::FailCommand("dvr", failing.get, kLobbyChannel, kTableRefused, kEveryRead);
            simctl::ClearCallLog();
            std::vector<QString> told;
            CStreamConfig* view = Visit(page, &told);
            ASSERT_NE(nullptr, view);
            const std::vector<simctl::CallRecord> log = simctl::CallLog();
            if (std::none_of(log.begin(), log.end(), [&](const simctl::CallRecord& c) {
                    return !c.ok && c.detail.find("command=" + std::to_string(failing.get) + " ") != std::string::npos;
                })) {
                continue;  // the page does not read this record of this camera
            }
            ++cases;
            EXPECT_EQ(failing.refusalIsAbsence ? 0u : 1u, Mentions(told, kReadFailed)) << told.size() << " messages";
            QAbstractButton* save = SaveOf(view, page);
            ASSERT_NE(nullptr, save);
            save->click();
            EXPECT_EQ(0u, kelotest::SetCalls(failing.set)) << "written after its failed read";
            EXPECT_EQ("", Changed(records, held));
        }
    }
    EXPECT_GE(cases, 8u) << "the records the pages read of the recorder";
}

// A page of which no record could be read has nothing to save.
TEST_F(StreamConfigPageTableTest, APageOfWhichNothingWasReadKeepsSaveOff) {
    for (const SPageRow& page : TablePages()) {
        SCOPED_TRACE(page.name);
        Restart();
        const std::vector<SRecordRow> records = HeldRecords(page);
        const std::vector<std::vector<uint8_t>> held = Blocks(records);
        for (const SRecordRow& record : records) {
            simctl::FailCommand("dvr", record.get, kLobbyChannel, kTableRefused, kEveryRead);
        }
        std::vector<QString> told;
        CStreamConfig* view = Visit(page, &told);
        ASSERT_NE(nullptr, view);
        EXPECT_EQ(1u, Mentions(told, kReadFailed));
        QAbstractButton* save = SaveOf(view, page);
        ASSERT_NE(nullptr, save);
        EXPECT_FALSE(save->isEnabled());
        simctl::ClearCallLog();
        save->click();
        EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_SetDVRConfig"));
        EXPECT_EQ("", Changed(records, held));
    }
}

// A record whose size word states half of it is a failed read, whichever
// of the page's records it is.
TEST_F(StreamConfigPageTableTest, EachRecordShortByHalfIsAFailedReadAndNeverWritten) {
    // A record without a size word to state half of is no case: told apart
    // on the world the case starts on, so that no fresh world and view are
    // made for it.
    auto hasSizeWord = [](const std::vector<uint8_t>& block) {
        uint32_t stated = 0;
        if (block.size() < sizeof(stated)) {
            return false;
        }
        std::memcpy(&stated, block.data(), sizeof(stated));
        return stated == block.size();
    };
    std::vector<std::vector<bool>> cases;
    for (const SPageRow& page : TablePages()) {
        cases.emplace_back();
        for (const std::vector<uint8_t>& block : Blocks(HeldRecords(page))) {
            cases.back().push_back(hasSizeWord(block));
        }
    }
    size_t cut = 0;
    for (size_t p = 0; p < TablePages().size(); ++p) {
        const SPageRow& page = TablePages()[p];
        const std::vector<SRecordRow> records = HeldRecords(page);
        ASSERT_EQ(cases[p].size(), records.size()) << page.name;
        for (size_t r = 0; r < records.size(); ++r) {
            if (!cases[p][r]) {
                continue;
            }
            SCOPED_TRACE(std::string(page.name) + ": " + records[r].name);
            Restart();
            std::vector<std::vector<uint8_t>> held = Blocks(records);
            std::vector<uint8_t>& block = held[r];
            ASSERT_TRUE(hasSizeWord(block));
            uint32_t stated = 0;
            std::memcpy(&stated, block.data(), sizeof(stated));
            stated /= 2;
            std::memcpy(block.data(), &stated, sizeof(stated));
            ASSERT_TRUE(simctl::WriteDeviceConfig("dvr", records[r].get, kLobbyChannel, block));
            ++cut;
            simctl::ClearCallLog();
            std::vector<QString> told;
            CStreamConfig* view = Visit(page, &told);
            ASSERT_NE(nullptr, view);
            EXPECT_EQ(1u, Mentions(told, kReadFailed)) << told.size() << " messages";
            QAbstractButton* save = SaveOf(view, page);
            ASSERT_NE(nullptr, save);
            save->click();
            Told();
            EXPECT_EQ(0u, kelotest::SetCalls(records[r].set)) << "written after its short read";
            EXPECT_EQ("", Changed(records, held));
        }
    }
    EXPECT_GE(cut, 5u) << "the pages' records with a size word";
}

// A record the camera answers with fewer bytes than it has is a failed
// read, whatever its size word states: told once, never written, and the
// page's other records stay as the camera holds them.
TEST_F(StreamConfigPageTableTest, EachRecordAnsweredShortIsAFailedReadAndNeverWritten) {
    size_t cases = 0;
    for (const SPageRow& page : TablePages()) {
        const std::vector<SRecordRow> records = HeldRecords(page);
        for (const SRecordRow& cut : records) {
            SCOPED_TRACE(std::string(page.name) + ": " + cut.name + " half by returned bytes");
            Restart();
            const std::vector<std::vector<uint8_t>> held = Blocks(records);
            const size_t size = held[static_cast<size_t>(&cut - records.data())].size();
            simctl::AnswerReadsShort("dvr", cut.get, simctl::kAnyChannel, static_cast<int>(size / 2));
            simctl::ClearCallLog();
            std::vector<QString> told;
            CStreamConfig* view = Visit(page, &told);
            ASSERT_NE(nullptr, view);
            const std::vector<simctl::CallRecord> log = simctl::CallLog();
            if (std::none_of(log.begin(), log.end(), [&](const simctl::CallRecord& c) {
                    return c.function == "NET_DVR_GetDVRConfig" &&
                           c.detail.find("command=" + std::to_string(cut.get) + " ") != std::string::npos;
                })) {
                continue;  // the page does not read this record of this camera
            }
            ++cases;
            EXPECT_EQ(1u, Mentions(told, kReadFailed)) << told.size() << " messages";
            QAbstractButton* save = SaveOf(view, page);
            ASSERT_NE(nullptr, save);
            save->click();
            Told();
            EXPECT_EQ(0u, kelotest::SetCalls(cut.set)) << "written after a short answer";
            EXPECT_EQ("", Changed(records, held));
        }
    }
    EXPECT_GE(cases, 8u) << "the records the pages read of the recorder";
}

// A size word of none, or above the record's size, is a whole record: read
// without a word, and an untouched Save sends it with its own size in the
// size word and every other byte as the camera sent it.
TEST_F(StreamConfigPageTableTest, AWrongSizeWordGoesBackAsTheRecordsOwnSize) {
    size_t sent = 0;
    for (const SPageRow& page : TablePages()) {
        const std::vector<SRecordRow> records = HeldRecords(page);
        for (size_t r = 0; r < records.size(); ++r) {
            const std::vector<uint8_t> original = Block(records[r]);
            uint32_t own = 0;
            if (original.size() < sizeof(own)) {
                continue;
            }
            std::memcpy(&own, original.data(), sizeof(own));
            if (own != original.size()) {
                continue;  // no size word
            }
            for (const uint32_t stated : {0u, 2 * own + 4}) {
                SCOPED_TRACE(std::string(page.name) + ": " + records[r].name + " stating " + std::to_string(stated));
                Restart();
                std::vector<std::vector<uint8_t>> held = Blocks(records);
                std::memcpy(held[r].data(), &stated, sizeof(stated));
                ASSERT_TRUE(simctl::WriteDeviceConfig("dvr", records[r].get, kLobbyChannel, held[r]));
                std::vector<QString> told;
                CStreamConfig* view = Visit(page, &told);
                ASSERT_NE(nullptr, view);
                EXPECT_EQ(0u, Mentions(told, kReadFailed));
                simctl::ClearCallLog();
                SaveOf(view, page)->click();
                Told();
                std::vector<uint8_t> expected = held[r];
                if (kelotest::SetCalls(records[r].set) > 0) {
                    ++sent;
                    std::memcpy(expected.data(), &own, sizeof(own));
                }
                EXPECT_EQ(expected, Block(records[r]));
                EXPECT_EQ("", Changed(records, held));
            }
        }
    }
    EXPECT_GE(sent, 10u) << "the pages' records with a size word that an untouched Save sends";
}

// An untouched Save sends the camera's own bytes: on the recorder as it is,
// and with every record of the page all 'Z', which no list holds.
TEST_F(StreamConfigPageTableTest, AnUntouchedSaveLeavesEveryRecordAsTheCameraHeldIt) {
    for (const bool zBytes : {false, true}) {
        for (const SPageRow& page : TablePages()) {
            SCOPED_TRACE(std::string(page.name) + (zBytes ? " of 'Z' bytes" : " as the recorder holds it"));
            Restart();
            std::vector<SRecordRow> records = HeldRecords(page);
            if (zBytes) {
                records = AllZ(records);
            }
            const std::vector<std::vector<uint8_t>> held = Blocks(records);
            std::vector<QString> told;
            CStreamConfig* view = Visit(page, &told);
            ASSERT_NE(nullptr, view);
            QAbstractButton* save = SaveOf(view, page);
            ASSERT_NE(nullptr, save);
            save->click();
            Told();
            EXPECT_EQ("", Changed(records, held));
        }
    }
}

// The camera lost between two writes of one save: the failure says which
// records the camera took before it.
TEST_F(StreamConfigPageTableTest, ASaveCutBetweenTwoWritesSaysWhatWasSaved) {
    size_t cut = 0;
    for (const SPageRow& page : TablePages()) {
        SCOPED_TRACE(page.name);
        Restart();
        // The writes of an untouched save, in their order.
        std::vector<QString> told;
        CStreamConfig* view = Visit(page, &told);
        ASSERT_NE(nullptr, view);
        simctl::ClearCallLog();
        SaveOf(view, page)->click();
        Told();
        std::vector<std::string> writes;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == "NET_DVR_SetDVRConfig") {
                const size_t at = call.detail.find("command=");
                writes.push_back(call.detail.substr(at + 8, call.detail.find(' ', at) - at - 8));
            }
        }
        if (writes.size() < 2) {
            continue;
        }
        ++cut;
        const std::string second = writes[1];
        const int nth = static_cast<int>(std::count(writes.begin(), writes.begin() + 2, second));

        Restart();
        view = Visit(page, &told);
        ASSERT_NE(nullptr, view);
        simctl::FailNthCall("NET_DVR_SetDVRConfig", kDropped, nth, std::stoll(second));
        SaveOf(view, page)->click();
        told = Told();
        ASSERT_FALSE(told.empty()) << "the failed save says nothing";
        const QString& last = told.back();
        EXPECT_TRUE(last.contains(QStringLiteral("failed"))) << last.toStdString();
        EXPECT_TRUE(last.contains(QStringLiteral("\nSaved:\n")))
            << "the first write is not named: " << last.toStdString();
    }
    EXPECT_GE(cut, 2u) << "pages whose untouched save writes twice";
}

// ---- the dialogs of the view ------------------------------------------------------

// A dialog that edits records of the view: the page it opens from, its
// button there (none: the Picture page's image dialog, opened by its slot),
// the page's Save that sends what it took (none: the dialog saves itself),
// and the records it shows.
struct SDialogRow {
    const char* name;
    const char* page;
    const char* opener;
    const char* save;
    std::vector<SRecordRow> records;
};

// clang-format off
const std::vector<SDialogRow>& TableDialogs() {
    static const std::vector<SDialogRow> dialogs = {
        {"Advanced, main stream", "btnQuality", "m_pBtnAdvMainStreamCfg", "m_pbtnQalitySave",
         {{"compression", 1040, 1041}}},
        {"Advanced, sub stream", "btnQuality", "m_pBtnAdvSubStreamCfg", "m_pbtnQalitySave",
         {{"compression", 1040, 1041}}},
        {"Advanced, event stream", "btnQuality", "m_pBtnAdvEventStreamCfg", "m_pbtnQalitySave",
         {{"compression", 1040, 1041}}},
        {"Advanced record", "btnShedule", "m_pBtnAdvanced", "m_pbtnScheduleSave",
         {{"record schedule", 1004, 1005}, {"CABAC", 6118, 6119, true}}},
        {"Advanced snapshot", "btnShedule", "m_pShapshotAdvBtn", "m_pbtnScheduleSave",
         {{"snapshot settings", 1280, 1281}}},
        {"Camera image", "btnPicture", "", "", {{"camera image", 1067, 1068}}},
    };
    return dialogs;
}
// clang-format on

const QString kImageReadFailed = QStringLiteral("fails to obtain capability values.");

class StreamConfigDialogTableTest : public StreamConfigPageTableTest {
protected:
    void SetUp() override {
        StreamConfigPageTableTest::SetUp();
        simctl::SetAbilityAnswer("dvr", 9, kelotest::kStreamConfigCameraPara);
        // Every dialog is confirmed as it was filled; the image dialog is
        // saved and closed.
        m_onDialog = [this](QDialog& dialog) -> int {
            ++m_opened;
            if (auto* advanced = qobject_cast<AdvancedResolutionCfg*>(&dialog)) {
                advanced->SlotSettings();
            } else if (auto* record = qobject_cast<AdvancedRecordCfg*>(&dialog)) {
                record->SlotSettings();
            } else if (auto* snapshot = qobject_cast<AdvancedSnapshotCfg*>(&dialog)) {
                snapshot->SlotSettings();
            } else if (auto* image = dialog.findChild<CCDParam*>()) {
                image->GetForm()->m_pBtnSave->click();
                image->DialogCloseSlot();
                return 0;
            }
            return dialog.result();
        };
    }

    // The page of the dialog visited; false when the dialog is not offered
    // for the camera.
    bool Offered(CStreamConfig* view, const SDialogRow& row) {
        if (*row.opener == '\0') {
            return true;
        }
        auto* opener = view->findChild<QAbstractButton*>(QLatin1String(row.opener));
        EXPECT_NE(nullptr, opener) << row.opener;
        return opener != nullptr && !opener->isHidden() && opener->isEnabled();
    }
    // Opens the dialog, runs it through m_onDialog, then presses the page's
    // Save.
    void RunAndSave(CStreamConfig* view, const SDialogRow& row) {
        if (*row.opener == '\0') {
            view->OnBtnCCDParamClick();
        } else {
            view->findChild<QAbstractButton*>(QLatin1String(row.opener))->click();
        }
        if (*row.save != '\0') {
            view->findChild<QAbstractButton*>(QLatin1String(row.save))->click();
        }
    }
    CStreamConfig* VisitDialogPage(const SDialogRow& row, std::vector<QString>* told) {
        const SPageRow page{row.name, row.page, row.save, {}};
        return Visit(page, told);
    }
    static std::vector<SRecordRow> HeldRecords(const SDialogRow& row) {
        std::vector<SRecordRow> held;
        for (const SRecordRow& record : row.records) {
            if (Held(record)) {
                held.push_back(record);
            }
        }
        return held;
    }

    int m_opened = 0;
};

// A record of a dialog the camera refuses or states half of: no dialog
// opens on it, its page or the dialog's opening told it once, and it is
// never written back.
TEST_F(StreamConfigDialogTableTest, ARecordNotReadWholeOpensNoDialogOnItAndIsNeverWritten) {
    size_t cases = 0;
    for (const SDialogRow& row : TableDialogs()) {
        const std::vector<SRecordRow> records = HeldRecords(row);
        for (const SRecordRow& failing : records) {
            for (const bool half : {false, true}) {
                SCOPED_TRACE(std::string(row.name) + ": " + failing.name + (half ? " short by half" : " refused"));
                Restart();
                std::vector<std::vector<uint8_t>> held = Blocks(records);
                if (half) {
                    std::vector<uint8_t>& block = held[static_cast<size_t>(&failing - records.data())];
                    uint32_t stated = 0;
                    std::memcpy(&stated, block.data(), sizeof(stated));
                    if (stated != block.size()) {
                        continue;  // no size word to state half of
                    }
                    stated /= 2;
                    std::memcpy(block.data(), &stated, sizeof(stated));
                    ASSERT_TRUE(simctl::WriteDeviceConfig("dvr", failing.get, kLobbyChannel, block));
                } else {
                    simctl::FailCommand("dvr", failing.get, kLobbyChannel, kTableRefused, kEveryRead);
                }
                std::vector<QString> told;
                CStreamConfig* view = VisitDialogPage(row, &told);
                ASSERT_NE(nullptr, view);
                if (!Offered(view, row)) {
                    continue;
                }
                ++cases;
                m_opened = 0;
                RunAndSave(view, row);
                std::vector<QString> opening = Told();
                told.insert(told.end(), opening.begin(), opening.end());
                // The dialog stands on its first record; another it shows
                // stays as the camera holds it.
                EXPECT_EQ(&failing == &records.front() ? 0 : 1, m_opened);
                if (!(failing.refusalIsAbsence && !half)) {
                    EXPECT_EQ(1u, Mentions(told, kReadFailed) + Mentions(told, kImageReadFailed))
                        << told.size() << " messages";
                }
                EXPECT_EQ(0u, kelotest::SetCalls(failing.set)) << "written after a read not whole";
                EXPECT_EQ("", Changed(records, held));
            }
        }
    }
    EXPECT_GE(cases, 8u) << "the dialogs' records the recorder holds";
}

// A dialog confirmed as it was filled, and its page saved: the camera keeps
// its own bytes, as the recorder holds them and with every record all 'Z'.
TEST_F(StreamConfigDialogTableTest, AnUntouchedDialogAndSaveLeaveEveryRecordAsTheCameraHeldIt) {
    size_t ran = 0;
    for (const bool zBytes : {false, true}) {
        for (const SDialogRow& row : TableDialogs()) {
            SCOPED_TRACE(std::string(row.name) + (zBytes ? " of 'Z' bytes" : " as the recorder holds it"));
            Restart();
            std::vector<SRecordRow> records = HeldRecords(row);
            if (zBytes) {
                records = AllZ(records);
            }
            const std::vector<std::vector<uint8_t>> held = Blocks(records);
            std::vector<QString> told;
            CStreamConfig* view = VisitDialogPage(row, &told);
            ASSERT_NE(nullptr, view);
            if (!Offered(view, row)) {
                continue;
            }
            m_opened = 0;
            m_questions.clear();
            RunAndSave(view, row);
            EXPECT_EQ(1, m_opened);
            EXPECT_TRUE(m_questions.empty()) << "an untouched dialog asks " << m_questions.front().toStdString();
            Told();
            ++ran;
            EXPECT_EQ("", Changed(records, held));
        }
    }
    EXPECT_GE(ran, 8u) << "the dialogs the recorder's camera offers";
}

// The camera lost as the image dialog writes its record: the failure is
// told, the camera keeps what it held, and closing asks again.
TEST_F(StreamConfigDialogTableTest, AnImageSaveCutShortIsToldAndOfferedAgainAtClosing) {
    const SRecordRow image{"camera image", 1067, 1068};
    const std::vector<std::vector<uint8_t>> held = Blocks({image});
    CStreamConfig* view = OpenOn(m_live);
    ASSERT_NE(nullptr, view);
    Told();
    simctl::FailNthCall("NET_DVR_SetDVRConfig", kDropped, 1, image.set);
    m_onDialog = [&](QDialog& dialog) -> int {
        auto* ccd = dialog.findChild<CCDParam*>();
        if (ccd == nullptr) {
            return 0;
        }
        CSlider* brightness = ccd->GetForm()->m_pSliderBrightness;
        brightness->setValue(brightness->value() == 10 ? 20 : 10);
        ccd->GetForm()->m_pBtnSave->click();
        EXPECT_EQ(std::vector<QString>{QStringLiteral("Save failed!")}, m_toasts->Take());
        m_answer = 0;
        ccd->DialogCloseSlot();
        return 0;
    };
    view->OnBtnCCDParamClick();
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Settings modified, do you want to save?")}, m_questions);
    EXPECT_EQ("", Changed({image}, held));
}

}  // namespace
}  // namespace streampagetable
