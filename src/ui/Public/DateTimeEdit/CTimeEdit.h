#ifndef KELO_UI_PUBLIC_DATETIMEEDIT_CTIMEEDIT_H
#define KELO_UI_PUBLIC_DATETIMEEDIT_CTIMEEDIT_H

#include "Public/GuiVariant.h"

#include <QTimeEdit>

KELO_WIDGET_NS_BEGIN

// The time field of the date-time pop-up: reports clicks so the pop-up can
// offer the grid of the section under the cursor, and takes the grid's value
// into that section.
class CTimeEdit : public QTimeEdit {
    Q_OBJECT

public:
    explicit CTimeEdit(QWidget* parent = nullptr);
    CTimeEdit(const QTime& time, QWidget* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void SignalClicked();

public slots:
    void OnChangeTime(int value);

private:
    void Init();
};

KELO_WIDGET_NS_END

#endif
