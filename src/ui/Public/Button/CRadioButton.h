#ifndef KELO_UI_PUBLIC_BUTTON_CRADIOBUTTON_H
#define KELO_UI_PUBLIC_BUTTON_CRADIOBUTTON_H

#include "Public/GuiVariant.h"

#include <QPointer>
#include <QRadioButton>
#include <QValidator>

KELO_WIDGET_NS_BEGIN

class CLineEdit;

// A radio button whose text can be edited in place by a double click, when
// it is made editable. No window uses it.
class CRadioButton : public QRadioButton {
    Q_OBJECT

public:
    explicit CRadioButton(QWidget* parent = nullptr);
    CRadioButton(const QString& text, QWidget* parent = nullptr);
    ~CRadioButton() override;

    void SetEditable(bool editable) { m_editable = editable; }
    // Kept for the owner; the in-place editor does not use it.
    void SetValidator(const QValidator* validator) { m_validator = validator; }
    const QValidator* Validator() const { return m_validator; }
    // Not editable, no validator.
    void Init();

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void SignalTextChanged(QString text);

public slots:
    void OnSetText(QString text);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void CloseEditor();

    bool m_editable = false;
    QPointer<const QValidator> m_validator;
    QPointer<CLineEdit> m_editor;
};

KELO_WIDGET_NS_END

#endif
