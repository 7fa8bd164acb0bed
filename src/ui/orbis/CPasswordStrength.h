#ifndef KELO_UI_CPASSWORDSTRENGTH_H
#define KELO_UI_CPASSWORDSTRENGTH_H

#include <QCoreApplication>
#include <QString>

class QLabel;
class QLineEdit;

// The strength display of a password the operator chooses for a device's
// "admin": three bars and a word, and the rule text shown when a password
// is refused.
class CPasswordStrength {
    Q_DECLARE_TR_FUNCTIONS(CPasswordStrength)

public:
    // Device records hold 16 bytes of password.
    static constexpr int kMaxPasswordBytes = 16;

    // 0 refused, 1 weak, 2 medium, 3 strong, for the user "admin".
    static int Level(const QString& password);
    static QString RuleText();
    // Bars grey and no word first; then the level's bars and word. Levels
    // other than 1 to 3 stay grey.
    static void Show(int level, QLabel* bar1, QLabel* bar2, QLabel* bar3, QLabel* word);
    // The edit takes no more bytes than a device record holds, so a
    // character is never cut in half on its way to the device.
    static void LimitToRecord(QLineEdit* edit);
    // A chosen password that is rated above 0 and typed twice alike; else
    // false, with the focus and the reason as a tooltip at the field.
    static bool CheckNewPassword(QLineEdit* password, QLineEdit* verification);
    // The rule text under the password, as the label's text and tooltip,
    // with the height its wrapped lines need beside a password field.
    static void ShowRuleText(QLabel* label);
};

#endif
