#ifndef YK_CONFIG_FRAME_CWARNINFODLG_H
#define YK_CONFIG_FRAME_CWARNINFODLG_H

#include <QObject>
#include <QString>

class QWidget;

namespace YKConfig {

// What the pages call to tell or ask the operator through a CWarnDlg, and
// the route by which any thread hands an information box to the thread that
// first asked for the instance (the GUI thread).
class CWarnInfoDlg : public QObject {
    Q_OBJECT

public:
    CWarnInfoDlg();

    // An information box; a null parent gives a top-level box.
    static int showMessageInfo(const QString& title, const QString& text, QWidget* parent);
    // A confirmation: 1 when confirmed; -1, and nothing shown, for a null
    // parent.
    static int CheckMessageInfo(const QString& title, const QString& text, QWidget* parent);

    static CWarnInfoDlg* Instance();
    // The parent of the boxes that SendShowMsgInfo opens.
    static void SetParentWnd(QWidget* parent);

    // Any thread.
    void SendShowMsgInfo(QString title, QString text);

signals:
    void ShowMsgInfoSig(QString strTitle, QString strContent);

public slots:
    void ShowMsgInfo(QString strTitle, QString strContent);

private:
    static QWidget* m_pParentWnd;
};

}  // namespace YKConfig

#endif
