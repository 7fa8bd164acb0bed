#ifndef KELO_UI_QTSINGLEAPPLICATION_QTSINGLEAPPLICATION_H
#define KELO_UI_QTSINGLEAPPLICATION_QTSINGLEAPPLICATION_H

#include <QApplication>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

namespace SharedTools {

// A QApplication that knows whether another process of the same user runs
// with the same application id. The first process holds a lock file in the
// user's runtime folder for its whole life (a crashed holder's stale lock is
// taken over) and listens on a local socket of the same name, so a later
// process can hand it a message before giving up.
class QtSingleApplication : public QApplication {
    Q_OBJECT

public:
    QtSingleApplication(const QString& appId, int& argc, char** argv);
    ~QtSingleApplication() override;

    // True when another process holds the id.
    bool isRunning() const { return m_running; }
    QString id() const { return m_appId; }
    // Delivers the text to the running instance; false when none listens
    // or it did not take the text within the time.
    bool sendMessage(const QString& message, int timeoutMs = 5000);

    // The lock file an id is held by, for the calling user.
    static QString lockFilePath(const QString& appId);

signals:
    void messageReceived(const QString& message);

private:
    static QString serverName(const QString& appId);
    void OnNewConnection();

    QString m_appId;
    bool m_running = false;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
};

}  // namespace SharedTools

#endif
