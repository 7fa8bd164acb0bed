#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "AlarmTestSupport.h"
#include "Public/StringResource.h"
#include "Zul.h"

namespace {

using Kelo7310::AlarmType;
using Kelo7310::CAlarmInfo;
using kelotest::AllRecordCases;
using kelotest::RecordCase;

class AlarmRecordTest : public ::testing::Test {
protected:
    void SetUp() override { ZUL_Clock_SetManual(kTen * 1000); }
    void TearDown() override { ZUL_Clock_UseReal(); }

    static constexpr int64_t kTen = 1767261600;  // 2026-01-01 10:00:00 UTC
};

TEST_F(AlarmRecordTest, EveryTypeHasItsClassLevelAndPool) {
    ASSERT_EQ(AllRecordCases().size(), 20u);
    const bool channelLevel[] = {true, false, true, true, false, false, true, false, false, true,
                                 true, false, true, true, true,  true,  true, true,  true,  true};
    for (std::size_t i = 0; i < AllRecordCases().size(); ++i) {
        const RecordCase& c = AllRecordCases()[i];
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        EXPECT_EQ(channelLevel[i], c.channelLevel);
        const std::size_t before = c.statistics().blocksOut;

        CAlarmInfo* record = c.make(CAlarmInfo::NVR, 3, 7, "dvr cam");
        EXPECT_EQ(before + 1, c.statistics().blocksOut) << "the record's block comes from its own pool";
        EXPECT_EQ(c.type, record->GetAlarmType());
        EXPECT_EQ(CAlarmInfo::NVR, record->GetSource());
        EXPECT_EQ(3u, record->GetDeviceLSH());
        EXPECT_EQ(c.channelLevel ? 7u : 0xFFFFFFFFu, record->GetChannelLSH());
        EXPECT_EQ("dvr cam", record->GetDetail());
        EXPECT_EQ(kTen, record->GetAlarmTime());
        EXPECT_EQ(CAlarmInfo::ContentOf(c.type), record->GetContent());

        ZUL_Clock_Advance(30000);
        CAlarmInfo* copy = record->Duplicate();
        EXPECT_EQ(before + 2, c.statistics().blocksOut);
        EXPECT_NE(record, copy);
        EXPECT_EQ(c.type, copy->GetAlarmType());
        EXPECT_EQ(kTen, copy->GetAlarmTime()) << "a duplicate keeps the first time";
        EXPECT_EQ(record->GetChannelLSH(), copy->GetChannelLSH());
        EXPECT_EQ(record->GetSource(), copy->GetSource());
        EXPECT_EQ("dvr cam", copy->GetDetail());
        ZUL_Clock_SetManual(kTen * 1000);

        EXPECT_TRUE(CAlarmInfo::Destruct(copy));
        EXPECT_TRUE(CAlarmInfo::Destruct(record));
        EXPECT_EQ(before, c.statistics().blocksOut);
    }
}

TEST_F(AlarmRecordTest, AlarmInputWithoutChannelAndTypesDifferingOnlyInType) {
    CAlarmInfo* input = Kelo7310::CSemaphoreAlarmInfo::Construct(CAlarmInfo::Device, 1, 0xFFFFFFFFu, "dvr  A1");
    EXPECT_EQ(0xFFFFFFFFu, input->GetChannelLSH());
    EXPECT_TRUE(CAlarmInfo::Destruct(input));

    auto mask = Kelo7310::ShareAlarm(Kelo7310::CMaskAlarmAlarmInfo::Construct(CAlarmInfo::Device, 1, 7, "d"));
    auto motion = kelotest::Motion(1, 7, "d");
    EXPECT_NE(mask->GetAlarmType(), motion->GetAlarmType());
}

TEST_F(AlarmRecordTest, DestructByTypeRefusesNullAndUnknownTypes) {
    EXPECT_FALSE(CAlarmInfo::Destruct(nullptr));
    EXPECT_FALSE(Kelo7310::CSceneChangeAlarmInfo::Destruct(nullptr));

    // A record released by its type hands its block to the next record of
    // its class.
    CAlarmInfo* scene = Kelo7310::CSceneChangeAlarmInfo::Construct(CAlarmInfo::Device, 1, 2, "x");
    void* block = scene;
    EXPECT_TRUE(CAlarmInfo::Destruct(scene));
    CAlarmInfo* next = Kelo7310::CSceneChangeAlarmInfo::Construct(CAlarmInfo::Device, 1, 2, "y");
    EXPECT_EQ(block, static_cast<void*>(next));
    EXPECT_TRUE(CAlarmInfo::Destruct(next));

    // A record of a type without a class (a stray value from outside).
    class Stray : public CAlarmInfo {
    public:
        Stray() : CAlarmInfo(Device, 1, 0, "") {}
        AlarmType::Type GetAlarmType() const override { return static_cast<AlarmType::Type>(11); }
        const char* GetContent() const override { return ""; }
        CAlarmInfo* Duplicate() const override { return nullptr; }
    };
    Stray stray;
    EXPECT_FALSE(CAlarmInfo::Destruct(&stray));
    EXPECT_STREQ("", CAlarmInfo::ContentOf(static_cast<AlarmType::Type>(11)));
}

TEST_F(AlarmRecordTest, ContentIsTheTableTextUntilTheApplicationSetsIt) {
    auto face = Kelo7310::ShareAlarm(Kelo7310::CUploadFaceSnapAlarmInfo::Construct(CAlarmInfo::Device, 1, 2, ""));
    EXPECT_STREQ("", face->GetContent());
    EXPECT_STREQ("Motion detection alarm", kelotest::Motion(1, 2, "")->GetContent());
    EXPECT_STREQ("HDD full alarm", kelotest::DiskFull(1, "")->GetContent());

    CAlarmInfo::SetContent(AlarmType::UploadFaceSnap, "Face Detection Alarm");
    EXPECT_STREQ("Face Detection Alarm", face->GetContent()) << "read from the table, not copied";
    CAlarmInfo::SetContent(AlarmType::UploadFaceSnap, std::string(300, 'f').c_str());
    EXPECT_EQ(256u, std::strlen(face->GetContent()));
    CAlarmInfo::SetContent(AlarmType::UploadFaceSnap, "");
}

}  // namespace
