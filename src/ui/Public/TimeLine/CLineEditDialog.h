#ifndef KELO_UI_PUBLIC_TIMELINE_CLINEEDITDIALOG_H
#define KELO_UI_PUBLIC_TIMELINE_CLINEEDITDIALOG_H

#include "Public/Dialog/CBaseDialog.h"

class QLineEdit;

KELO_WIDGET_NS_BEGIN

// The "Edit Tag" dialog: the tag's time, read only, and its name. Confirm
// refuses a blank name and stays open; a name that changed leaves through
// SignalSaveInput, for the host to store.
class CLineEditDialog : public CBaseDialog {
    Q_OBJECT

public:
    explicit CLineEditDialog(QWidget* parent = nullptr);

    void SetTagTime(const QString& text);
    // Also the text against which Confirm decides whether the name changed.
    void SetInputText(const QString& text);

    QLineEdit* GetTimeEdit() const { return m_timeEdit; }
    QLineEdit* GetNameEdit() const { return m_nameEdit; }

    void done(int result) override;

signals:
    void SignalSaveInput(QString text);
    void SignalClosed();

private:
    QString m_initialText;
    QLineEdit* m_timeEdit = nullptr;
    QLineEdit* m_nameEdit = nullptr;
};

KELO_WIDGET_NS_END

#endif
