#ifndef YK_CONFIG_PAGEKIT_MESSAGE_CBUSINESSINTERFACEMGR_H
#define YK_CONFIG_PAGEKIT_MESSAGE_CBUSINESSINTERFACEMGR_H

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <map>
#include <vector>

class QWidget;

namespace YKConfig {

// The library's one message service: information boxes, the bottom-right
// pop-ups, and the failure texts that join a page's words with the text of
// the calling thread's last error. Display always runs through the service's
// own signals, so a call from a worker is shown on the GUI thread, which owns
// the service.
class CBusinessInterfaceMgr : public QObject {
    Q_OBJECT

public:
    // The service; made on first use, which belongs on the GUI thread (the
    // library makes it while it initialises). Null, with the error (0, 1)
    // recorded, when it cannot be made: callers then show nothing.
    static CBusinessInterfaceMgr* Instance();
    // The service when it has been made; never makes it, so any thread may ask.
    static CBusinessInterfaceMgr* Existing();

    // An empty text shows nothing.
    void ShowInformation(const QString& text, QWidget* parent);
    void ShowInformation(const QString& text, const QString& title, QWidget* parent);
    // The texts one per line; shown even when the list is empty.
    void ShowInformation(QWidget* parent, const QList<QString>& texts, const QString& title);
    void ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent, bool openLinks);
    void ShowInfoAtRightBottomANDAddEvent(const QString& text, QWidget* parent);
    void HideInformation();
    void ShowSnapshotAtScreenRightBottom(const QString& path, QWidget* parent);
    void ShowEventInformation(const QString& text);
    void ShowLastErrorInfo(unsigned kind, unsigned code, QString prefix1, QString prefix2, QWidget* parent);

    // The prefix followed at once by the last error's text; empty, and
    // nothing shown, when the calling thread has no error.
    QString ShowLastErrorInfo(QWidget* parent, QString prefix, bool show);
    // "Get <name> failed." or "Save <name> failed." and the last error.
    QString ShowLastErrorInfoInConfig(QWidget* parent, QString name, bool get, bool show);
    // Which of several channels failed to save one setting; never shown
    // here, the pages gather such texts and show them together.
    QString ShowLastErrorInfoInConfig(QWidget* parent, std::map<int, int> failed, std::vector<int> channels,
                                      QString name, int unused, int firstIpChannel);
    // As ShowLastErrorInfo, with the serial code's text instead.
    QString ShowLastErrorInfoSerial(QWidget* parent, int code, QString prefix, bool show);
    // The last error is the SDK's "not supported".
    bool IsNotSupportForXRNetSDK();

signals:
    void SignalShowInformation(QString content, QWidget* parent, QString title);
    void SignalShowInformationAtScreenRightBottom(QString text, QWidget* parent, bool openLinks);
    void SignalHideInformation();
    void SignalShowSnapshotAtScreenRightBottom(QString path, QWidget* parent);

private slots:
    void OnShowInformation(QString strContent, QWidget* pParent, QString strTitle);
    void OnShowInformationAtScreenRightBottom(QString text, QWidget* parent, bool openLinks);
    void OnHideInformation();
    void OnShowSnapshotAtScreenRightBottom(QString path, QWidget* parent);

private:
    CBusinessInterfaceMgr();

    QString WithErrorText(QWidget* parent, const QString& prefix, const QString& errorText, bool show);

    static std::atomic<CBusinessInterfaceMgr*> m_pSelf;
};

}  // namespace YKConfig

#endif
