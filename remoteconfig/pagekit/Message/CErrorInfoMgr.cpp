#include "Message/CErrorInfoMgr.h"

#include <iterator>

#include "CYKRemErrorCode.h"
#include "Public/NetSdkErrorTexts.h"
#include "Public/TranslatedTextTable.h"

namespace YKConfig {

namespace {

const TranslatedText kOstrelleTexts[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Failed to allocate memory, please restart the program.")},
    {2, QT_TRANSLATE_NOOP("QObject", "Invalid Parameters.")},
    {3, QT_TRANSLATE_NOOP("QObject", "SDK has not initialized yet.")},
    {12, QT_TRANSLATE_NOOP("QObject", "The called order error.")},
};

const TranslatedText kXRNetSDKTexts[] = {
    {5, QT_TRANSLATE_NOOP("QObject", "The number of users connected to the device exceeds the maximum.")},
    {66, QT_TRANSLATE_NOOP("QObject", "Failed to load QnSdk.")},
    {90, QT_TRANSLATE_NOOP("QObject", "Device is backing up.")},
    {150, QT_TRANSLATE_NOOP("QObject", "Alias is duplicate (for TvDDNS).")},
    {223, QT_TRANSLATE_NOOP("QObject", "The name is empty.")},
    {224, QT_TRANSLATE_NOOP("QObject", "Parameters Error.")},
    {225, QT_TRANSLATE_NOOP("QObject", "The physical disk is not available.")},
    {226, QT_TRANSLATE_NOOP("QObject", "The array is not available.")},
    {227, QT_TRANSLATE_NOOP("QObject", "The physical disk number is wrong.")},
    {228, QT_TRANSLATE_NOOP("QObject", "The size of virtual disk is too small.")},
    {229, QT_TRANSLATE_NOOP("QObject", "Not existed.")},
    {230, QT_TRANSLATE_NOOP("QObject", "The operation is not valid.")},
    {231, QT_TRANSLATE_NOOP("QObject", "The array doesn't work in normal status.")},
    {232, QT_TRANSLATE_NOOP("QObject", "The device node of the virtual disk doesn't exist.")},
    {233, QT_TRANSLATE_NOOP("QObject", "No more slot can be added.")},
    {234, QT_TRANSLATE_NOOP("QObject", "No virtual disk for the array.")},
    {235, QT_TRANSLATE_NOOP("QObject", "Invalid slot for the virtual disk.")},
    {236, QT_TRANSLATE_NOOP("QObject", "No enough space.")},
    {237, QT_TRANSLATE_NOOP("QObject", "Only the array in the normal status can be moved.")},
    {238, QT_TRANSLATE_NOOP("QObject", "No enough space.")},
    {239, QT_TRANSLATE_NOOP("QObject", "Disk re-scanning or safe removing.")},
    {240, QT_TRANSLATE_NOOP("QObject", "The array with size bigger than 16T is not supported.")},
    {242, QT_TRANSLATE_NOOP("QObject", "At least 3 idle physical disks are required.")},
};

const char* const kModuleNames[] = {
    "Ostrelle.dll", "XRNetSDK.dll", "Quilfile.dll", "SMS", "SQLite", "Movra.dll", "ZUL.dll", "Dastrel.dll", "Stovane",
};

}  // namespace

CErrorInfoMgr::CErrorInfoMgr(QObject* parent) : QObject(parent) {}

QString CErrorInfoMgr::GetErrorInfo() {
    const uint64_t pair = CYKRemErrorCode::GetInstance()->GetYKRemInterLastError();
    return GetErrorInfoByCode(CYKRemErrorCode::KindOf(pair), CYKRemErrorCode::CodeOf(pair));
}

QString CErrorInfoMgr::GetErrorInfoByCode(int kind, int code) {
    if (code == 0) {
        return QString();
    }
    const bool known = kind >= 0 && kind < static_cast<int>(std::size(kModuleNames));
    const QString module = known ? QString::fromLatin1(kModuleNames[kind]) : QString();
    QString message;
    if (kind == 0) {
        message = GetOstrelleErrorInfo(code);
    } else if (kind == 1) {
        message = GetXRNetSDKErrorInfo(code);
    }
    // Looked up in the context of the base object class, where the
    // translation files keep the messages too.
    const QString head = QObject::tr("Error code is") + QStringLiteral(" %1[%2].").arg(module).arg(code);
    if (message.isEmpty()) {
        return head;
    }
    return head + QLatin1Char('(') + message + QLatin1Char(')');
}

QString CErrorInfoMgr::GetOstrelleErrorInfo(int code) { return TranslatedTextOf(kOstrelleTexts, code); }

QString CErrorInfoMgr::GetXRNetSDKErrorInfo(int code) { return NetSdkErrorTextOf(kXRNetSDKTexts, code); }

QString CErrorInfoMgr::GetQuilfileErrorInfo(int) { return QString(); }

QString CErrorInfoMgr::GetSMSErrorInfo(int) { return QString(); }

QString CErrorInfoMgr::GetStovane(int) { return QString(); }

QString CErrorInfoMgr::GetKelo7310ErrorInfo(int) { return QString(); }

}  // namespace YKConfig
