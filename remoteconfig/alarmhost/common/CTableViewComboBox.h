#ifndef YK_CONFIG_ALARMHOST_COMMON_CTABLEVIEWCOMBOBOX_H
#define YK_CONFIG_ALARMHOST_COMMON_CTABLEVIEWCOMBOBOX_H

#include "Public/ComboBox/CComboBox.h"

namespace YKConfig {

// A combo box in a table cell that tells which cell it sits in with every
// choice, so one slot serves the boxes of a whole table. The page sets the
// cell before it places the box.
class CTableViewComboBox : public CComboBox {
    Q_OBJECT

public:
    explicit CTableViewComboBox(QWidget* parent = nullptr);

    int m_iRow = 0;
    int m_iColumn = 0;

signals:
    void comboIndexChange(const QString& text, int iRow, int iColumn);

private slots:
    void comboIndexChangeTemp(const QString& text);
};

}  // namespace YKConfig

#endif
