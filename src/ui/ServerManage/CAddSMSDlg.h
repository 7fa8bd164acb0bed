#ifndef KELO_UI_CADDSMSDLG_H
#define KELO_UI_CADDSMSDLG_H

#include <memory>

#include "InfoMgr/SMSMgr/CSMS.h"
#include "Public/CHandle.h"
#include "Public/Dialog/CBaseDialog.h"

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace KeloUiForMac {
class Ui_AddSMSDlgUi;
}

// Enters a new stream media server (empty handle) or changes the name,
// address and port of one. It closes Accepted only once the server is saved
// in the core and in the shared media server model; input faults show a tip
// at their field and keep it open.
class CAddSMSDlg : public CBaseDialog {
    Q_OBJECT

public:
    static constexpr int kMinPort = 554;

    CAddSMSDlg(const Kelo7310::CHandle<Kelo7310::CSMS>& server, QWidget* parent);
    ~CAddSMSDlg() override;

public slots:
    void OnAddSMS();
    void OnModifySMS();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Refuse(QLineEdit* field, const QString& text);
    unsigned int ReadPort() const;

    std::unique_ptr<KeloUiForMac::Ui_AddSMSDlgUi> m_ui;
    Kelo7310::CHandle<Kelo7310::CSMS> m_server;
};

#endif
