#ifndef KELO_UI_CADDNVRDIALOG_H
#define KELO_UI_CADDNVRDIALOG_H

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

#include "InfoMgr/NVRMgr/NVR/CNVR.h"
#include "Public/CHandle.h"
#include "Public/Dialog/CBaseDialog.h"
#include "orbis/UiORBIS_DEVICE_INFO.h"

class QKeyEvent;
class QWidget;

namespace KeloUiForMac {
class Ui_AddDVRWidgetClass;
}

// Registers a storage server (empty handle: add mode), changes the
// connection data of a registered one (modify mode), or registers several
// servers the online search found with one user name and password (batch
// mode, reached from add mode only). Built on the add-device form with its
// protocol and import rows hidden. Input faults show a tip at their field
// and keep the dialog open; Confirm never closes it by itself.
class CAddNvrDialog : public CBaseDialog {
    Q_OBJECT

public:
    static constexpr int kMinPort = 2000;

    CAddNvrDialog(const Kelo7310::CHandle<Kelo7310::CNVR>& server, QWidget* parent);
    ~CAddNvrDialog() override;

    void ShowIPAndPort(const QString& address, const QString& port);
    void SetBatchMode();
    void SetBatchDevData(const QList<UiORBIS_DEVICE_INFO>& devices);
    bool IsBatchAddMode() const { return m_batch; }

public slots:
    void DomainStateChanged(int state);
    void OnAddNVR();
    void OnModifyNVR();
    void OrbisSearch();
    void OnBatchAddNVR();
    // `keyRefusal`: why the key at hand stored no password, said once
    // beside the devices it left out.
    void OnAddEnd(const QList<unsigned int>& listAddedDevlsh, const QStringList& addFailedList, bool bMax,
                  const QString& keyRefusal = QString());

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Input {
        bool privateDomain = false;
        QString name;
        QString address;
        QString identifier;
        QString userName;
        QString password;
        unsigned short port = 0;
    };
    Input ReadInput() const;
    // The field checks in their fixed order; false after the first fault was
    // shown. `self` is the server being modified, empty when adding.
    bool CheckInput(const Input& input, const Kelo7310::CHandle<Kelo7310::CNVR>& self);
    bool CheckCredentials(const QString& userName, const QString& password);
    void ShowFieldTip(QWidget* field, const QString& text, bool focus = true);
    // Tells of the two login failures the operator must hear of.
    void ReportLoginFailure(const Kelo7310::CHandle<Kelo7310::CNVR>& server);
    // A password the server's row cannot take (it holds another that
    // the key at hand cannot replace) is told, the dialog left open.
    bool RefusePassword(const std::string& password);
    void RememberCredentials(const QString& userName, const QString& password);
    void ConfirmGoesTo(void (CAddNvrDialog::*slot)());

    std::unique_ptr<KeloUiForMac::Ui_AddDVRWidgetClass> m_ui;
    Kelo7310::CHandle<Kelo7310::CNVR> m_server;
    const bool m_modify;
    bool m_batch = false;
    // Set when the operator cancelled the batch: no summary is shown then.
    bool m_cancelled = false;
    QList<UiORBIS_DEVICE_INFO> m_batchDevices;
};

#endif
