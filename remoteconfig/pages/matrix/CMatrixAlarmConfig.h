#ifndef YK_CONFIG_PAGES_MATRIX_CMATRIXALARMCONFIG_H
#define YK_CONFIG_PAGES_MATRIX_CMATRIXALARMCONFIG_H

#include <memory>

#include "CRecordPage.h"
#include "XRNetSDK.h"

namespace YKConfig {

class Ui_MatrixAlarmConfig;

// How the matrix reacts to its own alarms: seven kinds of exception, the
// temperature alarm with its limits and the hot-plug alarm, each with its
// actions; the last two with a switch and a weekly schedule. The alarm
// record is the page's slot at the panel's hub, saved by the page kit; one
// copy of it holds the edits of every type visited until Apply sends it.
class CMatrixAlarmConfig : public CRecordPage {
    Q_OBJECT

public:
    explicit CMatrixAlarmConfig(QWidget* parent);
    ~CMatrixAlarmConfig() override;

    // The panel's visit: starts again from the hub's copy of the record at
    // the first type. A read that fails is shown once and leaves Apply off:
    // a record never read is never written.
    void InitUI();
    bool ShowWnd() override;
    void ShowAlarmInfo(int type);
    void showSchedule(int type);
    // The limits, only while Temperature shows them enabled: hidden or
    // disabled fields are not the operator's to correct, so limits stored
    // out of range stop nothing else.
    bool checkAlarmValue();
    bool saveAlarm(int type);

    const NET_DVR_VIDEOPLATFORMALARMCFG& Record() const { return m_struAlarmCfg; }
    int CurrentType() const { return m_iCurAlarmType; }

public slots:
    void AlarmTypeChanged(int nIndex);
    void SetalarmState();
    void On_SaveButton_clicked() { Save(); }
    void OnShowAlarmInSchedule();

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureTextOf(int configId) const override;
    QPushButton* ApplyButton() override;
    // The matrix's own words for a refused write.
    void TellSaveFailed(int configId) override;
    // A matrix that answers it lacks the record is told so in the page's
    // words, and the next visit reads again.
    bool DisablesWhenLacking() const override { return false; }
    void TellLacking(int configId) override;

private:
    void SetScheduleText(const QString& text);
    void SelectType(int type);

    std::unique_ptr<Ui_MatrixAlarmConfig> m_ui;
    CRecordSlot<MatrixPlatformAlarmConfig>& m_alarm;
    // The page's copy: the record as read, with the edits of the types
    // left since.
    NET_DVR_VIDEOPLATFORMALARMCFG m_struAlarmCfg{};
    int m_iCurAlarmType = 0;
};

}  // namespace YKConfig

#endif
