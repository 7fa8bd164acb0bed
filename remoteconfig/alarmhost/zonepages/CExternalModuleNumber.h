#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_CEXTERNALMODULENUMBER_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_CEXTERNALMODULENUMBER_H

#include <map>
#include <memory>

#include <QString>
#include <QVariant>

#include "CPageContext.h"
#include "Public/Dialog/CBaseDialog.h"
#include "RecordSlot.h"
#include "zonepages/ModuleNumberRules.h"

namespace YKConfig {

class CTableView;
class CTableViewComboBox;
class Ui_LinkCopyUI;

// Which expansion module, and which of its channels, every zone or every
// trigger sits on. Points on a module with channels get an address and a
// channel list; Apply writes each changed point back into the record it was
// read from, and the dialog stays open.
class CExternalModuleNumber : public CBaseDialog {
    Q_OBJECT

public:
    CExternalModuleNumber(ModuleNoType kind, CDevConfigUnify* hub, QWidget* parent = nullptr);
    ~CExternalModuleNumber() override;

    CTableView* Table() const;

signals:
    void DefenceSaved(int zone);
    void TriggerSaved(int trigger);

public slots:
    void ClickOkBtn();
    void OnModuleAddrComboIndexChanged(const QString& text, int row, int column);
    void Refresh();

private:
    void Init();
    void doSetRow(int row, const tagModuleParam& module);
    void SaveModuleNo();
    void InitCombox(CTableViewComboBox* list, int first, int last, int invalidValue);
    void FillCombox(CTableViewComboBox* list, const std::vector<SModuleEntry>& entries);
    void ComboxSelectByData(CTableViewComboBox* list, const QVariant& data);
    CTableViewComboBox* ListAt(int row, int column) const;

    std::unique_ptr<Ui_LinkCopyUI> m_ui;
    ModuleNoType m_eKind;
    CDevConfigUnify* m_pHub;  // the window's
    CPageContext m_context;
    bool m_bRefreshConnected = false;
    // The records as read, by the index each was read with.
    std::map<int, std::unique_ptr<CRecordSlot<ZoneConfig>>> m_mapZones;
    std::map<int, std::unique_ptr<CRecordSlot<TriggerConfig>>> m_mapTriggers;
};

}  // namespace YKConfig

#endif
