#ifndef KELO_UI_CADDDVRDIALOG_H
#define KELO_UI_CADDDVRDIALOG_H

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "Public/CHandle.h"
#include "Public/Dialog/CBaseDialog.h"
#include "orbis/UiORBIS_DEVICE_INFO.h"

class QKeyEvent;
class QWidget;

namespace KeloUiForMac {
class Ui_AddDVRWidgetClass;
}

// Registers an encoding device (empty handle: add mode), changes the
// connection data of a registered one (modify mode), or registers several
// devices the online search found with one user name and password (batch
// mode, reached from add mode only). Input faults show a tip at their field
// and keep the dialog open; Confirm never closes it by itself.
class CAddDvrDialog : public CBaseDialog {
    Q_OBJECT

public:
    // The address kinds the form lays itself out for.
    enum DomainState { DomainAddress = 0, DomainPrivate = 2 };
    static constexpr int kMinPort = 2000;
    // Port and login type of the two name-server protocols.
    static constexpr unsigned short kIpServerPort = 7071;
    static constexpr unsigned short kDdnsServerPort = 80;

    CAddDvrDialog(const Kelo7310::CHandle<Kelo7310::CDevice>& device, QWidget* parent);
    ~CAddDvrDialog() override;

    void ShowIPAndPort(const QString& address, const QString& port);
    void SetBatchMode();
    void SetBatchDevData(const QList<UiORBIS_DEVICE_INFO>& devices);
    bool IsBatchAddMode() const { return m_batch; }
    QList<unsigned int> GetBatchDeviceLshs() const { return m_batchLshs; }
    bool IsImportToGroup() const;
    unsigned int GetDeviceLsh() const { return m_deviceLsh; }

    // The address the maker's dynamic DNS fills in: the client setting
    // "DefaultDDNSServer" of "Setup.xml", empty when not set.
    static QString DefaultDdnsServer();

public slots:
    void DomainStateChanged(int state);
    void OnPrivateDomainChanged(bool bchecked);
    void OnAddDVR();
    void OnModifyDVR();
    void OnOrbisSearch();
    void OnBatchAddDVR();
    // `keyRefusal`: why the key at hand stored no password, said once
    // beside the devices it left out.
    void OnAddEnd(const QList<unsigned int>& listAddedDevlsh, const QStringList& addFailedList, bool bMax,
                  const QString& keyRefusal = QString());
    void OnImportEnd(const QStringList& importFailedList);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The form's fields as read for an add or a modification.
    struct Input {
        bool privateDomain = false;
        bool ipServer = false;
        QString name;
        QString address;
        QString identifier;
        QString userName;
        QString password;
        unsigned short port = 0;
    };
    Input ReadInput() const;
    // The field checks in their fixed order; false after the first fault
    // was shown. `self` is the device being modified, empty when adding.
    bool CheckInput(const Input& input, const Kelo7310::CHandle<Kelo7310::CDevice>& self);
    bool CheckCredentials(const QString& userName, const QString& password);
    void ShowFieldTip(QWidget* field, const QString& text);
    // Reports the two login failures the operator must hear of.
    void ReportLoginFailure(const Kelo7310::CHandle<Kelo7310::CDevice>& device);
    // A password the device's row cannot take (it holds another that
    // the key at hand cannot replace) is told, the dialog left open.
    bool RefusePassword(const QString& password);
    void RememberCredentials(const QString& userName, const QString& password);
    void ConfirmGoesTo(void (CAddDvrDialog::*slot)());

    std::unique_ptr<KeloUiForMac::Ui_AddDVRWidgetClass> m_ui;
    Kelo7310::CHandle<Kelo7310::CDevice> m_device;
    const bool m_modify;
    bool m_batch = false;
    QList<UiORBIS_DEVICE_INFO> m_batchDevices;
    QList<unsigned int> m_batchLshs;
    unsigned int m_deviceLsh = 0;
};

#endif
