#include "PasswordStrengthPictures.h"

namespace YKConfig {

std::array<QString, 3> PasswordStrengthPictures(int level) {
    const QString grey = QStringLiteral(":/images/MenuBar/Grey.png");
    switch (level) {
        case 1:
            return {QStringLiteral(":/images/MenuBar/Red.png"), grey, grey};
        case 2:
            return {QStringLiteral(":/images/MenuBar/Yellow.png"), QStringLiteral(":/images/MenuBar/Yellow.png"), grey};
        case 3:
            return {QStringLiteral(":/images/MenuBar/Green.png"), QStringLiteral(":/images/MenuBar/Green.png"),
                    QStringLiteral(":/images/MenuBar/Green.png")};
        default:
            return {grey, grey, grey};
    }
}

}  // namespace YKConfig
