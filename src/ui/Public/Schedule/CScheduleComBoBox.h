#ifndef KELO_UI_PUBLIC_SCHEDULE_CSCHEDULECOMBOBOX_H
#define KELO_UI_PUBLIC_SCHEDULE_CSCHEDULECOMBOBOX_H

#include "Public/GuiVariant.h"

#include <QComboBox>

KELO_WIDGET_NS_BEGIN

// Shows the name of a schedule's template; opening it asks the owning page
// to run the schedule editor instead of dropping a list.
class CScheduleComBoBox : public QComboBox {
    Q_OBJECT

public:
    explicit CScheduleComBoBox(QWidget* parent = nullptr);

    void showPopup() override;

signals:
    void ShowDialog();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

KELO_WIDGET_NS_END

#endif
