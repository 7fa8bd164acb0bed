#ifndef KELO_UI_CNVRCHANNELSPAGE_H
#define KELO_UI_CNVRCHANNELSPAGE_H

#include <QCoreApplication>
#include <QItemSelection>
#include <QString>

class CModelManager;
class CNVRConfigNotices;
class CNVRConfigSession;
class QWidget;

namespace KeloUiForMac {
class Ui_NVRWndConfig;
}
namespace Kelo7310 {
class CNVRMgr;
}

// The channels page: the server's IP channels as a list the operator adds
// to and deletes from. It edits the working channel record directly (the
// rules over the record live in CNVRIpChannels); Save writes the record and
// binds the client's cameras to what was configured. The schedule and file
// pages list the same channels, so an added or deleted channel shows there
// too once they were shown.
class CNVRChannelsPage {
    Q_DECLARE_TR_FUNCTIONS(CNVRConfig)

public:
    CNVRChannelsPage(KeloUiForMac::Ui_NVRWndConfig& ui, CNVRConfigSession& session, const CNVRConfigNotices& notices,
                     QWidget* window, CModelManager& models, Kelo7310::CNVRMgr& servers);

    void Show();
    void Visit();
    void Add();
    void Delete();
    void SelectionChanged(const QItemSelection& selected);
    // The selected channel's name and the client's groups holding it.
    QString SelectedInfo() const;
    void Save();
    // The selected channel's groups in a small window of their own.
    void ShowSelectedInfoWindow();

private:
    KeloUiForMac::Ui_NVRWndConfig& m_ui;
    CNVRConfigSession& m_session;
    const CNVRConfigNotices& m_notices;
    QWidget* m_window;
    CModelManager& m_models;
    Kelo7310::CNVRMgr& m_servers;
};

#endif
