// The rights of the device user dialog without widgets: the catalogue, the
// permission rows each document form gives a level, the channel rows of
// the IP channel block and how rights move in and out of an account's
// record, over byte fixtures.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "UserAbility.h"
#include "system/RemoteUserRights.h"

namespace ykremuser {
namespace {

using YKConfig::RemoteUserRights;
using YKConfig::UserAbility;
using Row = RemoteUserRights::SRow;

// Closes a channel list that holds fewer than its 512 entries; what follows it is not read as
// channels. A list with all 512 entries in use carries no such mark.
const DWORD kEnd = NET_DVR_CHANNEL_LIST_END;

// Three typed elements of each kind, as the demo devices send them, with
// the viewer's and the operator's defaults.
const char kTypedDocument[] = R"(<UserAbility version="2.0">
  <LocalPermission><permissionType type="admin" opt="PTZControl,record,playback,parameterConfig,upgrade,restartOrShutdown"/></LocalPermission>
  <LocalPermission><permissionType type="viewer" opt="playback,logOrStateCheck"/></LocalPermission>
  <LocalPermission><permissionType type="operator" opt="PTZControl,record,playback,parametersView,backup"/></LocalPermission>
  <RemotePermission><permissionType type="admin" opt="PTZControl,preview,voiceTalk,channelManagement"/></RemotePermission>
  <RemotePermission><permissionType type="viewer" opt="playback,preview"/></RemotePermission>
  <RemotePermission><permissionType type="operator" opt="PTZControl,record,playback,logOrStateCheck,voiceTalk,preview,alarmOutOrUpload,bogus"/></RemotePermission>
  <ViewerDefaultPermission>
    <LocalPermission><permissionType opt="playback"/></LocalPermission>
    <RemotePermission><permissionType opt="preview"/></RemotePermission>
  </ViewerDefaultPermission>
  <OperatorDefaultPermission>
    <LocalPermission><permissionType opt="PTZControl,record"/></LocalPermission>
    <RemotePermission><permissionType opt="PTZControl,record,preview,voiceTalk"/></RemotePermission>
  </OperatorDefaultPermission>
</UserAbility>)";

// One untyped element of each kind: the older form.
const char kOlderDocument[] = R"(<UserAbility version="2.0">
  <LocalPermission><permissionType opt="PTZControl,playback,backup"/></LocalPermission>
  <RemotePermission><permissionType opt="preview,playback,voiceTalk"/></RemotePermission>
  <ViewerDefaultPermission>
    <LocalPermission><permissionType opt="playback"/></LocalPermission>
    <RemotePermission><permissionType opt="preview"/></RemotePermission>
  </ViewerDefaultPermission>
  <OperatorDefaultPermission>
    <LocalPermission><permissionType opt="PTZControl,backup"/></LocalPermission>
    <RemotePermission><permissionType opt="preview,voiceTalk"/></RemotePermission>
  </OperatorDefaultPermission>
</UserAbility>)";

// No permission elements: the default rows, checked from the defaults by
// their tokens as they stand.
const char kDefaultsOnlyDocument[] = R"(<UserAbility version="2.0">
  <OperatorDefaultPermission>
    <LocalPermission><permissionType opt="playback,parametersView"/></LocalPermission>
    <RemotePermission><permissionType opt="preview,channelManagement"/></RemotePermission>
  </OperatorDefaultPermission>
</UserAbility>)";

// The operator's elements are typed but name no level: both lead to the
// default rows.
const char kUntypedOperatorDocument[] = R"(<UserAbility version="2.0">
  <LocalPermission><permissionType type="admin" opt="playback"/></LocalPermission>
  <LocalPermission><permissionType type="viewer" opt="playback"/></LocalPermission>
  <LocalPermission><permissionType type="" opt="playback"/></LocalPermission>
  <RemotePermission><permissionType type="admin" opt="preview"/></RemotePermission>
  <RemotePermission><permissionType type="viewer" opt="preview"/></RemotePermission>
  <RemotePermission><permissionType type="" opt="preview"/></RemotePermission>
</UserAbility>)";

// Puts together what the rows depend on besides the document. In the cases below mode 0 is a new
// account and 1 to 3 are stored ones, 2 being the administrator; level 0 is the viewer, 1 the
// operator, 2 the administrator and 255 no level. The defaults describe an account whose level was
// not chosen anew on a device with IP channels.
RemoteUserRights::SContext Context(int mode, int level, bool levelChanged = false, bool ipChannels = true) {
    RemoteUserRights::SContext context;
    context.mode = mode;
    context.level = level;
    context.levelChanged = levelChanged;
    context.ipChannels = ipChannels;
    return context;
}

// The record carries eight lists of 512 DWORDs, 16 KB in all, so it lives on the heap. It starts
// from zero bytes because several tests compare whole stretches of it with memcmp.
std::unique_ptr<NET_DVR_USER_INFO_V40> ZeroUser() {
    auto user = std::make_unique<NET_DVR_USER_INFO_V40>();
    std::memset(user.get(), 0, sizeof(*user));
    return user;
}

// Copies the first entries into a vector, so that an expectation compares them in one go and
// prints both sides when it fails. The count must not exceed the 512 entries of a list.
std::vector<DWORD> Head(const DWORD* list, size_t count) { return std::vector<DWORD>(list, list + count); }

TEST(YKConfigRemoteUserRightsTest, TheCatalogueNamesEveryTypeAndItsRecordPlaces) {
    // One row of the catalogue. Types 0 to 9 are local rights and 10 to 23 remote ones, and a
    // token may occur once in each kind.
    struct Case {
        int type;
        const char* text;
        const char* token;
        // Place of the right's byte within its own kind's array: the type itself for local rights,
        // the type less 10 for remote ones. Remote Preview, type 17, thus sits in
        // byRemoteRight[7].
        int sdk;
        int channelList;  // k, -1 for none
    };
    const Case cases[] = {
        {0, "Local PTZ Control", "PTZControl", 0, 5},
        {1, "Local Manual Recording", "record", 1, 1},
        {2, "Local Playback", "playback", 2, 3},
        {3, "Local Parameter Settings", "parameterConfig", 3, -1},
        {4, "Local Log Query", "logOrStateCheck", 4, -1},
        {5, "Local Advanced Management", "upgrade", 5, -1},
        {6, "Local Parameters View", "parametersView", 6, -1},
        {7, "Local Channel Management", "channelManagement", 7, -1},
        {8, "Local Backup", "backup", 8, 7},
        {9, "Local Shutdown/Reboot", "restartOrShutdown", 9, -1},
        {10, "Remote PTZ Control", "PTZControl", 0, 6},
        {11, "Remote Manual Recording", "record", 1, 2},
        {12, "Remote Playback", "playback", 2, 4},
        {13, "Remote Parameter Settings", "parameterConfig", 3, -1},
        {14, "Remote Log Query", "logOrStateCheck", 4, -1},
        {15, "Remote Advanced Management", "upgrade", 5, -1},
        {16, "Remote Voice Talking", "voiceTalk", 6, -1},
        {17, "Remote Preview", "preview", 7, 0},
        {18, "Remote Alarm Upload", "alarmOutOrUpload", 8, -1},
        {19, "Remote Control Local Output", "contorlLocalOut", 9, -1},
        {20, "Remote Control Serial Port", "transParentChannel", 10, -1},
        {21, "Remote Reservation", "", 11, -1},
        {22, "Remote Channel Management", "channelManagement", 12, -1},
        {23, "Remote Shutdown/Reboot", "restartOrShutdown", 13, -1},
    };
    auto user = ZeroUser();
    // The eight channel lists lie one after another from here, so a list can be told by its
    // distance from this pointer. Remote Playback is expected 4 * 512 = 2048 entries on, which
    // gives k = 4.
    const DWORD* lists = user->dwNetPreviewRight;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(c.text, RemoteUserRights::PermissionTypeToString(c.type).toStdString());
        // Type 15 is the one whose tooltip says more than its text; the others repeat the text.
        const std::string tip = c.type == 15 ? "Remote Upgrade/HDD/Shutdown/Reboot" : c.text;
        EXPECT_EQ(tip, RemoteUserRights::PermissionTypeToTooltipString(c.type).toStdString());
        EXPECT_EQ(c.token, RemoteUserRights::PermissionAbilityTypeToString(c.type));
        EXPECT_EQ(c.sdk, RemoteUserRights::GetPermissionSdkValue(c.type));
        const DWORD* list = RemoteUserRights::ChannelList(*user, c.type);
        // A type counts as channel bound exactly when it has a list, so the two functions have to
        // agree for each type.
        EXPECT_EQ(c.channelList >= 0, RemoteUserRights::IsChannelBound(c.type));
        // A type without a list yields a null pointer, which has to be caught before the
        // subtraction.
        EXPECT_EQ(c.channelList, list == nullptr ? -1 : static_cast<int>((list - lists) / 512));
    }
    // The nearest numbers on either side of the range 0 to 23. They get empty texts, -1 or a null
    // list, so a caller can pass on an unmatched type, itself -1, without checking it first.
    for (int outside : {-1, 24}) {
        EXPECT_TRUE(RemoteUserRights::PermissionTypeToString(outside).isEmpty());
        EXPECT_TRUE(RemoteUserRights::PermissionTypeToTooltipString(outside).isEmpty());
        EXPECT_TRUE(RemoteUserRights::PermissionAbilityTypeToString(outside).empty());
        EXPECT_EQ(-1, RemoteUserRights::GetPermissionSdkValue(outside));
        EXPECT_EQ(nullptr, RemoteUserRights::ChannelList(*user, outside));
    }
}

// A display text starts with Local or Remote and so names its type whatever kind is passed. A
// token is shared by both kinds and needs the kind to settle it: "playback" is type 2 as a local
// token and type 12 as a remote one.
TEST(YKConfigRemoteUserRightsTest, TextsNameTheirTypeInEitherKindAndTokensOnlyInTheirOwn) {
    struct Case {
        const char* text;
        // 0 looks a token up among the local types, 1 among the remote ones.
        int kind;
        int type;
    };
    // Three sorts of token give -1: one the kind does not have, such as "backup" among the remote
    // types, the tokens parametersView and channelManagement even in a kind that has them, and the
    // empty string. The last matters because type 21 has an empty token and must not be found by
    // it.
    const Case cases[] = {
        {"Local Playback", 1, 2},
        {"Remote Preview", 0, 17},
        {"Local Parameters View", 0, 6},
        {"Remote Reservation", 1, 21},
        {"Remote Channel Management", 0, 22},
        {"playback", 0, 2},
        {"playback", 1, 12},
        {"PTZControl", 1, 10},
        {"preview", 1, 17},
        {"preview", 0, -1},
        {"backup", 1, -1},
        {"restartOrShutdown", 1, 23},
        {"parametersView", 0, -1},
        {"channelManagement", 0, -1},
        {"channelManagement", 1, -1},
        {"bogus", 0, -1},
        {"", 1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.type, RemoteUserRights::StringToPermissionType(QString::fromLatin1(c.text), c.kind))
            << c.text << " kind " << c.kind;
    }
}

// Rows are compared as whole vectors, so their order counts as well as their types and check
// marks. They follow the order of the opt list in the document, local rows first.
TEST(YKConfigRemoteUserRightsTest, EachFormListsTheLevelsRowsWithTheirDefaults) {
    // The operator's local opt list gives 0, 1, 2 and 8, while its parametersView gives nothing.
    // Row 7 is not in that list; it is added at the end because the context says the device has IP
    // channels.
    const std::vector<Row> operatorLocal = {{0, false}, {1, false}, {2, false}, {8, false}, {7, false}};
    std::vector<Row> operatorNew = operatorLocal;
    // The operator's remote defaults are PTZControl, record, preview and voiceTalk, so 10, 11, 17
    // and 16 start checked. The unknown token "bogus" leaves no row, and 22 is added for the IP
    // channels as 7 was above.
    for (Row row : std::vector<Row>{
             {10, true}, {11, true}, {12, false}, {14, false}, {16, true}, {17, true}, {18, false}, {22, false}}) {
        operatorNew.push_back(row);
    }
    // A stored account gets the same rows as a new one, but none is checked from the defaults: its
    // rights are those already in its record.
    std::vector<Row> unchecked = operatorNew;
    for (Row& row : unchecked) {
        row.checked = false;
    }
    // Without IP channels the two channel management rows, 7 and 22, are gone and the rest stays
    // as it was.
    const std::vector<Row> operatorNoIp = {{0, false},  {1, false},  {2, false}, {8, false}, {10, true}, {11, true},
                                           {12, false}, {14, false}, {16, true}, {17, true}, {18, false}};
    // The administrator's remote opt list itself names channelManagement, yet 22 appears once and
    // last: the row comes from the IP channels, not from the token.
    const std::vector<Row> admin = {{0, false}, {1, false},  {2, false},  {3, false},  {5, false}, {9, false},
                                    {7, false}, {10, false}, {17, false}, {16, false}, {22, false}};
    // In the older form the defaults reach the local rows too: the viewer's local default is
    // playback, so row 2 starts checked here, next to row 17 for the remote preview.
    const std::vector<Row> olderViewer = {{0, false}, {2, true},   {8, false},  {7, false},
                                          {17, true}, {12, false}, {16, false}, {22, false}};
    // The rows of the older document with nothing checked, as shown both to an account without a
    // level and to a stored viewer.
    const std::vector<Row> olderAdmin = {{0, false},  {2, false},  {8, false},  {7, false},
                                         {17, false}, {12, false}, {16, false}, {22, false}};
    struct Case {
        const char* what;
        const char* document;
        RemoteUserRights::SContext context;
        std::vector<Row> rows;
    };
    // Level 255 shows how the forms differ. No typed element names it, so the typed document gives
    // no rows at all, while the single untyped element of the older form serves any of the levels
    // tried here. The third case marks the level of a stored account as chosen anew, which brings
    // the new level's defaults back in.
    const Case cases[] = {
        // Local rows never start checked; remote ones exactly for the
        // operator's defaults; a document's channel management and
        // parameter view tokens make no row.
        {"typed, new operator", kTypedDocument, Context(0, 1), operatorNew},
        {"typed, stored operator", kTypedDocument, Context(1, 1), unchecked},
        {"typed, operator chosen anew", kTypedDocument, Context(1, 1, true), operatorNew},
        {"typed, no IP channels", kTypedDocument, Context(0, 1, false, false), operatorNoIp},
        {"typed, administrator", kTypedDocument, Context(2, 2), admin},
        {"typed, no level", kTypedDocument, Context(0, 255), {}},
        {"older, new viewer", kOlderDocument, Context(0, 0), olderViewer},
        {"older, no level", kOlderDocument, Context(0, 255), olderAdmin},
        {"older, stored viewer", kOlderDocument, Context(3, 0), olderAdmin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.rows, RemoteUserRights::PermissionRows(UserAbility(c.document), c.context));
    }
}

// The default rows stand in when the document has no usable permission element for the level. The
// same list is expected in each case, whatever the level, mode or IP channels.
TEST(YKConfigRemoteUserRightsTest, TheDefaultRowsListTwentyThreeTypesOnceEach) {
    std::vector<int> types;
    for (int type = 0; type < 24; ++type) {
        // Type 21 is the reserved one and never becomes a row, which leaves 23 of the 24 types in
        // ascending order.
        if (type != 21) {
            types.push_back(type);
        }
    }
    struct Case {
        const char* what;
        const char* document;
        RemoteUserRights::SContext context;
        // The types that start checked, in row order.
        std::vector<int> checked;
    };
    // The defaults name playback and parametersView locally, preview and channelManagement
    // remotely, which checks 2, 6, 17 and 22. Tokens that make no row in the typed form therefore
    // do count here. A stored operator gets no checks even with the level chosen anew, and the
    // last case keeps 7 and 22 although the device has no IP channels.
    const Case cases[] = {
        // Here the defaults' tokens are compared as they stand.
        {"new operator", kDefaultsOnlyDocument, Context(0, 1), {2, 6, 17, 22}},
        {"new viewer without viewer defaults", kDefaultsOnlyDocument, Context(0, 0), {}},
        {"stored operator", kDefaultsOnlyDocument, Context(1, 1, true), {}},
        {"new level-less account", kDefaultsOnlyDocument, Context(0, 255), {}},
        // The operator's typed elements both fall back to the default
        // rows: listed once, where they first came.
        {"both elements untyped", kUntypedOperatorDocument, Context(1, 1), {}},
        {"no elements at all", "<UserAbility/>", Context(0, 1, false, false), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Row> rows = RemoteUserRights::PermissionRows(UserAbility(c.document), c.context);
        std::vector<int> listed;
        std::vector<int> checked;
        for (const Row& row : rows) {
            listed.push_back(row.type);
            if (row.checked) {
                checked.push_back(row.type);
            }
        }
        // Listing the rows once for the local and once more for the remote element would give 46
        // entries, so this also catches a repeated fallback.
        EXPECT_EQ(types, listed);
        EXPECT_EQ(c.checked, checked);
    }
}

// A first IP channel near either end of int leaves out the slots whose
// channel no int holds: a new account is granted every listed channel.
TEST(YKConfigRemoteUserRightsTest, ChannelRowsAreTheAnalogChannelsThenTheAssignedIpSlots) {
    using Seen = std::vector<std::pair<std::string, int>>;
    // Analog channels are numbered from 1 and stay the same in each case, whatever the IP block
    // says.
    const Seen analog = {{"Camera 01", 1}, {"Camera 02", 2}, {"Camera 03", 3}, {"Camera 04", 4}};
    const auto with = [&analog](Seen ip) {
        Seen all = analog;
        all.insert(all.end(), ip.begin(), ip.end());
        return all;
    };
    // A slot's channel is the start number plus the slot index, and its name counts slots from 1.
    // Slots 0 and 2 are assigned, so a start of 33 gives 33 and 35. From INT32_MAX slot 0 still
    // fits, while slot 2 would overflow and is left out; from INT32_MIN both fit.
    const struct {
        LONG start;
        Seen expected;
    } cases[] = {
        {33, with({{"IP Camera 01", 33}, {"IP Camera 03", 35}})},
        {INT32_MAX, with({{"IP Camera 01", INT32_MAX}})},
        {INT32_MIN, with({{"IP Camera 01", INT32_MIN}, {"IP Camera 03", INT32_MIN + 2}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        auto block = std::make_unique<NET_DVR_IPPARACFG_V40>();
        std::memset(block.get(), 0, sizeof(*block));
        block->dwDigitalChanNum = 4;
        block->lStartDigitalChan = c.start;
        auto* raw = reinterpret_cast<BYTE*>(block.get());
        // Entries are reached by byte offset: the first starts at byte 19028 of the block and each
        // takes 496 bytes. The offsets must match the SDK's struct layout, or the fixture fills
        // other fields.
        auto entry = [raw](int slot) { return raw + 19028 + 496 * slot; };
        entry(0)[5] = 1;  // device 1
        // The device number is split into a low byte at 5 and a high byte at 7, so this slot reads
        // 0 + 256 * 1. Its low byte is zero, and looking at that byte alone would take the slot
        // for unassigned.
        entry(2)[7] = 1;  // device 256
        entry(3)[5] = 2;  // a device, but through a stream server
        entry(3)[0] = 1;
        entry(63)[0] = 0;  // no device
        Seen seen;
        for (const RemoteUserRights::SChannelRow& row : RemoteUserRights::ChannelRows(4, block.get())) {
            seen.emplace_back(row.text.toStdString(), row.channel);
        }
        EXPECT_EQ(c.expected, seen);
        EXPECT_TRUE(RemoteUserRights::HasIpChannels(block.get()));
    }
    // A missing block means a device without IP channels: the analog rows are still listed, here
    // two of them.
    EXPECT_FALSE(RemoteUserRights::HasIpChannels(nullptr));
    EXPECT_EQ(2u, RemoteUserRights::ChannelRows(2, nullptr).size());
}

TEST(YKConfigRemoteUserRightsTest, SavingAPermissionsChannelsWritesThemInOrderAndEndsTheList) {
    auto user = ZeroUser();
    // Fills the list with a value that is neither a channel nor zero, so an entry the save leaves
    // alone would show up.
    std::memset(user->dwNetPreviewRight, 0xAB, sizeof(user->dwNetPreviewRight));
    const DWORD* preview = user->dwNetPreviewRight;
    using Mark = RemoteUserRights::SChannelMark;
    // The marks come unsorted and partly unchecked. The checked ones, 33, 1 and 2, are stored
    // ascending, then the end mark, then zeros down to the last entry.
    RemoteUserRights::SaveChannelRight(*user, 17,
                                       {{33, true}, {1, true}, {2, true}, {3, false}, {35, false}, {4, false}});
    EXPECT_EQ(Head(preview, 6), (std::vector<DWORD>{1, 2, 33, kEnd, 0, 0}));
    EXPECT_EQ(0u, preview[511]);

    // Each save replaces the whole list. Channel 2 is not mentioned this time and is dropped all
    // the same, and with nothing checked the end mark moves to the front.
    RemoteUserRights::SaveChannelRight(*user, 17, {{1, false}, {33, false}});
    EXPECT_EQ(Head(preview, 2), (std::vector<DWORD>{kEnd, 0}));

    // Channel 512 is a channel like any other; numbers no list can hold
    // are never written.
    RemoteUserRights::SaveChannelRight(*user, 12, {{512, true}, {0, true}, {513, true}, {-4, true}});
    EXPECT_EQ(Head(user->dwNetPlaybackRight, 2), (std::vector<DWORD>{512, kEnd}));

    std::vector<Mark> every;
    // Counts down so that the full list also has to be sorted: entry 0 must end up as 1 and entry
    // 511 as 512.
    for (int channel = 512; channel >= 1; --channel) {
        every.push_back({channel, true});
    }
    RemoteUserRights::SaveChannelRight(*user, 0, every);
    EXPECT_EQ(1u, user->dwLocalPTZRight[0]);
    EXPECT_EQ(512u, user->dwLocalPTZRight[511]) << "a full list has no end mark";

    // A type without a list changes nothing.
    const auto before = std::make_unique<NET_DVR_USER_INFO_V40>(*user);
    RemoteUserRights::SaveChannelRight(*user, 16, {{1, true}});
    EXPECT_EQ(0, std::memcmp(before.get(), user.get(), sizeof(*user)));
}

TEST(YKConfigRemoteUserRightsTest, StoredChannelsAreReadUpToTheEndMarkWithinTheList) {
    auto user = ZeroUser();
    // 600 and 0 are out of range and skipped without ending the read, since 512 after them still
    // counts. The 7 behind the end mark does not.
    const DWORD stored[] = {3, 600, 0, 512, kEnd, 7};
    std::memcpy(user->dwNetRecordRight, stored, sizeof(stored));
    const auto flags = RemoteUserRights::ChannelFlags(*user, 11);
    EXPECT_EQ(2u, flags.count());
    // Bit n stands for channel n + 1: channel 3 is bit 2 and channel 512 is bit 511.
    EXPECT_TRUE(flags.test(2));
    EXPECT_TRUE(flags.test(511));
    EXPECT_EQ(0u, RemoteUserRights::ChannelFlags(*user, 16).count());

    // A list with no end mark is read to its last entry and no further.
    for (int i = 0; i < 512; ++i) {
        // The same channel in all 512 entries sets one bit, so repeats do no harm to the count.
        user->dwLocalBackupRight[i] = 5;
    }
    EXPECT_EQ(1u, RemoteUserRights::ChannelFlags(*user, 8).count());
}

TEST(YKConfigRemoteUserRightsTest, ANewAccountGetsEveryListedChannelForEachCheckedChannelRight) {
    auto user = ZeroUser();
    // Types 17 and 0 are checked and have a list, so each takes the three channels. Type 12 is
    // unchecked and gets an empty list; type 16 is checked but has no list to fill.
    RemoteUserRights::InitChanPermission(*user, {{17, true}, {12, false}, {16, true}, {0, true}}, {1, 2, 33});
    EXPECT_EQ(Head(user->dwNetPreviewRight, 4), (std::vector<DWORD>{1, 2, 33, kEnd}));
    EXPECT_EQ(Head(user->dwLocalPTZRight, 4), (std::vector<DWORD>{1, 2, 33, kEnd}));
    // The six lists not granted are filled with the end mark down to their last entry. This
    // differs from SaveChannelRight, which puts zeros behind a single mark.
    for (const DWORD* list : {user->dwNetPlaybackRight, user->dwLocalRecordRight, user->dwNetRecordRight,
                              user->dwLocalPlaybackRight, user->dwNetPTZRight, user->dwLocalBackupRight}) {
        EXPECT_EQ(Head(list, 2), (std::vector<DWORD>{kEnd, kEnd}));
        EXPECT_EQ(kEnd, list[511]);
    }
    EXPECT_EQ(kEnd, user->dwNetPreviewRight[511]);
}

TEST(YKConfigRemoteUserRightsTest, TheAggregateCheckStateEmptiesOrFillsEveryChannelList) {
    auto user = ZeroUser();
    user->dwNetPreviewRight[0] = 33;
    user->dwNetPreviewRight[1] = kEnd;
    const auto before = std::make_unique<NET_DVR_USER_INFO_V40>(*user);
    // The states are those of a tristate check box: 0 unchecked, 1 partly checked, 2 checked. The
    // partial state only reflects single choices made elsewhere, so it must not overwrite the
    // lists.
    RemoteUserRights::HeaderStateChanged(*user, 1);
    EXPECT_EQ(0, std::memcmp(before.get(), user.get(), sizeof(*user))) << "some checked: nothing changes";

    RemoteUserRights::HeaderStateChanged(*user, 2);
    // These are the eight types that own a list. Each is filled with 1 to 512, which leaves no
    // room for an end mark.
    for (int type : {0, 1, 2, 8, 10, 11, 12, 17}) {
        const DWORD* list = RemoteUserRights::ChannelList(*user, type);
        EXPECT_EQ(Head(list, 3), (std::vector<DWORD>{1, 2, 3})) << type;
        EXPECT_EQ(512u, list[511]) << type;
    }
    RemoteUserRights::HeaderStateChanged(*user, 0);
    for (int type : {0, 1, 2, 8, 10, 11, 12, 17}) {
        const DWORD* list = RemoteUserRights::ChannelList(*user, type);
        EXPECT_EQ(kEnd, list[0]) << type;
        EXPECT_EQ(kEnd, list[511]) << type;
    }
    // 112 bytes are the name (32), the password (16) and the two arrays of right bytes (32 each),
    // which is all that lies before the first channel list.
    EXPECT_EQ(0, std::memcmp(before->sUserName, user->sUserName, 112)) << "no other field is touched";
    EXPECT_EQ(0, std::memcmp(&before->struUserIP, &user->struUserIP, sizeof(user->struUserIP) + 7));
}

TEST(YKConfigRemoteUserRightsTest, RightBytesAreReadPerTypeAndWrittenWholeFromTheRows) {
    auto user = ZeroUser();
    user->byLocalRight[3] = 1;
    user->byLocalRight[20] = 1;   // beyond every local type
    user->byRemoteRight[7] = 1;   // remote preview
    user->byRemoteRight[11] = 1;  // the reserved type
    user->byRemoteRight[13] = 2;  // not 1: not granted
    struct Case {
        int type;
        bool granted;
    };
    // Types 21 and 23 have a nonzero byte in the record and are still not granted: 21 because it
    // is reserved, 23 because its byte is 2 and only 1 counts. Type 17 shows the step from type to
    // byte, 17 - 10 = 7. Numbers outside the catalogue read as not granted.
    for (const Case c : {Case{3, true}, Case{4, false}, Case{17, true}, Case{21, false}, Case{23, false},
                         Case{-1, false}, Case{24, false}}) {
        EXPECT_EQ(c.granted, RemoteUserRights::StoredGranted(*user, c.type)) << c.type;
    }

    user->dwNetPreviewRight[0] = 34;
    // Both arrays are written afresh, so the stray byLocalRight[20] and the remote preview byte
    // set above must be gone afterwards. What remains is local byte 2 from type 2 and remote byte
    // 23 - 10 = 13 from type 23.
    RemoteUserRights::CollectRights(*user, {{2, true}, {3, false}, {21, true}, {17, false}, {23, true}});
    BYTE local[32] = {};
    local[2] = 1;
    BYTE remote[32] = {};
    remote[13] = 1;
    EXPECT_EQ(0, std::memcmp(local, user->byLocalRight, sizeof(local)));
    EXPECT_EQ(0, std::memcmp(remote, user->byRemoteRight, sizeof(remote))) << "the reserved byte is written as 0";
    EXPECT_EQ(34u, user->dwNetPreviewRight[0]) << "a withdrawn right may keep its channels";
}

}  // namespace
}  // namespace ykremuser
