#ifndef KELO_UI_EVENTMODEL_CEVENTMODEL_H
#define KELO_UI_EVENTMODEL_CEVENTMODEL_H

#include <QDateTime>
#include <QStandardItemModel>

// The client-wide event list: time and message, newest first, at most
// kMaxRows rows. Rows are only made on the GUI thread; producers post.
class CEventModel : public QStandardItemModel {
public:
    static constexpr int kMaxRows = 1000;

    explicit CEventModel(QObject* parent = nullptr);

    // Any thread: posts the message and returns at once.
    void OnAddEvent(const QString& text, const QDateTime& time);

protected:
    void customEvent(QEvent* event) override;
};

#endif
