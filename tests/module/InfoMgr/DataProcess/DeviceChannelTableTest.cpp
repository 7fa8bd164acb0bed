/*
 * Checks how device and channel records are written to and read from their tables. Tests fill a
 * record and insert it, which puts the new row key into the record, then use that key to read,
 * update or delete the row. The calls take no connection; they work on the database that the
 * fixture provides. A channel is tied to its device only by the device key in its row, so the
 * tests also pin what happens to channels when their device goes, and what a record or list holds
 * after a search without a match.
 */
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DBFixture.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CChannelDataProcess.h"
#include "InfoMgr/DataProcess/CDBTransaction.h"
#include "InfoMgr/DataProcess/CDeviceDataProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"

namespace {

using Kelo7310::CBaseProcess;
using Kelo7310::CChannelDataProcess;
using Kelo7310::CDeviceDataProcess;
using Kelo7310::CSQLite3Recordset;
using Kelo7310::tagChannelData;
using Kelo7310::tagDeviceData;

// snprintf cuts a text that is too long and ends it with a zero byte, so the arrays stay valid C
// strings. Fields not set here keep the record's defaults, and the key is left for the insert to
// fill in.
tagDeviceData DeviceTableMake(const char* name, const char* address, unsigned short port, const char* password) {
    tagDeviceData rec;
    std::snprintf(rec.Name, sizeof(rec.Name), "%s", name);
    std::snprintf(rec.Address, sizeof(rec.Address), "%s", address);
    std::snprintf(rec.UserName, sizeof(rec.UserName), "%s", "admin");
    std::snprintf(rec.UserPwd, sizeof(rec.UserPwd), "%s", password);
    rec.Port = port;
    return rec;
}

// Looks at the raw memory, padding included, so it passes only for a record that was wiped as a
// block. A record holding its defaults would fail where a default is not zero, as with a channel's
// NVRLSH of -1.
bool DeviceTableIsAllZero(const void* data, std::size_t size) {
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        if (bytes[i] != 0) {
            return false;
        }
    }
    return true;
}

// Field by field: records have padding bytes that no copy has to keep.
void DeviceTableExpectEqual(const tagDeviceData& a, const tagDeviceData& b) {
    // EXPECT checks do not stop at the first mismatch, so one run names all the fields that
    // differ.
    EXPECT_EQ(a.LSH, b.LSH);
    EXPECT_STREQ(a.Name, b.Name);
    EXPECT_STREQ(a.Address, b.Address);
    EXPECT_STREQ(a.UserName, b.UserName);
    EXPECT_STREQ(a.UserPwd, b.UserPwd);
    EXPECT_EQ(a.Port, b.Port);
    EXPECT_STREQ(a.Identifier, b.Identifier);
    EXPECT_STREQ(a.IPServerAddr, b.IPServerAddr);
    EXPECT_STREQ(a.MulticastAddr, b.MulticastAddr);
    EXPECT_EQ(a.LoginType, b.LoginType);
    EXPECT_EQ(a.InputChanNum, b.InputChanNum);
    EXPECT_EQ(a.InputIpChanNum, b.InputIpChanNum);
    EXPECT_EQ(a.RealChanNum, b.RealChanNum);
    EXPECT_EQ(a.RealIpChanNum, b.RealIpChanNum);
    EXPECT_EQ(a.ZeroChanNum, b.ZeroChanNum);
    EXPECT_EQ(a.StarChanNo, b.StarChanNo);
    EXPECT_EQ(a.DVRType, b.DVRType);
    EXPECT_STREQ(a.IDForLoginIPServer, b.IDForLoginIPServer);
    EXPECT_EQ(a.ServerPort, b.ServerPort);
}

void ChannelTableExpectEqual(const tagChannelData& a, const tagChannelData& b) {
    EXPECT_EQ(a.LSH, b.LSH);
    EXPECT_STREQ(a.Name, b.Name);
    EXPECT_EQ(a.DeviceLSH, b.DeviceLSH);
    EXPECT_EQ(a.ChannelType, b.ChannelType);
    EXPECT_EQ(a.ChannelNo, b.ChannelNo);
    EXPECT_STREQ(a.PicturePath, b.PicturePath);
    EXPECT_EQ(a.NVRLSH, b.NVRLSH);
}

using DeviceTableTest = kelotest::DBFixture;

TEST_F(DeviceTableTest, RecordRoundTripsEveryColumn) {
    // Quotes inside the texts would end a literal if they were pasted into the SQL. Port 65535 is
    // the largest the field holds and would come back as -1 through a signed 16-bit value.
    tagDeviceData rec = DeviceTableMake("Lobby's \"NVR\" ''", "10.0.0.1", 65535, "pa'ss");
    std::snprintf(rec.Identifier, sizeof(rec.Identifier), "%s", "SN'123");
    std::snprintf(rec.IPServerAddr, sizeof(rec.IPServerAddr), "%s", "ns.example");
    std::snprintf(rec.MulticastAddr, sizeof(rec.MulticastAddr), "%s", "239.0.0.'1");
    rec.LoginType = 2;
    // These counts differ from one another, so two swapped columns would show in the comparison.
    rec.InputChanNum = 4;
    rec.InputIpChanNum = 5;
    rec.RealChanNum = 16;
    rec.RealIpChanNum = 8;
    rec.ZeroChanNum = 1;
    rec.StarChanNo = 33;
    rec.DVRType = 77;
    std::snprintf(rec.IDForLoginIPServer, sizeof(rec.IDForLoginIPServer), "%s", "reg-name");
    rec.ServerPort = 7071;
    CDeviceDataProcess::InsertInto(rec);
    // A key above zero shows that the insert wrote it back; the searches below depend on it.
    ASSERT_GT(rec.LSH, 0);

    tagDeviceData back;
    ASSERT_TRUE(CDeviceDataProcess::SelectByLSH(back, static_cast<unsigned int>(rec.LSH)));
    DeviceTableExpectEqual(back, rec);

    // Starts with two blank records, so a size of 1 shows that the list is replaced, not appended
    // to.
    std::vector<tagDeviceData> all(2);
    CDeviceDataProcess::SelectAll(all);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_STREQ(all[0].Name, "Lobby's \"NVR\" ''");
    EXPECT_STREQ(all[0].MulticastAddr, "239.0.0.'1");
    EXPECT_EQ(all[0].Port, 65535);
    EXPECT_EQ(all[0].ServerPort, 7071);
    EXPECT_STREQ(all[0].UserPwd, "pa'ss");
    EXPECT_TRUE(CDeviceDataProcess::IsNameExistWithoutLSH("Lobby's \"NVR\" ''", static_cast<unsigned int>(-1)));

    // Update finds the row by the key in the record, which stays the same while the port and the
    // name change.
    rec.Port = 8000;
    std::snprintf(rec.Name, sizeof(rec.Name), "%s", "renamed");
    CDeviceDataProcess::Update(rec);
    ASSERT_TRUE(CDeviceDataProcess::SelectByLSH(back, static_cast<unsigned int>(rec.LSH)));
    EXPECT_STREQ(back.Name, "renamed");
    EXPECT_EQ(back.Port, 8000);
}

TEST_F(DeviceTableTest, UniquenessChecksAndLookups) {
    tagDeviceData a = DeviceTableMake("a", "10.0.0.1", 8000, "");
    std::snprintf(a.Identifier, sizeof(a.Identifier), "%s", "SN-A");
    // Shares its address with the first device and differs in the port. Its identifier keeps the
    // default, so SN-A belongs to one row only.
    tagDeviceData b = DeviceTableMake("b", "10.0.0.1", 8001, "");
    CDeviceDataProcess::InsertInto(a);
    CDeviceDataProcess::InsertInto(b);
    // Converts to 4294967295, a key no row here has, so a check given this value leaves no device
    // out.
    const unsigned int none = static_cast<unsigned int>(-1);
    const unsigned int keyA = static_cast<unsigned int>(a.LSH);

    // The device under the given key is left out of the search: a device may keep its own name
    // when it is edited, while the name counts as taken for another one.
    EXPECT_FALSE(CDeviceDataProcess::IsNameExistWithoutLSH("a", keyA));
    EXPECT_TRUE(CDeviceDataProcess::IsNameExistWithoutLSH("a", none));
    EXPECT_TRUE(CDeviceDataProcess::IsNameExistWithoutLSH("b", keyA));
    EXPECT_FALSE(CDeviceDataProcess::IsNameExistWithoutLSH("c", none));
    EXPECT_FALSE(CDeviceDataProcess::IsAddressPortExistWithoutLSH("10.0.0.1", 8000, keyA));
    EXPECT_TRUE(CDeviceDataProcess::IsAddressPortExistWithoutLSH("10.0.0.1", 8001, keyA));
    EXPECT_FALSE(CDeviceDataProcess::IsIdentifierExistWithoutLSH("SN-A", keyA));
    EXPECT_TRUE(CDeviceDataProcess::IsIdentifierExistWithoutLSH("SN-A", static_cast<unsigned int>(b.LSH)));
    // A text is a value, never part of the statement.
    EXPECT_FALSE(CDeviceDataProcess::IsNameExistWithoutLSH("x' OR '1'='1", none));

    unsigned int found = 0;
    EXPECT_TRUE(CDeviceDataProcess::SelectLSHByAddressPort(found, "10.0.0.1", 8001));
    EXPECT_EQ(found, static_cast<unsigned int>(b.LSH));
    // found still holds the second device's key here; a miss has to overwrite it with the none
    // value, so that a caller cannot go on with an old key.
    EXPECT_FALSE(CDeviceDataProcess::SelectLSHByAddressPort(found, "10.0.0.1", 9999));
    EXPECT_EQ(found, none);

    // Begins as a filled copy, so the check fails if a miss leaves old fields in place.
    tagDeviceData missing = a;
    EXPECT_FALSE(CDeviceDataProcess::SelectByLSH(missing, 999));
    EXPECT_TRUE(DeviceTableIsAllZero(&missing, sizeof(missing)));

    CDeviceDataProcess::DeleteByLSH(keyA);
    std::vector<tagDeviceData> all;
    CDeviceDataProcess::SelectAll(all);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].LSH, b.LSH);
    CDeviceDataProcess::DeleteAll();
    // The list still holds one device from the read before, so an empty table must also empty the
    // list.
    CDeviceDataProcess::SelectAll(all);
    EXPECT_TRUE(all.empty());
}

TEST_F(DeviceTableTest, LongTextsAreCutToTheirFields) {
    // The record's arrays are too short for these texts, so the row is written by SQL with bound
    // values. Reading keeps the first 64 of 70 characters and the first 40 of 50.
    const std::string name70(70, 'n');
    const std::string multicast50(50, 'm');
    CBaseProcess::Execute("INSERT INTO TInfo_Device (Name, MulticastAddr, Port, ServerPort) VALUES (?, ?, 8000, 7071)",
                          {name70, multicast50});
    std::vector<tagDeviceData> all;
    CDeviceDataProcess::SelectAll(all);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(std::string(all[0].Name), name70.substr(0, 64));
    EXPECT_EQ(std::string(all[0].MulticastAddr), multicast50.substr(0, 40));
    // The numbers must come through unharmed next to the cut texts, which a copy running past its
    // array could spoil.
    EXPECT_EQ(all[0].Port, 8000);
    EXPECT_EQ(all[0].ServerPort, 7071);
}

using ChannelTableTest = kelotest::DBFixture;

TEST_F(ChannelTableTest, CountsByTypeAndDeletesByDevice) {
    tagDeviceData device = DeviceTableMake("d", "10.0.0.1", 8000, "");
    CDeviceDataProcess::InsertInto(device);
    const unsigned int deviceKey = static_cast<unsigned int>(device.LSH);
    {
        // Outside a transaction SQLite would commit each of the 25 inserts on its own. The block
        // ends the transaction object before the counts are read.
        Kelo7310::CDBTransaction transaction;
        // The index is the channel type: 0 is counted as analog, 1 as IP and 2 as zero channels.
        const int perType[3] = {16, 8, 1};
        for (int type = 0; type < 3; ++type) {
            for (int i = 0; i < perType[type]; ++i) {
                tagChannelData channel;
                channel.DeviceLSH = device.LSH;
                channel.ChannelType = type;
                // Numbering starts again at 1 for each type, so number 1 occurs three times under
                // one device and the row is still accepted.
                channel.ChannelNo = i + 1;
                CChannelDataProcess::InsertInto(channel);
            }
        }
        ASSERT_TRUE(transaction.Commit());
    }
    // The 9 matches none of the expected counts, so an output that is not written shows up.
    unsigned int analog = 9;
    unsigned int ip = 9;
    unsigned int zero = 9;
    CChannelDataProcess::SelectChannelCount(analog, ip, zero, deviceKey);
    EXPECT_EQ(analog, 16u);
    EXPECT_EQ(ip, 8u);
    EXPECT_EQ(zero, 1u);
    // No channel belongs to this key; the counts 16, 8 and 1 from the call before must be set back
    // to zero, not left standing.
    CChannelDataProcess::SelectChannelCount(analog, ip, zero, 4242);
    EXPECT_EQ(analog + ip + zero, 0u);

    // Deleting the device leaves its channels to the caller.
    CDeviceDataProcess::DeleteByLSH(deviceKey);
    // The 16, 8 and 1 channels are still found by the key of the deleted device, 25 in all, until
    // they are deleted by that same key.
    std::vector<tagChannelData> channels;
    CChannelDataProcess::SelectByDeviceLSH(channels, deviceKey);
    EXPECT_EQ(channels.size(), 25u);
    CChannelDataProcess::DeleteByDeviceLSH(deviceKey);
    CChannelDataProcess::SelectByDeviceLSH(channels, deviceKey);
    EXPECT_TRUE(channels.empty());
}

TEST_F(ChannelTableTest, RowRoundTripAndReferencesToNone) {
    tagChannelData channel;
    std::snprintf(channel.Name, sizeof(channel.Name), "%s", "Gate's camera");
    // No device is inserted in this test; the channel row is accepted all the same, so the link is
    // not enforced on insert.
    channel.DeviceLSH = 3;
    channel.ChannelType = 1;
    channel.ChannelNo = 33;
    std::snprintf(channel.PicturePath, sizeof(channel.PicturePath), "%s", "/pics/it's.jpg");
    CChannelDataProcess::InsertInto(channel);

    tagChannelData back;
    ASSERT_TRUE(CChannelDataProcess::SelectByLSH(back, static_cast<unsigned int>(channel.LSH)));
    ChannelTableExpectEqual(back, channel);
    // Never set above, so this is the record's default for no reference, and it must survive the
    // table as -1 and not turn into 0.
    EXPECT_EQ(back.NVRLSH, -1);

    channel.NVRLSH = 5;
    // A zero first byte makes the text empty; the update has to replace the old path with it, not
    // skip it.
    channel.PicturePath[0] = '\0';
    CChannelDataProcess::Update(channel);
    ASSERT_TRUE(CChannelDataProcess::SelectByLSH(back, static_cast<unsigned int>(channel.LSH)));
    EXPECT_EQ(back.NVRLSH, 5);
    EXPECT_STREQ(back.PicturePath, "");

    CChannelDataProcess::DeleteByLSH(static_cast<unsigned int>(channel.LSH));
    EXPECT_FALSE(CChannelDataProcess::SelectByLSH(back, static_cast<unsigned int>(channel.LSH)));
    // back held the full row from the read before, so the failed search must have wiped it, NVRLSH
    // included, which is now 0 and not -1.
    EXPECT_TRUE(DeviceTableIsAllZero(&back, sizeof(back)));
}

}  // namespace
