#ifndef YK_CONFIG_PAGES_ALARM_CEVENTEXCEPTION_H
#define YK_CONFIG_PAGES_ALARM_CEVENTEXCEPTION_H

#include <memory>
#include <vector>

#include <QStringList>

#include "CRecordPage.h"
#include "XRNetSDK.h"
#include "alarm/CEventExceptionRules.h"

class QCheckBox;

namespace YKConfig {

class Ui_Exception;

// What the device does on each of its exceptions (a full or failed disk, a
// broken network, a lost video signal...): the linkage actions and the
// alarm outputs of every kind. One kind is shown at a time; the edits of
// every kind go to the hub's working copy as the operator moves between
// them, and "Apply" sends them all in one write. A handling record that
// could not be read is reported once and never written.
class CEventException : public CRecordPage {
    Q_OBJECT

public:
    explicit CEventException(QWidget* parent);
    ~CEventException() override;

    bool ShowWnd() override;

    DWORD CurrentType() const { return m_dwCurrentType; }
    int LocalRowCount() const { return m_iLocalRowCount; }
    int IpRowCount() const { return m_iIpRowCount; }
    bool RecordRead() const { return m_exception.WasRead(); }
    const NET_DVR_EXCEPTION_V40& Record() const { return m_struException; }

public slots:
    void OnSlotApply() { Save(); }
    void GetExceptionType(int index);
    void SetExceptionAlarmOutState();

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override { return tr("Exception"); }
    QString SaveFailureName() const override { return tr("exception handling"); }
    QPushButton* ApplyButton() override;
    // The device's refusal of the record is told as any failed read.
    bool ReportsLackingAsFailure() const override { return true; }

private:
    typedef CEventExceptionRules::EBox EBox;

    void BuildTypeList();
    void BuildBoxesAndTable();
    void ShowType(DWORD type);
    void StoreType();
    QCheckBox* Box(EBox box) const;
    // The shown kind's boxes and checked output rows as the widgets hold them.
    CEventExceptionRules::BoxStates CurrentBoxes() const;
    std::vector<int> CurrentOutputs() const;

    std::unique_ptr<Ui_Exception> m_ui;
    DWORD m_dwCurrentType = 0;
    int m_iLocalRowCount = 0;
    int m_iIpRowCount = 0;
    // The whole copy (over half a megabyte) lives in the page, which the
    // window allocates; it is never copied onto the stack. The record is
    // packed: aligned here, its lists can be walked as words.
    alignas(8) NET_DVR_EXCEPTION_V40 m_struException;
    // The device keeps one handling record, under channel 0.
    CRecordSlot<ExceptionV40Config>& m_exception;
    // The shown kind's boxes and outputs as the last show left them.
    CEventExceptionRules::BoxStates m_shownBoxes;
    std::vector<int> m_shownOutputs;
    // What the showing could not read of the output lists and the IP
    // channel groups, each text taken with its read's error.
    QStringList m_unreadLists;
};

}  // namespace YKConfig

#endif
