#ifndef YK_CONFIG_PAGES_IPC_IPCPASSWORDRULES_H
#define YK_CONFIG_PAGES_IPC_IPCPASSWORDRULES_H

#include <array>

#include <QString>

namespace YKConfig {

// The password dialog and the activation dialog of an IP camera without
// widgets: the strength rating of a password, the pictures of the three
// segments that show it, and the two Apply checks, each in its own order.
// The dialogs turn a verdict into focus and a tooltip at its field.
class IpcPasswordRules {
public:
    IpcPasswordRules() = delete;

    // Characters each password field takes.
    static constexpr int kFieldChars = 16;

    // 0 refused, 1 weak, 2 medium, 3 strong: the user name and the password
    // as their UTF-8 bytes, the process's C-string codec.
    static int Rate(const QString& userName, const QString& password);

    // Left to right; any level but 1 to 3 leaves all three grey.
    static std::array<QString, 3> SegmentPictures(int level);

    // The password dialog compares and sends its fields trimmed, so it
    // rates the trimmed text too: the bar shows the strength of what the
    // camera is given.
    static QString SentPasswordText(const QString& typed) { return typed.trimmed(); }

    enum class EField { None, OldPassword, NewPassword, Confirmation };
    enum class EMessage { None, OldMismatch, Range, Empty, Mismatch };

    struct SVerdict {
        bool accepted = false;
        // Where a refusal is shown, and what it says.
        EField field = EField::None;
        EMessage message = EMessage::None;
        // Accepted: the password to send ("" with the admin password).
        QString password;
        // The activation brings a password of its own.
        bool useOwn = false;
    };

    struct SChangeForm {
        QString oldText;
        QString newText;
        QString confirmText;
    };
    // The password dialog's Apply: every field trimmed; the old password
    // first, then an empty new one, an empty confirmation, the strength
    // (`level`, of the new text as rated) and the match.
    static SVerdict CheckChange(const SChangeForm& typed, const QString& storedPassword, int level);

    // The activation dialog's Apply: with the admin password nothing is
    // read; otherwise the texts as typed, the strength before an empty
    // confirmation, then the match.
    static SVerdict CheckActivation(bool useAdminPassword, const QString& newText, const QString& confirmText,
                                    int level);

    // The untranslated text of a message; each dialog translates it in its
    // own context.
    static const char* MessageSource(EMessage message);
};

}  // namespace YKConfig

#endif
