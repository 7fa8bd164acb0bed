#include "QtSingleApplication/QtSingleApplication.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <unistd.h>

namespace SharedTools {

namespace {

// The id may hold anything; the file and socket names get a digest of it
// together with the user, so two users on one machine never meet.
QString KeyOf(const QString& appId) {
    const QByteArray digest = QCryptographicHash::hash(
        (appId + QLatin1Char('/') + QString::number(::getuid())).toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("qtsingleapp-") + QString::fromLatin1(digest.toHex().left(16));
}

QString RuntimeFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    QDir().mkpath(folder);
    return folder;
}

}  // namespace

QtSingleApplication::QtSingleApplication(const QString& appId, int& argc, char** argv)
    : QApplication(argc, argv), m_appId(appId) {
    m_lock = std::make_unique<QLockFile>(lockFilePath(appId));
    // A lock whose holder died is taken over (QLockFile checks the pid); a
    // running holder's lock must never turn stale with age, as it would
    // after the default 30 seconds.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        m_running = m_lock->error() == QLockFile::LockFailedError;
        return;
    }
    m_server = new QLocalServer(this);
    const QString name = serverName(appId);
    QLocalServer::removeServer(name);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (m_server->listen(name)) {
        connect(m_server, &QLocalServer::newConnection, this, &QtSingleApplication::OnNewConnection);
    }
}

QtSingleApplication::~QtSingleApplication() {
    if (m_server != nullptr) {
        m_server->close();
    }
}

QString QtSingleApplication::lockFilePath(const QString& appId) {
    return RuntimeFolder() + QLatin1Char('/') + KeyOf(appId) + QStringLiteral(".lock");
}

QString QtSingleApplication::serverName(const QString& appId) {
    return RuntimeFolder() + QLatin1Char('/') + KeyOf(appId) + QStringLiteral(".socket");
}

bool QtSingleApplication::sendMessage(const QString& message, int timeoutMs) {
    if (!m_running) {
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(serverName(m_appId));
    if (!socket.waitForConnected(timeoutMs)) {
        return false;
    }
    QByteArray block;
    QDataStream out(&block, QIODevice::WriteOnly);
    out << message;
    socket.write(block);
    return socket.waitForBytesWritten(timeoutMs);
}

void QtSingleApplication::OnNewConnection() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            QDataStream stream(socket);
            stream.startTransaction();
            QString message;
            stream >> message;
            if (stream.commitTransaction()) {
                emit messageReceived(message);
            }
        });
    }
}

}  // namespace SharedTools
