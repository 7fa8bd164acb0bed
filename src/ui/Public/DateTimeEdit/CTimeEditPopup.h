#ifndef KELO_UI_PUBLIC_DATETIMEEDIT_CTIMEEDITPOPUP_H
#define KELO_UI_PUBLIC_DATETIMEEDIT_CTIMEEDITPOPUP_H

#include "Public/GuiVariant.h"

#include <QDateTimeEdit>
#include <QFrame>

class QTableWidget;
class QTableWidgetItem;

KELO_WIDGET_NS_BEGIN

// The hour grid (0 to 23) or the five-minute grid (0 to 55) shown above the
// date-time pop-up's time field; a press on a number hides it and reports
// the number.
class CTimeEditPopup : public QFrame {
    Q_OBJECT

public:
    CTimeEditPopup(QDateTimeEdit::Section section, QWidget* parent = nullptr);

    QTableWidget* Table() const { return m_table; }

signals:
    void SignalTimeChanged(int value);

public slots:
    void OnItemPressed(QTableWidgetItem* item);

private:
    QTableWidget* m_table = nullptr;
};

KELO_WIDGET_NS_END

#endif
