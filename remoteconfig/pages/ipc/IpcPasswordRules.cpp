#include "ipc/IpcPasswordRules.h"

#include <QByteArray>
#include <QtGlobal>

#include <string>

#include "PasswordStrengthPictures.h"
#include "YKConfigInputCheck.h"

namespace YKConfig {

namespace {

std::string IpcPasswordBytes(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

IpcPasswordRules::SVerdict IpcPasswordRefusal(IpcPasswordRules::EField field, IpcPasswordRules::EMessage message) {
    IpcPasswordRules::SVerdict verdict;
    verdict.field = field;
    verdict.message = message;
    return verdict;
}

}  // namespace

int IpcPasswordRules::Rate(const QString& userName, const QString& password) {
    return GetEnCryptLevel(IpcPasswordBytes(userName), IpcPasswordBytes(password));
}

// The device user dialog's bar: one set of pictures for every strength bar.
std::array<QString, 3> IpcPasswordRules::SegmentPictures(int level) { return PasswordStrengthPictures(level); }

IpcPasswordRules::SVerdict IpcPasswordRules::CheckChange(const SChangeForm& typed, const QString& storedPassword,
                                                         int level) {
    const QString oldText = typed.oldText.trimmed();
    const QString newText = SentPasswordText(typed.newText);
    const QString confirmText = typed.confirmText.trimmed();
    if (oldText != storedPassword) {
        return IpcPasswordRefusal(EField::OldPassword, EMessage::OldMismatch);
    }
    if (newText.isEmpty()) {
        return IpcPasswordRefusal(EField::NewPassword, EMessage::Range);
    }
    if (confirmText.isEmpty()) {
        return IpcPasswordRefusal(EField::Confirmation, EMessage::Empty);
    }
    if (level == 0) {
        return IpcPasswordRefusal(EField::NewPassword, EMessage::Range);
    }
    if (newText != confirmText) {
        return IpcPasswordRefusal(EField::Confirmation, EMessage::Mismatch);
    }
    SVerdict verdict;
    verdict.accepted = true;
    verdict.password = newText;
    return verdict;
}

IpcPasswordRules::SVerdict IpcPasswordRules::CheckActivation(bool useAdminPassword, const QString& newText,
                                                             const QString& confirmText, int level) {
    if (useAdminPassword) {
        SVerdict verdict;
        verdict.accepted = true;
        return verdict;
    }
    SVerdict verdict;
    verdict.useOwn = true;
    if (level == 0) {
        verdict.field = EField::NewPassword;
        verdict.message = EMessage::Range;
        return verdict;
    }
    if (confirmText.isEmpty()) {
        verdict.field = EField::Confirmation;
        verdict.message = EMessage::Empty;
        return verdict;
    }
    if (newText != confirmText) {
        verdict.field = EField::Confirmation;
        verdict.message = EMessage::Mismatch;
        return verdict;
    }
    verdict.accepted = true;
    verdict.password = newText;
    return verdict;
}

const char* IpcPasswordRules::MessageSource(EMessage message) {
    switch (message) {
        case EMessage::OldMismatch:
            return QT_TRANSLATE_NOOP("YKConfig::CIPCPawwsord", "The old password you typed do not match.");
        case EMessage::Range:
            return QT_TRANSLATE_NOOP("YKConfig::CIPCPawwsord",
                                     "Valid password range [8-16]. You can use a combination of numbers, lowercase, "
                                     "uppercase and special character for your password with at least two kinds of "
                                     "them contained.");
        case EMessage::Empty:
            return QT_TRANSLATE_NOOP("YKConfig::CIPCPawwsord", "Password cannot be empty.");
        case EMessage::Mismatch:
            return QT_TRANSLATE_NOOP("YKConfig::CIPCPawwsord", "The password you typed do not match.");
        case EMessage::None:
            break;
    }
    return "";
}

}  // namespace YKConfig
