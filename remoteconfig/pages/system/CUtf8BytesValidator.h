#ifndef YK_CONFIG_PAGES_SYSTEM_CUTF8BYTESVALIDATOR_H
#define YK_CONFIG_PAGES_SYSTEM_CUTF8BYTESVALIDATOR_H

#include <QValidator>

namespace YKConfig {

// Keeps an edit's text within a number of bytes of its UTF-8 form: texts a
// device receives in that form (a device account's password) would
// otherwise be cut when stored, and no longer be what the operator typed.
// A change that would pass the limit is refused whole, so nothing is ever
// cut inside a character. Text set by the program is not limited.
class CUtf8BytesValidator : public QValidator {
    Q_OBJECT

public:
    CUtf8BytesValidator(int maxBytes, QObject* parent);

    int MaxBytes() const { return m_maxBytes; }
    State validate(QString& text, int& pos) const override;

private:
    int m_maxBytes;
};

}  // namespace YKConfig

#endif
