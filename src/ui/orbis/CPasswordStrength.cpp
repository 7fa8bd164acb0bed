#include "orbis/CPasswordStrength.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include "InfoMgr/UserMgr/EncryptLevel.h"
#include "Public/GuiTextCodec.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CRegExpValidator.h"

int CPasswordStrength::Level(const QString& password) {
    return Kelo7310::EncryptLevel::GetEnCryptLevel("admin", qKelo7310::ConvertFromUnicodeQString(password, false));
}

QString CPasswordStrength::RuleText() {
    return tr(
        "Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special "
        "character for your password with at least two kinds of them contained.");
}

void CPasswordStrength::Show(int level, QLabel* bar1, QLabel* bar2, QLabel* bar3, QLabel* word) {
    const QPixmap grey(QStringLiteral(":/images/public/lineEdit/grey.png"));
    for (QLabel* bar : {bar1, bar2, bar3}) {
        bar->setPixmap(grey);
    }
    word->clear();
    switch (level) {
        case 1:
            bar1->setPixmap(QPixmap(QStringLiteral(":/images/public/lineEdit/red.png")));
            word->setText(tr("Weak"));
            break;
        case 2: {
            const QPixmap yellow(QStringLiteral(":/images/public/lineEdit/yellow.png"));
            bar1->setPixmap(yellow);
            bar2->setPixmap(yellow);
            word->setText(tr("Medium"));
            break;
        }
        case 3: {
            const QPixmap green(QStringLiteral(":/images/public/lineEdit/green.png"));
            for (QLabel* bar : {bar1, bar2, bar3}) {
                bar->setPixmap(green);
            }
            word->setText(tr("Strong"));
            break;
        }
        default:
            break;
    }
}

void CPasswordStrength::LimitToRecord(QLineEdit* edit) {
    edit->setMaxLength(kMaxPasswordBytes);
    edit->setValidator(new CRegExpValidator(kMaxPasswordBytes, edit));
}

void CPasswordStrength::ShowRuleText(QLabel* label) {
    // The width of the password field the text stands under.
    constexpr int kTextWidth = 216;
    label->setText(RuleText());
    label->setToolTip(RuleText());
    label->setMinimumHeight(label->heightForWidth(kTextWidth));
}

bool CPasswordStrength::CheckNewPassword(QLineEdit* password, QLineEdit* verification) {
    if (Level(password->text()) == 0) {
        password->setFocus();
        CToolTip::showText(password->mapToGlobal(QPoint(0, 0)), RuleText(), password);
        return false;
    }
    if (password->text() != verification->text()) {
        verification->setFocus();
        CToolTip::showText(verification->mapToGlobal(QPoint(0, 0)), tr("The password you typed do not match."),
                           verification);
        return false;
    }
    return true;
}
