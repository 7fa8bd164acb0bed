#ifndef YK_CONFIG_PAGES_STORAGE_CNPLUSONEDLGBASE_H
#define YK_CONFIG_PAGES_STORAGE_CNPLUSONEDLGBASE_H

#include <memory>

#include <QString>

#include "CContextPage.h"
#include "storage/CNPlusOnePartnerEdit.h"
#include "storage/CNPlusOneRules.h"

class QComboBox;

namespace YKConfig {

class CNPlusOneListing;

// What both N+1 dialogs (the disk page's and the backup machine's) do
// alike around their partners: the listing run, made on first use, and the
// add and delete chosen in the operation box, after which the dialog lists
// again. Each dialog lays out its own form and texts.
class CNPlusOneDlgBase : public CContextPage {
    Q_OBJECT

public:
    ~CNPlusOneDlgBase() override;

    // Lists the partners again and shows them as the dialog does.
    virtual void RefreshInfo() = 0;

    int AddMachine(int addWorking);
    int DeleteMachine(int all);
    QString GetErrInfo(int code) const;

public slots:
    // Runs the operation chosen in the box; a request the device took lists
    // the partners again.
    void OnAddDeleteBtnClicked();

protected:
    using CContextPage::CContextPage;

    // `operations`: the box whose item data is the chosen operation.
    void TakePartnerEdit(std::unique_ptr<CNPlusOnePartnerEdit> edit, QComboBox* operations);
    // The listing run of the hub's RAID operations, made on first use;
    // `backupMachine` as the listing takes it. Needs the hub.
    void MakeListing(bool backupMachine);
    bool HasListing() const { return m_pListing != nullptr; }
    // Runs the listing under its busy dialog and keeps what it found.
    void ListPartners();

    CNPlusOneRules::SPartners m_partners;

private:
    CNPlusOneListing* m_pListing = nullptr;
    std::unique_ptr<CNPlusOnePartnerEdit> m_partnerEdit;
    QComboBox* m_operations = nullptr;
};

}  // namespace YKConfig

#endif
