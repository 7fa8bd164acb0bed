#ifndef YK_CONFIG_FRAME_CMAXLENREGEXPVALIDATOR_H
#define YK_CONFIG_FRAME_CMAXLENREGEXPVALIDATOR_H

#include <QRegExpValidator>

namespace YKConfig {

// A pattern validator that also limits the text to a number of bytes in the
// library's locale encoding, the unit in which devices store free text. A
// text over the limit loses the character just typed, one per validation,
// so a pasted text sheds characters until it fits.
class CMaxLenRegExpValidator : public QRegExpValidator {
    Q_OBJECT

public:
    // -1: no limit.
    CMaxLenRegExpValidator(int maxLength, QObject* parent);

    State validate(QString& text, int& pos) const override;

protected:
    // The character just typed (before the cursor) is above `limit`; for
    // fields a device keeps in a one-byte character set. A pasted text is
    // judged by its last character alone.
    static bool TypedAbove(const QString& text, int pos, ushort limit);

private:
    int m_iMaxLength;
};

}  // namespace YKConfig

#endif
