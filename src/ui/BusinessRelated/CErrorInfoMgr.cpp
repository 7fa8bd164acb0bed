/*
 * Turns an error's kind and code into a sentence for the user. The low 16 bits of the kind name
 * the source of the error, and for source 0 the high 16 bits name the client module; together they
 * choose one of the tables below. GetErrorInfo makes that choice, calls the matching getter and
 * puts the code number in front of its text. Some sources get their text in parentheses. The user
 * interface has a table of its own, which is read only through GetUiErrorInfo. The class keeps no
 * state here, as the tables are constant.
 */
#include "BusinessRelated/CErrorInfoMgr.h"

#include "Public/NetSdkErrorTexts.h"
#include "Public/TranslatedTextTable.h"

#include <QObject>

#include <cstdint>

namespace {

// The texts stay exactly as users and translators know them, typos and double
// blanks included: the translation files are keyed by them.
const TranslatedText kDatabaseTexts[] = {
    {0x10001, QT_TRANSLATE_NOOP("QObject", "Database logic exceptions!")},
    {0x10002, QT_TRANSLATE_NOOP("QObject", "Import the databse field!")},
    {0x10003, QT_TRANSLATE_NOOP("QObject", "Compare databses field!")},
    {0x10004, QT_TRANSLATE_NOOP("QObject", "Query the database field!")},
};

// Each entry carries its own code, so gaps such as 0x10109 shift nothing. The codes go in groups:
// 0x101xx speaks of devices, 0x301xx of decoders, 0x501xx of NVRs, 0x801xx of users.
// QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves it untranslated in
// the table, so the language is applied at lookup. Literals written side by side form one key:
// their line breaks may move, their characters may not. Example: kind 0x00020000 with code 0x10101
// gives "Error code is 65793.Device not logged in."
const TranslatedText kInfoMgrTexts[] = {
    {0x10101, QT_TRANSLATE_NOOP("QObject", "Device not logged in.")},
    {0x10102, QT_TRANSLATE_NOOP("QObject", "DNS of Device failure.")},
    {0x10103, QT_TRANSLATE_NOOP("QObject", "Login the Device failed.")},
    {0x10104, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of Device.")},
    {0x10105,
     QT_TRANSLATE_NOOP("QObject",
                       "Device name can not be repeated, or Device address and port number can not be repeated.")},
    {0x10106,
     QT_TRANSLATE_NOOP("QObject", "Device name can not be repeated, or Device identifier can not be repeated.")},
    {0x10107, QT_TRANSLATE_NOOP("QObject", "Channel index out of range.")},
    {0x10108, QT_TRANSLATE_NOOP("QObject", "Device index out of range.")},
    {0x1010A, QT_TRANSLATE_NOOP("QObject", "The device is not encoding equipment.")},
    {0x1010B, QT_TRANSLATE_NOOP("QObject", "The device already exists.")},
    {0x1010C, QT_TRANSLATE_NOOP("QObject",
                                "The stored password cannot be revealed on this computer; enter the password again.")},
    {0x1010D, QT_TRANSLATE_NOOP("QObject", "The device was not added: its password could not be stored.")},
    {0x1010E, QT_TRANSLATE_NOOP("QObject",
                                "The password stored for this device cannot be replaced while the key file of the "
                                "stored passwords cannot be used: the next start would log in with the old one. "
                                "Make the key file usable, restart the program, then enter the new password "
                                "again.")},
    {0x10201, QT_TRANSLATE_NOOP("QObject", "Invalid input name of Channel.")},
    {0x10202, QT_TRANSLATE_NOOP("QObject", "Invalid PTZ Speed.")},
    {0x10203, QT_TRANSLATE_NOOP("QObject", "Preset index out of range.")},
    {0x10301, QT_TRANSLATE_NOOP("QObject", "Channel is empty.")},
    {0x10302, QT_TRANSLATE_NOOP("QObject", "Snapshot failure.")},
    {0x20101, QT_TRANSLATE_NOOP("QObject", "Channel does not exist.")},
    {0x20102, QT_TRANSLATE_NOOP("QObject", "Camera exist.")},
    {0x20103, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of Group.")},
    {0x20104, QT_TRANSLATE_NOOP("QObject", "Group index can not same.")},
    {0x20105, QT_TRANSLATE_NOOP("QObject", "Camera index out of range.")},
    {0x20201, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of camera.")},
    {0x30101, QT_TRANSLATE_NOOP("QObject", "Decoder not logged in.")},
    {0x30102, QT_TRANSLATE_NOOP("QObject", "DNS of Decoder failure.")},
    {0x30103, QT_TRANSLATE_NOOP("QObject", "Login the Decoder failed.")},
    {0x30104, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of Decoder.")},
    {0x30105,
     QT_TRANSLATE_NOOP("QObject",
                       "Decoder name can not be repeated, or Decoder address and port number can not be repeated.")},
    {0x30106,
     QT_TRANSLATE_NOOP("QObject", "Decoder name can not be repeated, or Decoder identifier can not be repeated.")},
    {0x30107, QT_TRANSLATE_NOOP("QObject", "Decoder channel index out of range.")},
    {0x30108, QT_TRANSLATE_NOOP("QObject", "Decoder output index out of range.")},
    {0x30109, QT_TRANSLATE_NOOP("QObject", "Decoder index out of range.")},
    {0x3010B, QT_TRANSLATE_NOOP("QObject", "The device is not decoder.")},
    {0x3010C, QT_TRANSLATE_NOOP("QObject", "The decoder already exists.")},
    {0x30201, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of decoder output.")},
    {0x30202, QT_TRANSLATE_NOOP("QObject", "Obtain resolution failure.")},
    {0x40101, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of emap.")},
    {0x40201, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of hot spot.")},
    {0x50101, QT_TRANSLATE_NOOP("QObject", "NVR not logged in.")},
    {0x50102, QT_TRANSLATE_NOOP("QObject", "DNS of NVR failure.")},
    {0x50103, QT_TRANSLATE_NOOP("QObject", "Login the NVR failed.")},
    {0x50104, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of NVR.")},
    {0x50105,
     QT_TRANSLATE_NOOP("QObject", "NVR name can not be repeated, or NVR address and port number can not be repeated.")},
    {0x50106, QT_TRANSLATE_NOOP("QObject", "NVR name can not be repeated, or NVR identifier can not be repeated.")},
    {0x50107, QT_TRANSLATE_NOOP("QObject", "NVR index out of range.")},
    {0x50109, QT_TRANSLATE_NOOP("QObject", "The device is not NVR.")},
    {0x5010A, QT_TRANSLATE_NOOP("QObject", "The NVR already exists.")},
    {0x5010B, QT_TRANSLATE_NOOP("QObject",
                                "The password stored for this NVR cannot be replaced while the key file of the "
                                "stored passwords cannot be used: the next start would log in with the old one. "
                                "Make the key file usable, restart the program, then enter the new password "
                                "again.")},
    {0x60101, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of stream media server.")},
    {0x60102, QT_TRANSLATE_NOOP("QObject", "Stream media server address and port number can not be repeated.")},
    {0x70101, QT_TRANSLATE_NOOP("QObject", "Invalid setting in the SMTP server address.")},
    {0x70102, QT_TRANSLATE_NOOP("QObject", "Invalid SMTP server login user name.")},
    {0x70103, QT_TRANSLATE_NOOP("QObject", "Invalid SMTP server password.")},
    {0x70104, QT_TRANSLATE_NOOP("QObject", "Invalid email to address.")},
    {0x70105, QT_TRANSLATE_NOOP("QObject", "Invalid email from address.")},
    {0x70201, QT_TRANSLATE_NOOP("QObject", "Invalid video file path.")},
    {0x70202, QT_TRANSLATE_NOOP("QObject", "Invalid snapshot file path.")},
    {0x70203, QT_TRANSLATE_NOOP("QObject", "Invalid remote configuration file path.")},
    {0x70204, QT_TRANSLATE_NOOP("QObject", "Invalid motion detection sound file path.")},
    {0x70205, QT_TRANSLATE_NOOP("QObject", "Invalid video abnormal alarm sound file path.")},
    {0x70206, QT_TRANSLATE_NOOP("QObject", "Invalid alarm input alarm sound file path.")},
    {0x70207, QT_TRANSLATE_NOOP("QObject", "Invalid device abnormal alarm sound file path.")},
    {0x80101, QT_TRANSLATE_NOOP("QObject", "Invalid user name.")},
    {0x80102, QT_TRANSLATE_NOOP("QObject", "Invalid password.")},
    {0x80103, QT_TRANSLATE_NOOP("QObject", "Invalid input user permission.")},
    {0x80104, QT_TRANSLATE_NOOP("QObject", "Input user-level error.")},
    {0x80105, QT_TRANSLATE_NOOP("QObject", "Without the permission of the user-level.")},
    {0x80106, QT_TRANSLATE_NOOP("QObject", "The camera does not exist.")},
    {0x80107, QT_TRANSLATE_NOOP("QObject", "The device does not exist.")},
    {0x90101, QT_TRANSLATE_NOOP("QObject", "Delete the snapshot file failed!")},
    {0x90102, QT_TRANSLATE_NOOP("QObject", "Delete the download/clip file failed!")},
};

// Playback codes are small numbers that other tables use too: 1 is "Need to stop playing." here
// and "Unknown error." for the preview. A code therefore means something only together with its
// kind, and must not be looked up in another module's table. The numbering jumps from 8 to 11 and
// from 26 to 48.
const TranslatedText kPlaybackTexts[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Need to stop playing.")},
    {2, QT_TRANSLATE_NOOP("QObject", "Camera not available.")},
    {3, QT_TRANSLATE_NOOP("QObject", "DVR files lookup failure.")},
    {4, QT_TRANSLATE_NOOP("QObject", "NVR files lookup failure.")},
    {5, QT_TRANSLATE_NOOP("QObject", "NAS files lookup failure.")},
    {6, QT_TRANSLATE_NOOP("QObject", "No play files.")},
    {7, QT_TRANSLATE_NOOP("QObject", "The player is not initialized.")},
    {8, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of play.")},
    {11, QT_TRANSLATE_NOOP("QObject", "Did not start playing.")},
    {12, QT_TRANSLATE_NOOP("QObject", "Snapshot failure.")},
    {13, QT_TRANSLATE_NOOP("QObject", "Clip failure.")},
    {14, QT_TRANSLATE_NOOP("QObject", "Get stream failure.")},
    {15, QT_TRANSLATE_NOOP("QObject", "Download failure.")},
    {16, QT_TRANSLATE_NOOP("QObject", "Cannot find the file at this time.")},
    {17, QT_TRANSLATE_NOOP("QObject", "Open file failed.")},
    {18, QT_TRANSLATE_NOOP("QObject", "Init player failure.")},
    {19, QT_TRANSLATE_NOOP("QObject", "Camera disable or not exists.")},
    {20, QT_TRANSLATE_NOOP("QObject", "Analyze data no resource.")},
    {21, QT_TRANSLATE_NOOP("QObject", "Alarm Input dose not existed.")},
    {22, QT_TRANSLATE_NOOP("QObject", "The user to cancel the operation.")},
    {23, QT_TRANSLATE_NOOP("QObject", "Do not find the record label.")},
    {24, QT_TRANSLATE_NOOP("QObject", "Insert the record label failed.")},
    {25, QT_TRANSLATE_NOOP("QObject", "Get play ctrl resource failed.")},
    {26, QT_TRANSLATE_NOOP("QObject", "Smart files lookup failed.")},
    {48, QT_TRANSLATE_NOOP("QObject", "DVR device is offline.")},
    {49, QT_TRANSLATE_NOOP("QObject", "NVR device is offline.")},
};

// Reached with kind 0x00040000. The codes 15 and 26 to 32 have no entry, so a new text has to name
// its code explicitly rather than rely on its place in the list.
const TranslatedText kPreviewTexts[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Unknown error.")},
    {2, QT_TRANSLATE_NOOP("QObject", "Preview module is not inited.")},
    {3, QT_TRANSLATE_NOOP("QObject", "Stream has not been setted to preview module.")},
    {4, QT_TRANSLATE_NOOP("QObject", "The handle of the window is null.")},
    {5, QT_TRANSLATE_NOOP("QObject", "This window has been previewing.")},
    {6, QT_TRANSLATE_NOOP("QObject", "Channel or device is not exist.")},
    {7, QT_TRANSLATE_NOOP("QObject", "Device is not login or the logining operation is failed.")},
    {8, QT_TRANSLATE_NOOP("QObject", "The address of device is error.")},
    {9, QT_TRANSLATE_NOOP("QObject", "The head of stream data is error.")},
    {10, QT_TRANSLATE_NOOP("QObject", "Finding the parameterof stream media is failed.")},
    {11, QT_TRANSLATE_NOOP("QObject", "Preview is started by channel mode.")},
    {12, QT_TRANSLATE_NOOP("QObject", "Preview is started by stream mode.")},
    {13, QT_TRANSLATE_NOOP("QObject", "Getting data from media device is failed.")},
    {14, QT_TRANSLATE_NOOP("QObject", "The preview has not been started.")},
    {16, QT_TRANSLATE_NOOP("QObject", "The handle is error.")},
    {17, QT_TRANSLATE_NOOP("QObject", "The sound is playing.")},
    {18, QT_TRANSLATE_NOOP("QObject", "Starting play sound is failed.")},
    {19, QT_TRANSLATE_NOOP("QObject", "This stream has not been playing sound.")},
    {20, QT_TRANSLATE_NOOP("QObject", "Stopping playing sound failed.")},
    {21, QT_TRANSLATE_NOOP("QObject", "Record has been started.")},
    {22, QT_TRANSLATE_NOOP("QObject", "Record has not been started.")},
    {23, QT_TRANSLATE_NOOP("QObject", "This operation is not supported by stream media.")},
    {24, QT_TRANSLATE_NOOP("QObject", "The channel is unavailable.")},
    {25, QT_TRANSLATE_NOOP("QObject", "Do not get to the stream.")},
    {33, QT_TRANSLATE_NOOP("QObject", "Device does not have picture capability set.")},
};

// Reached with kind 0x00060000: code 3 gives "Error code is 3.Send email failed."
const TranslatedText kEmailTexts[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Construct mail failed.")},
    {2, QT_TRANSLATE_NOOP("QObject", "Add accessories failed.")},
    {3, QT_TRANSLATE_NOOP("QObject", "Send email failed.")},
};

// Handed to NetSdkErrorTextOf together with the code, while the other tables go to
// TranslatedTextOf. GetErrorInfo comes here for each kind whose low half is 1, whatever its high
// half says.
const TranslatedText kXRNetSDKTexts[] = {
    {5, QT_TRANSLATE_NOOP("QObject", "The number of clients connected to the device exceeds the maximum.")},
    {66, QT_TRANSLATE_NOOP("QObject", "Failed to load Pravik.")},
};

// Reached when the low half of the kind is 2. GetQuilfileErrorInfo adds the parentheses, so the
// entries are written without them. Code 2 has no entry.
const TranslatedText kQuilfileTexts[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Input parameter is invalid.")},
    {3, QT_TRANSLATE_NOOP("QObject", "Allocate memory failed.")},
    {4, QT_TRANSLATE_NOOP("QObject", "Open the file failed.")},
    {5, QT_TRANSLATE_NOOP("QObject", "Create thread or event failed.")},
    {6, QT_TRANSLATE_NOOP("QObject", "The file data is unknown.")},
    {7, QT_TRANSLATE_NOOP("QObject",
                          "The number of registration connections or the number of  preview connections exceeds the "
                          "maximum number of SDK supports.")},
    {8, QT_TRANSLATE_NOOP("QObject", "Read file failed.")},
    {9, QT_TRANSLATE_NOOP("QObject", "Get file information failed.")},
    {10, QT_TRANSLATE_NOOP("QObject", "No matching file found.")},
    {11, QT_TRANSLATE_NOOP("QObject", "Can't move to the specified position.")},
    {12, QT_TRANSLATE_NOOP("QObject", "Get stream size failed.")},
    {13, QT_TRANSLATE_NOOP("QObject", "Get stream header failed.")},
    {14, QT_TRANSLATE_NOOP("QObject", "File dir error.")},
    {15, QT_TRANSLATE_NOOP("QObject", "No support version.")},
};

// Reached when the low half of the kind is 3. Code 91 has the same wording as code 1 of the table
// above; both are in the "QObject" context, so they share one translation and a change of one
// wording has to be matched in the translation files.
const TranslatedText kSMSTexts[] = {
    {50, QT_TRANSLATE_NOOP("QObject", "Connect the Media failed.")},
    {60, QT_TRANSLATE_NOOP("QObject", "Stream media server init loading error.")},
    {80, QT_TRANSLATE_NOOP("QObject", "Stream media server error.")},
    {91, QT_TRANSLATE_NOOP("QObject", "Input parameter is invalid.")},
    {100, QT_TRANSLATE_NOOP("QObject", "The session is ended.")},
    {202, QT_TRANSLATE_NOOP("QObject", "The query sql is error.")},
    {203, QT_TRANSLATE_NOOP("QObject", "The database is locked.")},
    {204, QT_TRANSLATE_NOOP("QObject", "Database error.")},
    {205, QT_TRANSLATE_NOOP("QObject", "Reboot stream media server failed.")},
    {206, QT_TRANSLATE_NOOP("QObject", "Get steam media server status failed.")},
    {210, QT_TRANSLATE_NOOP("QObject", "Network error.")},
};

// These codes are negative, while the getters receive an unsigned number. GetStovane converts it
// back before the lookup; without that, -10 would arrive as 4294967286 and match no entry.
const TranslatedText kStovaneTexts[] = {
    {-20, QT_TRANSLATE_NOOP("QObject", "Parameters are incorrect.")},
    {-14, QT_TRANSLATE_NOOP("QObject", "Video file operation error.")},
    {-13, QT_TRANSLATE_NOOP("QObject", "Video channel in the video.")},
    {-12, QT_TRANSLATE_NOOP("QObject", "Frame analysis library error.")},
    {-11, QT_TRANSLATE_NOOP("QObject", "Not initialized.")},
    {-10, QT_TRANSLATE_NOOP("QObject", "The disk is full.")},
    {-4, QT_TRANSLATE_NOOP("QObject", "Disk detection of thread creation error.")},
    {-3, QT_TRANSLATE_NOOP("QObject", "Need to repair the index.")},
    {-2, QT_TRANSLATE_NOOP("QObject", "The index management object initialization error.")},
    {-1, QT_TRANSLATE_NOOP("QObject", "Create an index management object error.")},
};

// GetErrorInfo has no branch for this table. Its texts come from GetUiErrorInfo alone and so
// appear without the sentence that states the code.
const TranslatedText kUiTexts[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "This name already exist.")},
    {2, QT_TRANSLATE_NOOP("QObject", "The space of hard drive is not enough.")},
    {3, QT_TRANSLATE_NOOP("QObject", "Get hard device information failed.")},
    {1001, QT_TRANSLATE_NOOP("QObject", "Can not get enable decode channel!")},
};

// An empty text stays empty, so an unknown code does not end in a bare "()". "Network error."
// becomes "(Network error.)".
QString ErrorInParentheses(const QString& text) { return text.isEmpty() ? text : "(" + text + ")"; }

// Sources of the kind's low half; main modules of its high half for source 0.
enum ErrorSource {
    // For this value GetErrorInfo goes on to the high half of the kind; for the other sources it
    // ignores that half. The numbers are part of the kinds that callers pass in, so they must stay
    // as they are.
    kSourceClient = 0,
    kSourceNetSdk = 1,
    kSourceFileSdk = 2,
    kSourceSms = 3,
    kSourceDatabase = 4,
    // The numbers 5 to 7 have no name here; a kind with one of them gets only the code sentence.
    kSourceStorage = 8
};
// Compared only when the source is kSourceClient. There is no 5: kind 0x00050000 runs into the
// inner default and yields the code without a text.
enum ErrorMainModule {
    // Database texts can be reached in two ways, by this module under source 0 (kind 0x00010000)
    // and by source 4; both read the same table.
    kModuleDatabase = 1,
    kModuleInfoMgr = 2,
    kModulePlayback = 3,
    kModulePreview = 4,
    kModuleEmail = 6
};

}  // namespace

// Splits the kind and picks the text. For kind 0x00030000 and code 6 the source is 0 and the
// module 3, so the playback table answers: "Error code is 6.No play files." Kind 0x00030001 has
// source 1 and goes to the network SDK texts, although its high half is also 3.
QString CErrorInfoMgr::GetErrorInfo(unsigned int kind, unsigned int code) const {
    const unsigned int source = kind & 0xFFFFu;
    const unsigned int mainModule = kind >> 16;
    // Stays empty for an unknown source or module, which makes the defaults below a valid outcome
    // and not a failure.
    QString sourceText;
    switch (source) {
        case kSourceClient:
            switch (mainModule) {
                case kModuleDatabase:
                    sourceText = GetDatabaseErrorInfo(code);
                    break;
                case kModuleInfoMgr:
                    sourceText = GetInfoMgrErrorInfo(code);
                    break;
                case kModulePlayback:
                    sourceText = GetPlaybackErrorInfo(code);
                    break;
                case kModulePreview:
                    sourceText = GetPreviewErrorInfo(code);
                    break;
                case kModuleEmail:
                    sourceText = GetEmailErrorInfo(code);
                    break;
                // A new client module needs its case here as well as its enumerator and table;
                // until then its errors show the number only.
                default:
                    break;
            }
            break;
        case kSourceNetSdk:
            sourceText = GetXRNetSDKErrorInfo(code);
            break;
        case kSourceFileSdk:
            sourceText = GetQuilfileErrorInfo(code);
            break;
        case kSourceSms:
            sourceText = GetSMSErrorInfo(code);
            break;
        case kSourceDatabase:
            sourceText = GetDatabaseErrorInfo(code);
            break;
        // The one source whose codes are signed; the unsigned value is passed on unchanged and
        // GetStovane converts it.
        case kSourceStorage:
            sourceText = GetStovane(code);
            break;
        default:
            break;
    }
    // The number is always shown, so an error without a text can still be told apart. It is filled
    // in before the source text is appended, so a percent sign followed by a digit in that text
    // would not be taken for a placeholder.
    return QObject::tr("Error code is %1.").arg(code) + sourceText;
}

// This getter and the five after it return the bare table text, without parentheses. They expect a
// code from their own table; choosing the table is the task of the caller or of GetErrorInfo.
QString CErrorInfoMgr::GetUiErrorInfo(unsigned int code) const { return TranslatedTextOf(kUiTexts, code); }
QString CErrorInfoMgr::GetDatabaseErrorInfo(unsigned int code) const { return TranslatedTextOf(kDatabaseTexts, code); }
QString CErrorInfoMgr::GetInfoMgrErrorInfo(unsigned int code) const { return TranslatedTextOf(kInfoMgrTexts, code); }
QString CErrorInfoMgr::GetPlaybackErrorInfo(unsigned int code) const { return TranslatedTextOf(kPlaybackTexts, code); }
QString CErrorInfoMgr::GetEmailErrorInfo(unsigned int code) const { return TranslatedTextOf(kEmailTexts, code); }
QString CErrorInfoMgr::GetPreviewErrorInfo(unsigned int code) const { return TranslatedTextOf(kPreviewTexts, code); }

// The parentheses are added after the lookup, so the translation keys do not contain them. For an
// error of this source they set the text apart from the code sentence before it.
QString CErrorInfoMgr::GetXRNetSDKErrorInfo(unsigned int code) const {
    return ErrorInParentheses(NetSdkErrorTextOf(kXRNetSDKTexts, code));
}

// Source 2 with code 10 ends up as "Error code is 10.(No matching file found.)"
QString CErrorInfoMgr::GetQuilfileErrorInfo(unsigned int code) const {
    return ErrorInParentheses(TranslatedTextOf(kQuilfileTexts, code));
}

// Source 3 with code 210 ends up as "Error code is 210.(Network error.)"
QString CErrorInfoMgr::GetSMSErrorInfo(unsigned int code) const {
    return ErrorInParentheses(TranslatedTextOf(kSMSTexts, code));
}

QString CErrorInfoMgr::GetStovane(unsigned int code) const {
    // The cast brings back the sign that was lost in the unsigned parameter: 4294967295 becomes -1
    // and finds the last entry of the table. The text is returned without parentheses, unlike
    // those of the three getters above.
    return TranslatedTextOf(kStovaneTexts, static_cast<int32_t>(code));
}
