#ifndef KELO_UI_PUBLIC_BUTTON_CRADIOEDITCOMB_H
#define KELO_UI_PUBLIC_BUTTON_CRADIOEDITCOMB_H

#include "Public/GuiVariant.h"

#include <QFrame>
#include <QPointer>
#include <QValidator>

class QLabel;
class QRadioButton;

KELO_WIDGET_NS_BEGIN

class CValidateLineEdit;

// A selectable entry of a list of choices that shows itself as a radio
// button, an edit or a label, as its owner asks.
class CRadioEditComb : public QFrame {
    Q_OBJECT

public:
    enum ShowOption {
        ShowNone = 0,
        ShowRadio = 1,
        ShowEdit = 2,
        ShowLabel = 3,
    };

    explicit CRadioEditComb(QWidget* parent = nullptr);
    // Stores the text without showing it.
    CRadioEditComb(const QString& text, QWidget* parent = nullptr);
    ~CRadioEditComb() override;

    void SetShowOption(ShowOption option);
    ShowOption GetShowOption() const { return m_showOption; }
    void SetText(const QString& text);
    QString GetText() const { return m_text; }
    void SetId(int id) { m_id = id; }
    int GetId() const { return m_id; }
    // With `restyle` the frame's background marks the selection.
    void SetSelected(bool selected, bool restyle);
    bool IsSelected() const { return m_selected; }
    void SetValidator(const QValidator* validator);
    const QValidator* Validator() const { return m_validator; }
    // Focuses the edit and shows `text` as a tool tip at it.
    void ShowTooltip(const QString& text);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void SignalSelected(int id);

public slots:
    void OnSetSelected();
    void OnSetText(QString text);

private:
    void Init();
    int RadioTextRoom() const;

    ShowOption m_showOption = ShowNone;
    QRadioButton* m_pRadioButton = nullptr;
    CValidateLineEdit* m_pLineEdit = nullptr;
    QLabel* m_pLabel = nullptr;
    QString m_text;
    int m_id = -1;
    bool m_selected = false;
    QPointer<const QValidator> m_validator;
    QString m_tooltip;
};

KELO_WIDGET_NS_END

#endif
