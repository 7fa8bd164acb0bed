#ifndef KELO_UI_PUBLIC_LINEEDIT_CLINEEDIT_H
#define KELO_UI_PUBLIC_LINEEDIT_CLINEEDIT_H

#include "Public/GuiVariant.h"

#include <QLineEdit>

KELO_WIDGET_NS_BEGIN

// A line edit that reports its finished text, the cursor position after a
// click, and gaining the focus.
class CLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit CLineEdit(QWidget* parent = nullptr);

signals:
    void SignalEditingFinished(const QString& text);
    void SignalCursorPosition(int position);
    void SignalFocusIn();

public slots:
    void OnEditingFinished();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

KELO_WIDGET_NS_END

#endif
