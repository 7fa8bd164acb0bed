#ifndef KELO_UI_PUBLIC_LINEEDIT_CSEARCHLINEEDIT_H
#define KELO_UI_PUBLIC_LINEEDIT_CSEARCHLINEEDIT_H

#include "Public/GuiVariant.h"

#include <QWidget>

static_assert(!kKeloLibraryBuild, "CSearchLineEdit belongs to the program alone");

namespace KeloUiForMac {
class Ui_CSearchLineEditUi;
}

// A search field: a filter edit and a search button, reporting the filter
// text as it changes and the button's click as a search.
class CSearchLineEdit : public QWidget {
    Q_OBJECT

public:
    explicit CSearchLineEdit(QWidget* parent = nullptr);
    ~CSearchLineEdit() override;

    void SetPlaceholderText(const QString& text);
    QString GetCurrentFilterText() const;
    void SetFocusToLineEdit();
    void SetFocusToButton();
    bool LineEditHasFocus() const;
    void SetSelectContent(int start, int length);
    void SetTooltipToLineEdit(const QString& text);
    // Limits the text to `maxBytes` bytes with a new validator owned by
    // `validatorParent`.
    void SetMaxLineEditLength(int maxBytes, QObject* validatorParent);

signals:
    void SignalFilterChanged(const QString& text);
    void SignalSearch();

protected:
    KeloUiForMac::Ui_CSearchLineEditUi* ui;
};

#endif
