#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "DBFixture.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CDecoderDataProcess.h"
#include "InfoMgr/DataProcess/CDecoderOutputDataProcess.h"
#include "InfoMgr/DataProcess/CDecoderOutputRegionDataProcess.h"
#include "InfoMgr/DataProcess/CDecoderOutputWndDivideDataProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/CStreamOnWallDataProcess.h"
#include "InfoMgr/DataProcess/CTVWallDataProcess.h"
#include "Public/CError.h"
#include "Public/CErrorImpl.h"
#include "Public/CErrorImplMgr.h"
#include "Public/CSingleton.h"
#include "Public/CStoredSecret.h"

namespace {

using Kelo7310::CBaseProcess;
using Kelo7310::CDecoderDataProcess;
using Kelo7310::CDecoderOutputDataProcess;
using Kelo7310::CDecoderOutputRegionDataProcess;
using Kelo7310::CDecoderOutputWndDivideDataProcess;
using Kelo7310::CSQLite3Recordset;
using Kelo7310::CStreamOnWallDataProcess;
using Kelo7310::CTVWallDataProcess;
using Kelo7310::tagDecoderData;
using Kelo7310::tagDecoderOutputData;
using Kelo7310::tagDecoderOutputRegionData;
using Kelo7310::tagStreamOnWall;
using Kelo7310::tagTVWallData;

tagDecoderData DecoderTableMake(const char* name, const char* identifier, const char* password) {
    tagDecoderData rec;
    std::snprintf(rec.Name, sizeof(rec.Name), "%s", name);
    std::snprintf(rec.Address, sizeof(rec.Address), "%s", "10.2.0.1");
    std::snprintf(rec.UserName, sizeof(rec.UserName), "%s", "admin");
    std::snprintf(rec.UserPwd, sizeof(rec.UserPwd), "%s", password);
    std::snprintf(rec.Identifier, sizeof(rec.Identifier), "%s", identifier);
    return rec;
}

int DecoderTableCount(const std::string& sql, const Kelo7310::CSQLite3Params& params) {
    CSQLite3Recordset rs;
    CBaseProcess::Execute(sql, params, rs);
    return rs.m_bEOF ? -1 : rs.GetInt(0);
}

// Counts the transactions committed on the shared connection while it lives;
// a statement outside a transaction commits on its own and counts as one.
class DecoderTableCommitCounter {
public:
    DecoderTableCommitCounter() : m_db(CBaseProcess::GetSQLite3Conn()->GetHandle()) {
        sqlite3_commit_hook(m_db, &DecoderTableCommitCounter::OnCommit, this);
    }
    ~DecoderTableCommitCounter() { sqlite3_commit_hook(m_db, nullptr, nullptr); }
    DecoderTableCommitCounter(const DecoderTableCommitCounter&) = delete;
    DecoderTableCommitCounter& operator=(const DecoderTableCommitCounter&) = delete;
    int Count() const { return m_count; }

private:
    static int OnCommit(void* self) {
        ++static_cast<DecoderTableCommitCounter*>(self)->m_count;
        return 0;
    }
    sqlite3* m_db;
    int m_count = 0;
};

// Takes every database error while registered, as the running program does.
class DecoderTableReceiver : public Kelo7310::CErrorImpl {
public:
    DecoderTableReceiver() { Kelo7310::CSingleton<Kelo7310::CErrorImplMgr>::Instance()->AddErrorImpl(this); }
    ~DecoderTableReceiver() { Kelo7310::CSingleton<Kelo7310::CErrorImplMgr>::Instance()->DelErrorImpl(this); }
    bool Receive(const Kelo7310::CError*) override {
        ++count;
        return true;
    }
    int count = 0;
};

using DecoderTableTest = kelotest::DBFixture;

TEST_F(DecoderTableTest, DecoderRowRoundTripsWithItsPasswordProtected) {
    tagDecoderData rec = DecoderTableMake("Lobby's decoder", "DS'01", "Dec0der-Secret");
    std::snprintf(rec.IPServerAddr, sizeof(rec.IPServerAddr), "%s", "ns.local");
    rec.Port = 65535;
    rec.LoginType = 2;
    rec.BNCOutputNum = 4;
    rec.VGAOutputNum = 1;
    rec.HDMIOutputNum = 2;
    rec.DVIOutputNum = 3;
    rec.DecodingResolution = 7;
    CDecoderDataProcess::InsertInto(rec);
    ASSERT_GT(rec.LSH, 0);

    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT UserPwd, CAST(Port AS TEXT) FROM TInfo_Decoder WHERE LSH = ?", {rec.LSH}, rs);
    ASSERT_FALSE(rs.m_bEOF);
    EXPECT_TRUE(Kelo7310::CStoredSecret::IsProtected(rs.GetString(0)));
    EXPECT_EQ(rs.GetString(0).find("Dec0der"), std::string::npos);
    EXPECT_EQ(rs.GetString(1), "65535");

    std::vector<tagDecoderData> all(2);
    CDecoderDataProcess::SelectAll(all);
    ASSERT_EQ(all.size(), 1u);
    const tagDecoderData& back = all[0];
    EXPECT_EQ(back.LSH, rec.LSH);
    EXPECT_STREQ(back.Name, "Lobby's decoder");
    EXPECT_STREQ(back.UserPwd, "Dec0der-Secret");
    EXPECT_STREQ(back.Identifier, "DS'01");
    EXPECT_STREQ(back.IPServerAddr, "ns.local");
    EXPECT_EQ(back.Port, 65535);
    EXPECT_EQ(back.LoginType, 2);
    EXPECT_EQ(back.BNCOutputNum, 4);
    EXPECT_EQ(back.VGAOutputNum, 1);
    EXPECT_EQ(back.HDMIOutputNum, 2);
    EXPECT_EQ(back.DVIOutputNum, 3);
    EXPECT_EQ(back.DecodingResolution, 7);
    // Fields the table does not hold come back with the values of a new record.
    EXPECT_EQ(back.Reserved2, 9);
    EXPECT_EQ(back.Reserved5, -1);
    EXPECT_EQ(back.Reserved11, 1);

    rec.DecodingResolution = 1;
    std::snprintf(rec.UserPwd, sizeof(rec.UserPwd), "%s", "other'pw");
    CDecoderDataProcess::Update(rec);
    CDecoderDataProcess::SelectAll(all);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].DecodingResolution, 1);
    EXPECT_STREQ(all[0].UserPwd, "other'pw");

    CDecoderDataProcess::Delete(rec.LSH);
    CDecoderDataProcess::SelectAll(all);
    EXPECT_TRUE(all.empty());
}

TEST_F(DecoderTableTest, IdentifierExistsOnlyOnAnotherDecoder) {
    tagDecoderData a = DecoderTableMake("a", "DS'01", "");
    tagDecoderData b = DecoderTableMake("b", "DS02", "");
    CDecoderDataProcess::InsertInto(a);
    CDecoderDataProcess::InsertInto(b);

    EXPECT_FALSE(CDecoderDataProcess::IsIdentifierExistWithoutLSH("DS'01", a.LSH));
    EXPECT_TRUE(CDecoderDataProcess::IsIdentifierExistWithoutLSH("DS'01", b.LSH));
    EXPECT_TRUE(CDecoderDataProcess::IsIdentifierExistWithoutLSH("DS02", static_cast<unsigned int>(-1)));
    EXPECT_FALSE(CDecoderDataProcess::IsIdentifierExistWithoutLSH("DS03", a.LSH));

    CDecoderDataProcess::DeleteAll();
    EXPECT_FALSE(CDecoderDataProcess::IsIdentifierExistWithoutLSH("DS02", static_cast<unsigned int>(-1)));
}

TEST_F(DecoderTableTest, OutputsComeInOutputOrderAndAnyNonZeroIsEnabled) {
    tagDecoderOutputData second;
    std::snprintf(second.Name, sizeof(second.Name), "%s", "HDMI's 2");
    second.DecoderLSH = 3;
    second.OutputNo = 2;
    second.IsEnable = true;
    second.DivideType = tagDecoderOutputData::Divide9;
    second.XPos = 1920;
    second.Width = 1920;
    second.Height = 1080;
    tagDecoderOutputData first;
    first.DecoderLSH = 3;
    first.OutputNo = 1;
    tagDecoderOutputData otherDecoder;
    otherDecoder.DecoderLSH = 4;
    otherDecoder.OutputNo = 0;
    CDecoderOutputDataProcess::InsertInto(second);
    CDecoderOutputDataProcess::InsertInto(first);
    CDecoderOutputDataProcess::InsertInto(otherDecoder);
    EXPECT_GT(first.LSH, second.LSH);

    std::vector<tagDecoderOutputData> outputs(5);
    CDecoderOutputDataProcess::SelectAll(outputs, 3);
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[0].LSH, first.LSH);
    EXPECT_FALSE(outputs[0].IsEnable);
    EXPECT_EQ(outputs[0].DivideType, tagDecoderOutputData::Divide1);
    EXPECT_EQ(outputs[1].LSH, second.LSH);
    EXPECT_STREQ(outputs[1].Name, "HDMI's 2");
    EXPECT_TRUE(outputs[1].IsEnable);
    EXPECT_EQ(outputs[1].DivideType, tagDecoderOutputData::Divide9);
    EXPECT_EQ(outputs[1].XPos, 1920);
    EXPECT_EQ(outputs[1].Height, 1080);
    EXPECT_EQ(outputs[1].Reserved2, -1);

    CBaseProcess::Execute("UPDATE TInfo_DecoderOutput SET IsEnable = 2 WHERE LSH = ?", {first.LSH});
    CDecoderOutputDataProcess::SelectAll(outputs, 3);
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_TRUE(outputs[0].IsEnable);

    first.OutputNo = 5;
    CDecoderOutputDataProcess::Update(first);
    CDecoderOutputDataProcess::SelectAll(outputs, 3);
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[1].LSH, first.LSH) << "renumbered behind the other";
    EXPECT_FALSE(outputs[1].IsEnable) << "the update wrote the record's flag";

    CDecoderOutputDataProcess::Delete(first.LSH);
    CDecoderOutputDataProcess::SelectAll(outputs, 3);
    ASSERT_EQ(outputs.size(), 1u);
    CDecoderOutputDataProcess::DeleteByDecoderLSH(3);
    CDecoderOutputDataProcess::SelectAll(outputs, 3);
    EXPECT_TRUE(outputs.empty());
    CDecoderOutputDataProcess::SelectAll(outputs, 4);
    EXPECT_EQ(outputs.size(), 1u);
}

TEST_F(DecoderTableTest, WindowDivisionsAreWrittenAsAListPerOutput) {
    using Divide = enum tagDecoderOutputData::DivideType;
    const std::vector<Divide> three{tagDecoderOutputData::Divide1, tagDecoderOutputData::Divide4,
                                    tagDecoderOutputData::Divide9};
    CDecoderOutputWndDivideDataProcess::InsertInto(three, 8);
    CDecoderOutputWndDivideDataProcess::InsertInto({tagDecoderOutputData::Divide16}, 9);
    CDecoderOutputWndDivideDataProcess::InsertInto({}, 10);

    std::vector<Divide> out{tagDecoderOutputData::Divide16};
    CDecoderOutputWndDivideDataProcess::SelectByOutputLSH(out, 8);
    EXPECT_EQ(out, three);
    CDecoderOutputWndDivideDataProcess::SelectByOutputLSH(out, 9);
    EXPECT_EQ(out, std::vector<Divide>{tagDecoderOutputData::Divide16});
    CDecoderOutputWndDivideDataProcess::SelectByOutputLSH(out, 10);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(DecoderTableCount("SELECT COUNT(*) FROM TInfo_DecoderOutputWndDivide", {}), 4);
}

TEST_F(DecoderTableTest, WindowDivisionListOfTwoOrMoreIsOneTransaction) {
    using Divide = enum tagDecoderOutputData::DivideType;
    const struct {
        std::vector<Divide> divides;
        int commits;
    } cases[] = {
        {{tagDecoderOutputData::Divide1, tagDecoderOutputData::Divide4, tagDecoderOutputData::Divide9}, 1},
        {{tagDecoderOutputData::Divide4, tagDecoderOutputData::Divide16}, 1},
        {{tagDecoderOutputData::Divide16}, 1},
        {{}, 0},
    };
    unsigned int output = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.divides.size());
        int commits = 0;
        {
            DecoderTableCommitCounter counter;
            CDecoderOutputWndDivideDataProcess::InsertInto(c.divides, output);
            commits = counter.Count();
        }
        EXPECT_EQ(commits, c.commits);
        std::vector<Divide> out;
        CDecoderOutputWndDivideDataProcess::SelectByOutputLSH(out, output);
        EXPECT_EQ(out, c.divides);
        ++output;
    }
}

TEST_F(DecoderTableTest, RegionsAreNamedByOutputAndNumber) {
    tagDecoderOutputRegionData one;
    one.DecoderOutputLSH = 8;
    one.RegionNo = 1;
    std::snprintf(one.RegionIndex, sizeof(one.RegionIndex), "%s", "idx'1");
    tagDecoderOutputRegionData two = one;
    two.RegionNo = 2;
    tagDecoderOutputRegionData elsewhere = one;
    elsewhere.DecoderOutputLSH = 9;
    for (tagDecoderOutputRegionData* rec : {&one, &two, &elsewhere}) {
        CDecoderOutputRegionDataProcess::InsertInto(*rec);
    }

    CDecoderOutputRegionDataProcess::UpdateByOutputAndRegNo("new'idx", tagDecoderOutputRegionData::ShowStream, 8, 2);
    std::vector<tagDecoderOutputRegionData> regions(4);
    CDecoderOutputRegionDataProcess::SelectByOutputLSH(regions, 8);
    ASSERT_EQ(regions.size(), 2u);
    for (const tagDecoderOutputRegionData& region : regions) {
        SCOPED_TRACE(region.RegionNo);
        EXPECT_EQ(region.DecoderOutputLSH, 8);
        EXPECT_STREQ(region.RegionIndex, region.RegionNo == 2 ? "new'idx" : "idx'1");
        EXPECT_EQ(region.Usage,
                  region.RegionNo == 2 ? tagDecoderOutputRegionData::ShowStream : tagDecoderOutputRegionData::Unused);
    }

    CDecoderOutputRegionDataProcess::DeleteByOutputAndRegNo(8, 1);
    CDecoderOutputRegionDataProcess::SelectByOutputLSH(regions, 8);
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0].RegionNo, 2);
    CDecoderOutputRegionDataProcess::SelectByOutputLSH(regions, 9);
    EXPECT_EQ(regions.size(), 1u);

    CDecoderOutputRegionDataProcess::DeleteAllOutputRegions();
    CDecoderOutputRegionDataProcess::SelectByOutputLSH(regions, 9);
    EXPECT_TRUE(regions.empty());
}

TEST_F(DecoderTableTest, CamerasOnTheWallPerRegion) {
    tagStreamOnWall a;
    a.DecoderOutputLSH = 8;
    a.RegionNo = 1;
    a.GroupLSH = 2;
    a.StreamLSH = 30;
    a.StreamEnable = true;
    tagStreamOnWall b = a;
    b.StreamLSH = 31;
    b.StreamEnable = false;
    tagStreamOnWall otherRegion = a;
    otherRegion.RegionNo = 2;
    for (tagStreamOnWall* rec : {&a, &b, &otherRegion}) {
        CStreamOnWallDataProcess::InsertInto(*rec);
    }
    EXPECT_LT(a.LSH, b.LSH);

    std::vector<tagStreamOnWall> out;
    CStreamOnWallDataProcess::SelectByOutputAndRegNo(out, 8, 1);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].LSH, a.LSH);
    EXPECT_EQ(out[0].GroupLSH, 2);
    EXPECT_EQ(out[0].StreamLSH, 30);
    EXPECT_TRUE(out[0].StreamEnable);
    EXPECT_FALSE(out[1].StreamEnable);

    CStreamOnWallDataProcess::Delete(a.LSH);
    CStreamOnWallDataProcess::SelectByOutputAndRegNo(out, 8, 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].LSH, b.LSH);
    CStreamOnWallDataProcess::DeleteByOutputAndRegNo(8, 1);
    CStreamOnWallDataProcess::SelectByOutputAndRegNo(out, 8, 1);
    EXPECT_TRUE(out.empty());
    CStreamOnWallDataProcess::SelectByOutputAndRegNo(out, 8, 2);
    EXPECT_EQ(out.size(), 1u);
    CStreamOnWallDataProcess::DeleteAll();
    CStreamOnWallDataProcess::SelectByOutputAndRegNo(out, 8, 2);
    EXPECT_TRUE(out.empty());
}

TEST_F(DecoderTableTest, TVWallSelectGivesTheLowestKey) {
    tagTVWallData wall;
    wall.LSH = 77;
    wall.CurOutputCfg = 5;
    EXPECT_FALSE(CTVWallDataProcess::Select(wall));
    EXPECT_EQ(wall.LSH, -1);
    EXPECT_EQ(wall.CurOutputCfg, 0);

    tagTVWallData first;
    first.CurOutputCfg = 3;
    tagTVWallData second;
    second.CurOutputCfg = 4;
    CTVWallDataProcess::InsertInto(first);
    CTVWallDataProcess::InsertInto(second);
    ASSERT_LT(first.LSH, second.LSH);

    ASSERT_TRUE(CTVWallDataProcess::Select(wall));
    EXPECT_EQ(wall.LSH, first.LSH);
    EXPECT_EQ(wall.CurOutputCfg, 3);

    first.CurOutputCfg = 9;
    CTVWallDataProcess::Update(first);
    ASSERT_TRUE(CTVWallDataProcess::Select(wall));
    EXPECT_EQ(wall.CurOutputCfg, 9);

    CTVWallDataProcess::DeleteByLSH(first.LSH);
    ASSERT_TRUE(CTVWallDataProcess::Select(wall));
    EXPECT_EQ(wall.LSH, second.LSH);
    EXPECT_EQ(wall.CurOutputCfg, 4);
}

// The inserting classes hand their record's key to the key read-back: when
// the insert did not happen, the read-back must not give the record the key of
// another row.
TEST_F(DecoderTableTest, FailedInsertKeepsTheRecordsKey) {
    tagTVWallData existing;
    CTVWallDataProcess::InsertInto(existing);
    ASSERT_GT(existing.LSH, 0);
    for (const char* table : {"TInfo_Decoder", "TInfo_DecoderOutput", "TInfo_StreamOnWall"}) {
        CBaseProcess::Execute(std::string("DROP TABLE ") + table);
    }
    // Still there, so a careless read-back would find `existing`'s key.
    CBaseProcess::Execute(
        "CREATE TRIGGER DecoderTableNoWall BEFORE INSERT ON TInfo_TVWall "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");

    DecoderTableReceiver receiver;
    tagDecoderData decoder;
    decoder.LSH = 4242;
    CDecoderDataProcess::InsertInto(decoder);
    EXPECT_EQ(decoder.LSH, 4242);
    tagDecoderOutputData output;
    output.LSH = 4243;
    CDecoderOutputDataProcess::InsertInto(output);
    EXPECT_EQ(output.LSH, 4243);
    tagStreamOnWall onWall;
    onWall.LSH = 4244;
    CStreamOnWallDataProcess::InsertInto(onWall);
    EXPECT_EQ(onWall.LSH, 4244);
    tagTVWallData wall;
    CTVWallDataProcess::InsertInto(wall);
    EXPECT_EQ(wall.LSH, -1);
    EXPECT_EQ(receiver.count, 4);
}

}  // namespace
