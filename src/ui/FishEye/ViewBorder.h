#ifndef KELO_UI_FISHEYE_VIEWBORDER_H
#define KELO_UI_FISHEYE_VIEWBORDER_H

#include <QFrame>
#include <QList>

class QGridLayout;
class Ui_ViewBorder;
class ViewWidget;

// The view area of the fisheye expansion window: owns the twelve views
// "0" to "11", lays them in its grid and pops up the one floating view that
// some modes show over the grid's centre.
class ViewBorder : public QFrame {
    Q_OBJECT

public:
    enum FISH_WINDOW_NO {
        WINDOW_0,
        WINDOW_1,
        WINDOW_2,
        WINDOW_3,
        WINDOW_4,
        WINDOW_5,
        WINDOW_6,
        WINDOW_7,
        WINDOW_8,
        WINDOW_9,
        WINDOW_10,
        WINDOW_11,
        WINDOW_COUNT
    };

    explicit ViewBorder(QWidget* parent);
    ~ViewBorder() override;

    ViewWidget* getViewWidget(FISH_WINDOW_NO n) const { return m_views.value(n); }
    QGridLayout* getMainLayout() const;
    QList<ViewWidget*> getWidgetList() const { return m_views; }
    void setFloatView(ViewWidget* view) { m_pFloatView = view; }
    ViewWidget* floatView() const { return m_pFloatView; }
    // `p` in frame coordinates.
    void handleFloat(const QPoint& p);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPoint floatPlace() const;

    Ui_ViewBorder* m_pUi = nullptr;
    QList<ViewWidget*> m_views;
    ViewWidget* m_pFloatView = nullptr;
};

#endif
