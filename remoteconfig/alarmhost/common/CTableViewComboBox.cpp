#include "common/CTableViewComboBox.h"

namespace YKConfig {

CTableViewComboBox::CTableViewComboBox(QWidget* parent) : CComboBox(parent) {
    // Qt 5 dropped the text form of the change signal; the text is the
    // chosen entry's.
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { comboIndexChangeTemp(itemText(index)); });
}

void CTableViewComboBox::comboIndexChangeTemp(const QString& text) { emit comboIndexChange(text, m_iRow, m_iColumn); }

}  // namespace YKConfig
