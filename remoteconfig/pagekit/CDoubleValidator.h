#ifndef YK_CONFIG_FRAME_CDOUBLEVALIDATOR_H
#define YK_CONFIG_FRAME_CDOUBLEVALIDATOR_H

#include <QDoubleValidator>

namespace YKConfig {

// Decimal numbers in standard notation, stricter than the toolkit's: no
// "00" or "-00" at the start, no "+" and no grouping ",".
class CDoubleValidator : public QDoubleValidator {
    Q_OBJECT

public:
    explicit CDoubleValidator(QObject* parent);
    CDoubleValidator(double bottom, double top, int decimals, QObject* parent);

    State validate(QString& text, int& pos) const override;
    // Drops the grouping commas.
    void fixup(QString& text) const override;
};

}  // namespace YKConfig

#endif
