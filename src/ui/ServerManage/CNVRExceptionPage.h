#ifndef KELO_UI_CNVREXCEPTIONPAGE_H
#define KELO_UI_CNVREXCEPTIONPAGE_H

#include <QCoreApplication>

class CNVRConfigNotices;
class CNVRConfigSession;

namespace KeloUiForMac {
class Ui_NVRWndConfig;
}

// The exception page: for each exception type the server knows, whether it
// sounds and whether it is told to the centre. The form shows one type at a
// time; its boxes go into the record whenever another type is picked or
// Save collects.
class CNVRExceptionPage {
    Q_DECLARE_TR_FUNCTIONS(CNVRConfig)

public:
    CNVRExceptionPage(KeloUiForMac::Ui_NVRWndConfig& ui, CNVRConfigSession& session, const CNVRConfigNotices& notices);

    void Visit();
    void Show();
    void TypeChanged(int index);
    void Collect();
    void Save();

private:
    void SetControlsEnabled(bool enabled);

    KeloUiForMac::Ui_NVRWndConfig& m_ui;
    CNVRConfigSession& m_session;
    const CNVRConfigNotices& m_notices;
};

#endif
