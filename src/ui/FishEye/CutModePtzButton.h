#ifndef KELO_UI_FISHEYE_CUTMODEPTZBUTTON_H
#define KELO_UI_FISHEYE_CUTMODEPTZBUTTON_H

#include <QToolButton>

class CutModeWidget;
class CWidgetTimer;

// A press-and-hold button of the fisheye panel's PTZ grid: while held it
// steps the panel's selected view every 40 ms.
class CutModePtzButton : public QToolButton {
    Q_OBJECT

public:
    explicit CutModePtzButton(QWidget* parent);
    ~CutModePtzButton() override;

    // The panel whose selected view every such button steers.
    static void setCutModeWidget(CutModeWidget* panel) { m_pCutModeWidget = panel; }
    static CutModeWidget* cutModeWidget() { return m_pCutModeWidget; }

public slots:
    void onPressTodo();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    CWidgetTimer* m_pRepeat = nullptr;
    static CutModeWidget* m_pCutModeWidget;
};

#endif
