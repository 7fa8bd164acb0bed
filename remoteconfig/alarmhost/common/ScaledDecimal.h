#ifndef YK_CONFIG_ALARMHOST_COMMON_SCALEDDECIMAL_H
#define YK_CONFIG_ALARMHOST_COMMON_SCALEDDECIMAL_H

#include <QString>

namespace YKConfig {

// The panel keeps measured values as integers of a fixed unit (tenths,
// hundredths, thousandths); the pages show and take them as decimal texts.
// Every alarm-host page converts through these two, so what one page shows
// another reads back to the same integer.

// The fixed-point text of a scaled integer: as many fraction digits as the
// power of ten `divisor` has, one leading minus (253 / 10 -> "25.3",
// -105 / 10 -> "-10.5").
QString ScaledDecimalText(int value, int divisor);

// The decimal text times `factor`, rounded to the nearest unit ("1.004" x
// 1000 -> 1004, "-1.5" x 1000 -> -1500). False for a text that is no number
// or whose scaled value leaves the int range; `value` is then untouched.
bool ScaledDecimalValue(const QString& text, int factor, int* value);

}  // namespace YKConfig

#endif
