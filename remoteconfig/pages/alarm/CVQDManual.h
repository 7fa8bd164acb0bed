#ifndef YK_CONFIG_PAGES_ALARM_CVQDMANUAL_H
#define YK_CONFIG_PAGES_ALARM_CVQDMANUAL_H

#include <QString>
#include <QStringList>

#include <memory>

#include "CRecordPage.h"

class QKeyEvent;

namespace YKConfig {

class Ui_CVQDManual;

// The manual video quality diagnosis page of a recorder: the analog cameras
// with check boxes, and the faults one diagnosis found. "Diagnosis" runs the
// diagnosis on a worker under a busy dialog that the operator may cancel;
// the page waits for the worker before the click's slot returns, and the
// results arrive queued afterwards. The device's parameters, which name the
// cameras, are only read: a failed read is told once and lists none.
class CVQDManual : public CRecordPage {
    Q_OBJECT

public:
    explicit CVQDManual(QWidget* parent);
    ~CVQDManual() override;

    // Lists the cameras, all ticked, and empties the result table; false
    // without a hub.
    bool ShowWnd() override;

    // The result table's name of a channel number.
    QString GetVQDExceptionChannel(int channel);
    static QString GetVQDExceptionType(int code);

public slots:
    void OnDiagnoseClicked();
    void OnVQDResultShow(QString message, QStringList channels, QStringList types, QStringList times);

protected:
    // Return, Enter and Select diagnose, as the button does.
    void keyPressEvent(QKeyEvent* event) override;
    void ShowForm() override;
    // Nothing of the page is the device's to keep: nothing is stored.
    SPageRefusal FormFromWidgets() override { return {}; }

private:
    std::unique_ptr<Ui_CVQDManual> m_ui;
    CRecordSlot<SoftHardwareConfig>& m_device;
};

}  // namespace YKConfig

#endif
