#ifndef KELO_UI_CSYSTEMOPTIONWIDGET_H
#define KELO_UI_CSYSTEMOPTIONWIDGET_H

#include <memory>

#include "Public/Dialog/CBaseDialog.h"

namespace KeloUiForMac {
class Ui_CSystemOptionWidget;
}
class QComboBox;
class QWidget;

// The client's own options on five pages (general, image, folders, alarm
// sounds, e-mail), shown from the stored options and written back only
// through their setters. Saving also pushes what other parts must see at
// once: the SDK's connect time, the play windows' picture scale, and the
// start or stop of the daily time synchronisation. Without the right to
// change local parameters the dialog only shows the options. Save and
// Default keep it open; only the title bar's close button ends it.
class CSystemOptionWidget : public CBaseDialog {
    Q_OBJECT

public:
    explicit CSystemOptionWidget(QWidget* parent);
    ~CSystemOptionWidget() override;

    // The page shown (0 the first).
    int CurrentPage() const;
    KeloUiForMac::Ui_CSystemOptionWidget* Form() const { return m_ui.get(); }

    void LoadSystemCfg();
    void LoadEmailCfg();
    // Whether the pages show anything other than what is stored.
    bool IsChanged();
    // The e-mail fields' characters; the failing field gets a tip.
    bool IsInputWright();

signals:
    void SignalDisplayScaleChanged();

public slots:
    void OnClickSytemOption(int page);
    void OnShowSystemOption(int page);
    void OnDisplayScaleChanged();
    void OnSave();
    void OnDefault();
    void OnClose();
    void OnBtnMotionClicked();
    void OnBtnVideoClicked();
    void OnBtnAlarmClicked();
    void OnBtnDeviceClicked();
    void OnBtnTestEmailClicked();
    void OnChkAutoSyncTime();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool IsEmailChanged();
    // Whether anything changed; `passwordStored` false when the key refused
    // the SMTP password (the rest is stored).
    bool SaveEmailCfg(bool& passwordStored);
    // The port as typed; 0 for none (empty, not a number, out of range).
    unsigned int TypedPort() const;
    bool CheckPort();
    void PlaySound(QComboBox* combo);
    void SetInfoTexts();
    void ApplyConnectTime();

    std::unique_ptr<KeloUiForMac::Ui_CSystemOptionWidget> m_ui;
    bool m_bClosing = false;
    // Asked once when the dialog is built: whether it may change anything.
    bool m_bCanEdit = false;
};

#endif
