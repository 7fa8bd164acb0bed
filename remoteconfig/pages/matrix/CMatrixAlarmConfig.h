#ifndef YK_CONFIG_PAGES_MATRIX_CMATRIXALARMCONFIG_H
#define YK_CONFIG_PAGES_MATRIX_CMATRIXALARMCONFIG_H

#include <memory>

#include "matrix/CMatrixPanelPage.h"
#include "XRNetSDK.h"
#include "matrix/CMatrixReadState.h"

namespace YKConfig {

class Ui_MatrixAlarmConfig;

// How the matrix reacts to its own alarms: seven kinds of exception, the
// temperature alarm with its limits and the hot-plug alarm, each with its
// actions; the last two with a switch and a weekly schedule. One copy of
// the matrix's alarm record holds the edits of every type visited until
// Apply sends it through the matrix model.
class CMatrixAlarmConfig : public CMatrixPanelPage {
    Q_OBJECT

public:
    explicit CMatrixAlarmConfig(QWidget* parent);
    ~CMatrixAlarmConfig() override;

    // Starts again from the matrix model's copy at the first type. A read
    // that fails is shown once and leaves Apply off: a record never read is
    // never written.
    void InitUI();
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
    void On_SaveButton_clicked();
    void OnShowAlarmInSchedule();

private:
    void SetScheduleText(const QString& text);
    void SelectType(int type);

    std::unique_ptr<Ui_MatrixAlarmConfig> m_ui;
    NET_DVR_VIDEOPLATFORMALARMCFG m_struAlarmCfg{};
    int m_iCurAlarmType = 0;
    // Read on every visit; the panel's first visit, right after making the
    // page, reports a failure, and the construction's read does not.
    CMatrixReadState m_read;
};

}  // namespace YKConfig

#endif
