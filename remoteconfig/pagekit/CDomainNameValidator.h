#ifndef YK_CONFIG_FRAME_CDOMAINNAMEVALIDATOR_H
#define YK_CONFIG_FRAME_CDOMAINNAMEVALIDATOR_H

#include <QRegExpValidator>

namespace YKConfig {

// A host name of two or more labels of up to 63 letters, digits and
// hyphens, each starting with a letter or digit, and one optional final ".".
class CDomainNameValidator : public QRegExpValidator {
    Q_OBJECT

public:
    // The number limits nothing; pages pass their field length.
    CDomainNameValidator(int unused, QObject* parent);
};

}  // namespace YKConfig

#endif
