#ifndef YK_CONFIG_PAGES_STORAGE_CNPLUSONEPARTNEREDIT_H
#define YK_CONFIG_PAGES_STORAGE_CNPLUSONEPARTNEREDIT_H

#include <functional>

#include <QString>

#include "XRNetSDK.h"

class QLineEdit;
class QWidget;

namespace YKConfig {

class CPageContext;
class CTableView;

// The adding and deleting of N+1 partners as both N+1 dialogs do it: the
// address checked at its field, whether the table lists it, the device's
// answer kept and told. The dialogs differ only in the hooks: what an add
// sends, whether a standby machine is there already, and checks of their
// own before a request.
class CNPlusOnePartnerEdit {
public:
    struct SHooks {
        // The block of an add of a working (or standby) machine.
        std::function<NET_DVR_N_PLUS_ONE_DEVICE_PARAM(bool addWorking)> addBlock;
        // Whether a standby machine is known already; only one may be added.
        std::function<bool()> standbyKnown;
        // Checks of the dialog's own before a request; false: one refused at
        // its field, and nothing is sent.
        std::function<bool(int operation)> moreChecks;
    };

    // `backupMachine`: the backup machine's dialog, whose refusals move the
    // focus only to an empty address, which tells only failed answers, and
    // whose error texts are its own.
    CNPlusOnePartnerEdit(QWidget* dialog, QLineEdit* address, CTableView* table, int addressColumn, bool backupMachine,
                         SHooks hooks);

    // The operation chosen in the dialog's box (CNPlusOneRules::EOperation);
    // true when the device took it, so the dialog lists the partners again.
    bool Run(const CPageContext& context, int operation);
    int AddMachine(const CPageContext& context, int addWorking);
    int DeleteMachine(const CPageContext& context, int all);
    // The text of an add's or delete's answer.
    QString ResultText(int code) const;

private:
    int Send(const CPageContext& context, NET_DVR_N_PLUS_ONE_DEVICE_PARAM& block, bool add);

    QWidget* m_dialog;
    QLineEdit* m_address;
    CTableView* m_table;
    int m_addressColumn;
    bool m_backupMachine;
    SHooks m_hooks;
    int m_result = 0;
    bool m_listed = false;
};

}  // namespace YKConfig

#endif
