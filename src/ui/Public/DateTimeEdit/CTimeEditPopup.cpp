#include "Public/DateTimeEdit/CTimeEditPopup.h"

#include "Public/DateTimeEdit/TimeEditPopupForms.h"

KELO_WIDGET_NS_BEGIN

CTimeEditPopup::CTimeEditPopup(QDateTimeEdit::Section section, QWidget* parent) : QFrame(parent) {
    if (section == QDateTimeEdit::HourSection) {
        KELO_VARIANT_NAME(KeloUiForMac, YKConfig)::Ui_HourTimeEditPopupClass form;
        form.setupUi(this);
        m_table = form.tableWidget;
    } else {
        KELO_VARIANT_NAME(KeloUiForMac, YKConfig)::Ui_MinuteTimeEditPopupClass form;
        form.setupUi(this);
        m_table = form.tableWidget;
    }
    connect(m_table, &QTableWidget::itemPressed, this, &CTimeEditPopup::OnItemPressed);
}

void CTimeEditPopup::OnItemPressed(QTableWidgetItem* item) {
    if (item == nullptr) {
        return;
    }
    hide();
    emit SignalTimeChanged(item->text().toInt(nullptr, 10));
}

KELO_WIDGET_NS_END
