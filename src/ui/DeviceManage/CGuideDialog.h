#ifndef KELO_UI_CGUIDEDIALOG_H
#define KELO_UI_CGUIDEDIALOG_H

#include <QString>

#include <memory>

#include "Public/Dialog/CBaseDialog.h"

namespace KeloUiForMac {
class Ui_CGuideDialogClass;
}
class QAbstractItemModel;

// The add-device wizard: welcome, devices, groups, import, done. Each step
// embeds the regular page for its job; the wizard only moves between them
// and lets the operator on once the shared device and group models show
// the step's work done. It keeps no state besides the current step and
// undoes nothing when cancelled. exec() ends accepted when finished.
class CGuideDialog : public CBaseDialog {
    Q_OBJECT

public:
    enum Step { Welcome = 0, AddDevice = 1, AddGroup = 2, Import = 3, Success = 4 };

    // What a step does to a bottom button: leaves it as the step before
    // left it, or turns it off (hidden, disabled) or on.
    enum Change { Keep = -1, Off = 0, On = 1 };
    // The bottom buttons of one step. The left button, when shown, reads
    // "Previous"; an empty confirm text keeps the text.
    struct ButtonState {
        Change left;
        Change cancel;
        QString confirmText;
        Change next;
        bool operator==(const ButtonState& o) const {
            return left == o.left && cancel == o.cancel && confirmText == o.confirmText && next == o.next;
        }
    };

    explicit CGuideDialog(QWidget* parent);
    ~CGuideDialog() override;

    KeloUiForMac::Ui_CGuideDialogClass* Form() const { return m_ui.get(); }
    int CurrentIndex() const;

    // The buttons for `index` from the rows of the two models: whether a
    // device is registered, whether a group exists, and whether a group
    // holds a camera. A missing model (null) keeps the confirm button's
    // state on the step that needs it.
    static ButtonState StateFor(int index, const QAbstractItemModel* devices, const QAbstractItemModel* groups);

public slots:
    void OnNextGuide();
    void OnPreGuide();
    void OnUpdateSate();

private:
    std::unique_ptr<KeloUiForMac::Ui_CGuideDialogClass> m_ui;
};

#endif
