#ifndef KELO_UI_STATUSMOREWIDGET_H
#define KELO_UI_STATUSMOREWIDGET_H

#include <QFrame>

class QFormLayout;
class QLabel;

// The status panel's pop-up: who is logged in, at which level, since when.
// Keys that would confirm or close something, and a click beside it, only
// close the pop-up.
class StatusMoreWidget : public QFrame {
    Q_OBJECT

public:
    explicit StatusMoreWidget(QWidget* parent);

    // Nobody logged in: the texts stay as they were.
    void InitUser();

    QString UserText() const;
    QString UserTypeText() const;
    QString LoginTimeText() const;

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QFormLayout* m_layout = nullptr;
    QLabel* m_userCaption = nullptr;
    QLabel* m_typeCaption = nullptr;
    QLabel* m_timeCaption = nullptr;
    QLabel* m_user = nullptr;
    QLabel* m_type = nullptr;
    QLabel* m_time = nullptr;
};

#endif
