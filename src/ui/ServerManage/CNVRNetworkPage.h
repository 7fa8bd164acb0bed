#ifndef KELO_UI_CNVRNETWORKPAGE_H
#define KELO_UI_CNVRNETWORKPAGE_H

#include <QCoreApplication>
#include <QString>

class CNVRConfigNotices;
class CNVRConfigSession;
class QWidget;

namespace KeloUiForMac {
class Ui_NVRWndConfig;
}

// The network page: the network record on the form, with the NTP, DDNS and
// advanced settings in dialogs of their own. The three records are read at
// the first visit; one that could not be read keeps its controls disabled
// and is never written.
class CNVRNetworkPage {
    Q_DECLARE_TR_FUNCTIONS(CNVRConfig)

public:
    CNVRNetworkPage(KeloUiForMac::Ui_NVRWndConfig& ui, CNVRConfigSession& session, const CNVRConfigNotices& notices,
                    QWidget* window);

    void Visit();
    void Show();
    // The first field whose text the record cannot take, with its message;
    // null when all are fine or the record is not written.
    QWidget* RefusedField(QString* message) const;
    void Collect();
    void Save();
    void EditNtp();
    void EditDdns();
    void EditAdvanced();

private:
    void SetControlsEnabled(bool enabled);

    KeloUiForMac::Ui_NVRWndConfig& m_ui;
    CNVRConfigSession& m_session;
    const CNVRConfigNotices& m_notices;
    QWidget* m_window;
};

#endif
