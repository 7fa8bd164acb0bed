#ifndef KELO_UI_PLAYBACK_CPLAYBACKTAGTOOLBAR_H
#define KELO_UI_PLAYBACK_CPLAYBACKTAGTOOLBAR_H

#include <QDialog>

#include <memory>

namespace KeloUiForMac {
class Ui_CPlaybackTagToolBarClass;
}

// The playback page's floating tag bar: quick and custom tag, the tag list,
// and its own close button. The page wires the first three to the selected
// window.
class CPlaybackTagToolBar : public QDialog {
    Q_OBJECT

public:
    explicit CPlaybackTagToolBar(QWidget* parent);
    ~CPlaybackTagToolBar() override;

    KeloUiForMac::Ui_CPlaybackTagToolBarClass* Form() const { return m_ui.get(); }

signals:
    void SignalDefaultAddTag();
    void SignalCustomAddTag();
    void SignalEditTag();
    void SignalHideTag();

public slots:
    // Only the two add buttons follow; editing and closing stay possible.
    void OnEnableAddTag(bool enable);

private:
    std::unique_ptr<KeloUiForMac::Ui_CPlaybackTagToolBarClass> m_ui;
};

#endif
