#ifndef KELO_UI_PUBLIC_SCHEDULE_SCHEDULEDAYSELECT_H
#define KELO_UI_PUBLIC_SCHEDULE_SCHEDULEDAYSELECT_H

#include "Public/GuiVariant.h"

#include <QFrame>

#include <memory>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;

namespace KELO_VARIANT_NAME(KeloUiForMac, YKConfig) {
    class Ui_ScheduleDaySelect;
}

KELO_WIDGET_NS_BEGIN

// The pop-up that picks the days a schedule day is copied to. It is made
// once per editor and keeps its boxes between uses; OK reports every checked
// day (1 Monday ... 7 Sunday, 8 holiday) in the order of its box group.
class ScheduleDaySelect : public QFrame {
    Q_OBJECT

public:
    ScheduleDaySelect(QWidget* parent, bool holiday);
    ~ScheduleDaySelect() override;

    // The "All" box, the boxes of days 1 to 8, and OK and Cancel.
    QCheckBox* AllBox() const;
    QCheckBox* DayBox(int day) const;
    QAbstractButton* OkButton() const;
    QAbstractButton* CancelButton() const;

signals:
    void CheckedDay(int iDay);

public slots:
    void OnClickOkBtn();
    void OnStateChanged(int state);
    // The library's "All" and day boxes report clicks, not states.
    void OnStateChanged();
    void OnSingleStateChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<KELO_VARIANT_NAME(KeloUiForMac, YKConfig)::Ui_ScheduleDaySelect> m_ui;
};

KELO_WIDGET_NS_END

#endif
