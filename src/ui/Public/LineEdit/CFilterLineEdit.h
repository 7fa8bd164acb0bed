#ifndef KELO_UI_PUBLIC_LINEEDIT_CFILTERLINEEDIT_H
#define KELO_UI_PUBLIC_LINEEDIT_CFILTERLINEEDIT_H

#include "Public/LineEdit/CFancyLineEdit.h"

static_assert(!kKeloLibraryBuild, "CFilterLineEdit belongs to the program alone");

// A filter field with a clear button; it reports each real change of its
// text at once, so clearing an empty field reports nothing.
class CFilterLineEdit : public CFancyLineEdit {
    Q_OBJECT

public:
    explicit CFilterLineEdit(QWidget* parent = nullptr);

signals:
    void SignalFilterChanged(const QString& text);

public slots:
    void OnTextChanged();

private:
    QString m_lastFilterText;
};

#endif
