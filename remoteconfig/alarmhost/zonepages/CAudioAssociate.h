#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_CAUDIOASSOCIATE_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_CAUDIOASSOCIATE_H

#include <memory>
#include <vector>

#include <QStringList>

#include "CRecordPage.h"
#include "zonepages/AudioAssociationRules.h"

namespace YKConfig {

class CTableView;
class Ui_CAudioAssociate;

// The prompt audio an alarm panel plays when someone enters or leaves by a
// gateway (door) or sets off a zone: one row per gateway and zone whose
// name the panel gave, each with its audio choice.
class CAudioAssociate : public CRecordPage {
    Q_OBJECT

public:
    explicit CAudioAssociate(QWidget* parent = nullptr);
    ~CAudioAssociate() override;

    // Rebuilds the rows from the panel's current choices; choices not yet
    // applied go.
    bool ShowWnd() override;
    Ui_CAudioAssociate* Form() const { return m_ui.get(); }

public slots:
    void SlotSettings() { Save(); }

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override;

private:
    void AddRow(CTableView* table, const SAudioRow& row, int audio);
    static int RowChoice(CTableView* table, int row);
    void NoteNameFailed(bool* noted, const QString& name);

    std::unique_ptr<Ui_CAudioAssociate> m_ui;
    CRecordSlot<AudioAssociateConfig>& m_audio;
    std::vector<SAudioChoice> m_choices;
    // The failed reads of the visit under way, told together at its end.
    QStringList m_readFailures;
};

}  // namespace YKConfig

#endif
