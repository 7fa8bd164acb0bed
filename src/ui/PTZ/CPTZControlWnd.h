#ifndef KELO_UI_CPTZCONTROLWND_H
#define KELO_UI_CPTZCONTROLWND_H

#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "PTZ/CChannelPTZState.h"
#include "PTZ/CPTZControl.h"
#include "Public/CHandle.h"
#include "Public/Dialog/CBaseDialog.h"
#include "XRNetSDK.h"

#include <QModelIndex>
#include <QPoint>
#include <QString>

#include <memory>

namespace Kelo7310 {
class CPreviewStream;
}
namespace KeloUiForMac {
class Ui_CPTZControlClass;
class Ui_CPTZAddPatrolPath;
namespace Ui {
class CPTZAddPatrolPath;
}
}  // namespace KeloUiForMac
class CWidgetTimer;
class QKeyEvent;

// The PTZ side panel: direction pad, lens, speed, 3D positioning, light,
// wiper, and the camera's presets, pattern and patrol routes. Live view
// shares one panel; each e-map pop-up and the camera settings view have
// their own. It steers the camera of the one preview it is bound to;
// binding checks the PTZ right on that camera, and a panel without the
// right stays bound (its displays follow the channel) but sends nothing.
// Modes live on the channel and every change reaches all panels of that
// channel through the registry. GUI thread only.
class CPTZControlWnd : public CBaseDialog {
    Q_OBJECT

public:
    // Speed used when a command asks for none, until the slider moves.
    static constexpr int kDefaultSpeed = 4;

    CPTZControlWnd(QWidget* parent, PTZType kind);
    // The live grid's first form; the flags add to the panel's own.
    CPTZControlWnd(QWidget* parent, Qt::WindowFlags flags);
    ~CPTZControlWnd() override;

    // Null, or a preview that is not running, releases the camera.
    bool SetControlHandle(Kelo7310::CPreviewStream* preview);
    // The preview bound now; null while unbound.
    Kelo7310::CPreviewStream* GetControlHandle() const { return m_bPreviewBound ? m_pPreviewStream : nullptr; }
    Kelo7310::CHandle<Kelo7310::CStream> GetStream() const;
    Kelo7310::CHandle<Kelo7310::CChannel> GetHChannel() const;

    void SetEnableControl(bool enable);
    bool IsEnableControl() const;

    // One entry for the owners' basic commands: 2 light, 3 wiper and 29
    // auto pan toggle; 39 goes to the preset passed as `stop`; directions
    // and lens take the slider's speed for a speed of 0 or less.
    bool PTZControl(unsigned int command, unsigned int stop, int speed);
    bool CallPtzBasicFunc(unsigned int command, unsigned int stop, int speed);
    bool ChangeAutoTurnState();
    bool ChangeLightState();
    bool ChangeWiperState();
    bool CallPreset(unsigned int preset);
    bool PTZSelZoomIn(NET_DVR_POINT_FRAME* frame);
    // Marks auto pan, the running pattern and 3D positioning ended on the
    // channel; no command goes out.
    void StopAutoPattern3DPos(bool autoPan, bool pattern, bool position3D);
    void UpdateBtnsPattern();
    // Hides the panel and lets the camera go.
    void ClosePtzWnd();
    // Out of sight with the page it stands over, still bound, and back
    // with that page: only when it was shown as the page went and was
    // neither closed nor shown otherwise since.
    void HideWithPage();
    void ShowWithPage();
    void Set3DsetVisible(bool visible);
    // Shows a change of the channel's state; the registry calls it.
    void UpdateState(CChannelPTZState state, int value);
    void InitPTZTables();
    // The code of a pad or lens button; all bits set for anything else and
    // for a disabled button.
    unsigned int GetPTZCommand(QObject* button) const;

    // The speed a command without one uses: the slider's.
    int GetSpeed() const;

    // The form, for the owners' layout and the tests.
    KeloUiForMac::Ui_CPTZControlClass* Form() const { return m_ui.get(); }

    // Point dialogs of the patrol tab.
    void InitPatrolPathCfgDlg(KeloUiForMac::Ui::CPTZAddPatrolPath* ui);
    void GetPatrolPathInfo(KeloUiForMac::Ui::CPTZAddPatrolPath* ui, QString& name, int& preset, int& time, int& speed);
    bool SavePatrolPathInfo(CPTZControl* control, int route, int point, int preset, int time, int speed);

signals:
    void UpdateBtnsStateSig();
    void UpdateTableSig();
    void SetDefaultTableSig();
    void SignalPTZWndClosed();
    void SignalOpen3DPos();
    void ClosePresetDlg();

public slots:
    void OnAutoTurn();
    void OnClickBtn3D();
    void OnClickBtnLight();
    void OnClickBtnWiper();
    void ClickBtnOneKeyFocus();
    void ClickBtnResetPosition();
    void OnUpdateBtnsState();
    void OnUpdateLightIcon();
    void OnUpdateWiperIcon();
    void OnClickedCloseBtn();
    void OnTabChanged(int iTabIndex);

    // Presets and pattern.
    void OnUpdateTable();
    void OnSetTablesDefault();
    void OnClickBtnPresetRun();
    void OnDoubleClickedPreset(const QModelIndex& miIndex);
    void OnClickBtnPresetEdit();
    void OnSavePresetData(QString strPresetName, QPoint Editpoint);
    void OnClickBtnPresetRemove();
    void OnClickBtnPatternStart();
    void OnClickBtnPatternEnd();
    void OnClickBtnPatternRun();
    void OnStopRunPattern();

    // Patrols.
    void OnChangePatrolRoute(int iIndex);
    void OnPatrolTableClicked(const QModelIndex& index);
    void OnDoubleClickedPatrol(const QModelIndex& index);
    void OnClickBtnPatrolEdit();
    void OnClickBtnPatrolRun();
    void OnClickBtnPatrolStop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Build(PTZType kind);
    bool ToggleMode(unsigned int command, bool (CPTZControl::*isOn)() const, bool (CPTZControl::*setOn)(bool),
                    CChannelPTZState state);
    // A pattern command; the channel's mode follows once the camera accepted.
    bool PatternCommand(unsigned int command, bool (CPTZControl::*setMode)(bool), bool on);
    void SetButtonActive(QWidget* button, bool active);
    void ShowLight(bool on);
    void ShowWiper(bool on);
    // One-touch focus and lens initialisation go to the SDK directly.
    void LensCall(bool focus);
    QString DefaultPresetName(int preset) const;
    QString StoredPresetName(int preset) const;
    // The preset table's current row, -1 without one.
    int CurrentPresetRow() const;

    void SetBtnsTooltip();
    void InitPresetTable();
    void GetPresetInfo();
    void InitPatrolTable();
    void GetPatrolInfo();
    void AddPatrolPath(const QModelIndex& index);
    void DeletePatrolPath(const QModelIndex& index);
    void ModifyPatrolPath(const QModelIndex& index);
    // Runs a point dialog until it is cancelled or confirmed with both
    // fields filled; false when cancelled.
    bool RunPatrolDialog(CBaseDialog& dialog, KeloUiForMac::Ui::CPTZAddPatrolPath* ui, QString& name, int& preset,
                         int& time, int& speed);
    void WritePatrolRow(int row, const QString& name, int preset, const QString& time, const QString& speed);

    std::unique_ptr<KeloUiForMac::Ui_CPTZControlClass> m_ui;
    CWidgetTimer* m_pLightTimer = nullptr;
    CWidgetTimer* m_pWiperTimer = nullptr;
    CPTZControl* m_pPTZControl = nullptr;
    Kelo7310::CPreviewStream* m_pPreviewStream = nullptr;
    bool m_bPreviewBound = false;
    bool m_bHiddenWithPage = false;
};

#endif
