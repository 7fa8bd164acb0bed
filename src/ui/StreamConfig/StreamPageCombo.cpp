/*
 * Turns a combo's current item into an optional number, empty when none is current.
 */
#include "StreamConfig/StreamPageCombo.h"

namespace StreamPageCombo {

std::optional<int> CurrentValue(const QComboBox* combo) {
    if (combo->currentIndex() < 0) {
        return std::nullopt;
    }
    return combo->currentData().toInt();
}

}  // namespace StreamPageCombo
