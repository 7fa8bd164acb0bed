#ifndef KELO_UI_PUBLIC_OVERLAY_CSPEEDLABEL_H
#define KELO_UI_PUBLIC_OVERLAY_CSPEEDLABEL_H

#include "Public/GuiVariant.h"

#include <QWidget>

#include <memory>

class QLabel;

KELO_WIDGET_NS_BEGIN

namespace KeloUiForMac {
class Ui_CSpeedLabelUi;
}

// A one-label window that shows a speed over a play window, such as the
// instant-playback speed.
class CSpeedLabel : public QWidget {
    Q_OBJECT

public:
    CSpeedLabel(QWidget* parent, Qt::WindowFlags flags);
    ~CSpeedLabel() override;

    void setText(const QString& text);
    void setAlignment(Qt::Alignment alignment);
    QLabel* Label() const;

private:
    std::unique_ptr<KeloUiForMac::Ui_CSpeedLabelUi> m_ui;
};

KELO_WIDGET_NS_END

#endif
