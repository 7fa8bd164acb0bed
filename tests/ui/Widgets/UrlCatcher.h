#ifndef KELO_TESTS_UI_WIDGETS_URLCATCHER_H
#define KELO_TESTS_UI_WIDGETS_URLCATCHER_H

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

namespace kelotest {

// Takes what the desktop would open for a URL scheme while it lives, so a
// test sees exactly which folder a link opens.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    explicit UrlCatcher(const QString& scheme) : m_scheme(scheme) {
        QDesktopServices::setUrlHandler(scheme, this, "Open");
    }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(m_scheme); }

    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened << url; }

private:
    QString m_scheme;
};

}  // namespace kelotest

#endif
