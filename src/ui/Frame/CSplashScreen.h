#ifndef KELO_UI_CSPLASHSCREEN_H
#define KELO_UI_CSPLASHSCREEN_H

#include <QColor>
#include <QSplashScreen>
#include <QString>

// The start-up and closing splash screen: the language's picture with a
// message line and a version line. A click does not close it.
class CSplashScreen : public QSplashScreen {
    Q_OBJECT

public:
    explicit CSplashScreen(const QPixmap& picture);
    ~CSplashScreen() override;

    // Stores the message and puts it on screen before returning (pending
    // events are processed, user input excepted), so that it shows while the
    // caller goes on with long work on the GUI thread.
    void SetMessageInfo(const QString& text, Qt::Alignment alignment, const QColor& colour);
    // The same for the version line.
    void SetVersionInfo(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void drawContents(QPainter* painter) override;

private:
    void ShowNow();

    QString m_message;
    QString m_version;
    int m_alignment = Qt::AlignCenter;
    QColor m_colour = Qt::black;
};

#endif
