#ifndef KELO_UI_ALARMEVENT_CEVENTMODEL_H
#define KELO_UI_ALARMEVENT_CEVENTMODEL_H

#include <QDateTime>
#include <QStandardItemModel>

#include <string>

#include "Public/CObserver.h"

// The client-wide event list: time and message, newest first, at most
// kMaxRows rows. Rows are only made on the GUI thread; producers post.
// Besides the program's own messages it shows the alarm core's arming
// failures and the results of the daily device clock synchronisation.
class CEventModel : public QStandardItemModel, public Kelo7310::CObserver {
    // For its own translation context; it has no signals or slots.
    Q_OBJECT

public:
    static constexpr int kMaxRows = 1000;

    // Observes the clock synchroniser and takes over the alarm core's
    // arming-error callback.
    explicit CEventModel(QObject* parent = nullptr);
    ~CEventModel() override;

    // Any thread: posts the message and returns at once.
    void OnAddEvent(const QString& text, const QDateTime& time);

    // The alarm core's arming-error callback; `user` is the model. Only
    // posts, so it is safe under the alarm core's callback lock.
    static void GuardErrorMsg(const std::string& text, void* user);

    // A finished synchronisation pass, on the synchroniser's thread: a row
    // per device, and an operation-log record per device set.
    void Update() override;

protected:
    void customEvent(QEvent* event) override;
};

#endif
