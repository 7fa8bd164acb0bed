/*
 * Compares the error texts that the shared CErrorInfoMgr builds from a kind and a code with their
 * exact wording. GetErrorInfo prints the code first and appends the text from the table that the
 * kind selects; when there is no entry, the sentence ends after the number. The remaining tests
 * read single tables directly, without that prefix. Wording is pinned to the letter, double blanks
 * included.
 */
#include "BusinessRelated/CErrorInfoMgr.h"
#include "Public/CSingleton.h"

#include <gtest/gtest.h>

namespace {

CErrorInfoMgr* ErrorTexts() { return Kelo7310::CSingleton<CErrorInfoMgr>::Instance(); }

TEST(ErrorInfoMgrTest, KindChoosesTheTableAndTheCodeIsPrintedUnsigned) {
    // Kind and code are judged together: 0x60102 has a text under 0x20000 and none under 0x30000,
    // and code 1 reads differently under 2, 0x30000, 0x40000 and 0x60000. Under kinds 1 to 3 the
    // texts bring their own parentheses; the other kinds listed have none.
    const struct {
        unsigned int kind;
        // Unsigned, so a negative code wraps: -20 is passed as 4294967296 - 20 = 4294967276 and
        // printed that way, yet kind 8 still finds its text. Plain 20 under the same kind finds
        // none.
        unsigned int code;
        const char* text;
    } cases[] = {
        {1, 0, "Error code is 0."},  // not in the table: no parentheses either
        {1, 7, "Error code is 7.(Failed to connect to the device.)"},
        {1, 51, "Error code is 51."},
        {1, 401, "Error code is 401.(Not enough permissions.)"},
        {4, 65537, "Error code is 65537.Database logic exceptions!"},
        {0x10004, 65540, "Error code is 65540.Query the database field!"},
        {0x10000, 65538, "Error code is 65538.Import the databse field!"},
        {0x20000, 65793, "Error code is 65793.Device not logged in."},
        {0x20000, 65804,
         "Error code is 65804.The stored password cannot be revealed on this computer; enter the password again."},
        {0x20000, 590082, "Error code is 590082.Delete the download/clip file failed!"},
        // The key is judged once a run: a mended key file serves only after
        // a restart, which the advice must name.
        {0x20000, 65806,
         "Error code is 65806.The password stored for this device cannot be replaced while the key file of the "
         "stored passwords cannot be used: the next start would log in with the old one. Make the key file usable, "
         "restart the program, then enter the new password again."},
        {0x20000, 0x5010B,
         "Error code is 327947.The password stored for this NVR cannot be replaced while the key file of the "
         "stored passwords cannot be used: the next start would log in with the old one. Make the key file usable, "
         "restart the program, then enter the new password again."},
        // The information manager's codes carry their object group: the same
        // code under the playback module means nothing.
        {0x30000, 0x60102, "Error code is 393474."},
        {0x20000, 0x60102, "Error code is 393474.Stream media server address and port number can not be repeated."},
        {0x30000, 1, "Error code is 1.Need to stop playing."},
        {0x30000, 49, "Error code is 49.NVR device is offline."},
        {0x40000, 1, "Error code is 1.Unknown error."},
        {0x40000, 33, "Error code is 33.Device does not have picture capability set."},
        {0x60000, 1, "Error code is 1.Construct mail failed."},
        {0x60000, 3, "Error code is 3.Send email failed."},
        {0x50000, 1, "Error code is 1."},
        {5, 1, "Error code is 1."},
        {6, 7, "Error code is 7."},
        {7, 50, "Error code is 50."},
        {2, 1, "Error code is 1.(Input parameter is invalid.)"},
        {2, 15, "Error code is 15.(No support version.)"},
        {3, 50, "Error code is 50.(Connect the Media failed.)"},
        {3, 210, "Error code is 210.(Network error.)"},
        {8, static_cast<unsigned int>(-20), "Error code is 4294967276.Parameters are incorrect."},
        {8, static_cast<unsigned int>(-1), "Error code is 4294967295.Create an index management object error."},
        {8, 20, "Error code is 20."},
    };
    for (const auto& c : cases) {
        // Names the row in a failure, since the rows share one EXPECT and the loop goes on after a
        // mismatch.
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " code " << c.code);
        EXPECT_EQ(QString(c.text), ErrorTexts()->GetErrorInfo(c.kind, c.code));
    }
}

TEST(ErrorInfoMgrTest, TextsKeepTheirDoubleBlanksAndSharedWording) {
    EXPECT_EQ("(Device is doing voice talk  with other client software.)", ErrorTexts()->GetXRNetSDKErrorInfo(31));
    const QString connections =
        "(The number of registration connections or the number of  preview connections exceeds the maximum number "
        "of SDK supports.)";
    // One sentence serves two tables under different codes, 46 and 7, so an edit to it has to
    // reach both.
    EXPECT_EQ(connections, ErrorTexts()->GetXRNetSDKErrorInfo(46));
    EXPECT_EQ(connections, ErrorTexts()->GetQuilfileErrorInfo(7));
    // Codes 2 and 13 share their wording; comparing the two calls holds even if that wording
    // changes.
    EXPECT_EQ(ErrorTexts()->GetXRNetSDKErrorInfo(2), ErrorTexts()->GetXRNetSDKErrorInfo(13));
    EXPECT_EQ("Record has been started.", ErrorTexts()->GetPreviewErrorInfo(21));
}

TEST(ErrorInfoMgrTest, UserInterfaceTableHasNoCode) {
    // These texts are handed out bare: code 2 gives the sentence alone, without the "Error code is
    // 2." that GetErrorInfo puts in front of its texts.
    const struct {
        unsigned int code;
        const char* text;
    } cases[] = {
        {1, "This name already exist."},
        {2, "The space of hard drive is not enough."},
        {3, "Get hard device information failed."},
        {1001, "Can not get enable decode channel!"},
        {0, ""},
        {4, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(QString(c.text), ErrorTexts()->GetUiErrorInfo(c.code));
    }
}

}  // namespace
