#include "common/AlarmHostPageSteps.h"

#include <QComboBox>

namespace YKConfig {

void SelectItemByValue(QComboBox* box, int value) {
    if (box == nullptr) {
        return;
    }
    // findData compares variants loosely; the panel's byte must match exactly.
    for (int i = 0; i < box->count(); ++i) {
        bool ok = false;
        if (box->itemData(i).toInt(&ok) == value && ok) {
            box->setCurrentIndex(i);
            return;
        }
    }
    box->setCurrentIndex(-1);
}

int SelectedItemValue(const QComboBox* box) {
    if (box == nullptr || box->currentIndex() < 0) {
        return 0;
    }
    return box->currentData().toInt();
}

}  // namespace YKConfig
