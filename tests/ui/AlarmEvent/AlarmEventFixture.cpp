#include "AlarmEventFixture.h"

#include "BusinessRelated/OperationLog.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"

namespace kelotest {

namespace {

using Kelo7310::CAlarmInfo;

template <class T>
CAlarmInfo* MakeChannelRecord(CAlarmInfo::Source source, unsigned device, unsigned channel, const std::string& detail) {
    return T::Construct(source, device, channel, detail);
}

template <class T>
CAlarmInfo* MakeDeviceRecord(CAlarmInfo::Source source, unsigned device, unsigned, const std::string& detail) {
    return T::Construct(source, device, detail);
}

struct RecordMaker {
    int type;
    CAlarmInfo* (*make)(CAlarmInfo::Source, unsigned, unsigned, const std::string&);
};

const RecordMaker kRecordMakers[] = {
    {0, &MakeChannelRecord<Kelo7310::CSemaphoreAlarmInfo>},
    {1, &MakeDeviceRecord<Kelo7310::CHDDFullAlarmInfo>},
    {2, &MakeChannelRecord<Kelo7310::CSignalLossAlarmInfo>},
    {3, &MakeChannelRecord<Kelo7310::CMotionDetectionAlarmInfo>},
    {4, &MakeDeviceRecord<Kelo7310::CHDDNotFormattedAlarmInfo>},
    {5, &MakeDeviceRecord<Kelo7310::CHDDReadAndWriteFailedAlarmInfo>},
    {6, &MakeChannelRecord<Kelo7310::CMaskAlarmAlarmInfo>},
    {7, &MakeDeviceRecord<Kelo7310::CVideoStandardNotMatchAlarmInfo>},
    {8, &MakeDeviceRecord<Kelo7310::CIllegalAccessAlarmInfo>},
    {9, &MakeChannelRecord<Kelo7310::CVidoSignalExceptedAlarmInfo>},
    {10, &MakeChannelRecord<Kelo7310::CRecordExceptedAlarmInfo>},
    {12, &MakeDeviceRecord<Kelo7310::CRaidExceptedAlarmInfo>},
    {13, &MakeChannelRecord<Kelo7310::CResolutionNotMatchAlarmInfo>},
    {901, &MakeChannelRecord<Kelo7310::CVcaTraversePlaneAlarmInfo>},
    {904, &MakeChannelRecord<Kelo7310::CVcaIntrusionAlarmInfo>},
    {1001, &MakeChannelRecord<Kelo7310::CUploadFaceSnapAlarmInfo>},
    {1101, &MakeChannelRecord<Kelo7310::CDefocusAlarmInfo>},
    {1102, &MakeChannelRecord<Kelo7310::CSceneChangeAlarmInfo>},
    {1201, &MakeChannelRecord<Kelo7310::CAudioExceptionAlarmInfo>},
    {1202, &MakeChannelRecord<Kelo7310::CAudioMutationAlarmInfo>},
};

}  // namespace

std::shared_ptr<CAlarmInfo> AlarmEventFixture::MakeAlarm(int type, unsigned device, unsigned channel,
                                                         const std::string& detail, CAlarmInfo::Source source) {
    for (const RecordMaker& maker : kRecordMakers) {
        if (maker.type == type) {
            return std::shared_ptr<CAlarmInfo>(maker.make(source, device, channel, detail),
                                               [](CAlarmInfo* alarm) { CAlarmInfo::Destruct(alarm); });
        }
    }
    ADD_FAILURE() << "no record class for type " << type;
    return nullptr;
}

std::vector<AlarmEventFixture::CameraLogRow> AlarmEventFixture::CameraLogRows() {
    Logs()->ExecuteCmd();
    Kelo7310::CSQLite3Recordset rs;
    Kelo7310::CBaseProcess::Execute(
        "SELECT DeviceLSH, GroupLSH, StreamLSH, LogType, Content, CurrentUserLSH FROM TLog_Operation ORDER BY LSH", rs);
    std::vector<CameraLogRow> rows;
    for (; !rs.m_bEOF; rs.Next()) {
        EXPECT_EQ(0xFFFFFFFFu, static_cast<unsigned>(rs.GetInt64(0)));
        EXPECT_EQ(g_LoggedInUserKey(), static_cast<unsigned>(rs.GetInt64(5)));
        rows.push_back({static_cast<unsigned>(rs.GetInt64(1)), static_cast<unsigned>(rs.GetInt64(2)), rs.GetInt(3),
                        rs.GetString(4)});
    }
    return rows;
}

}  // namespace kelotest
