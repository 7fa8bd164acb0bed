#ifndef KELO_UI_CWIDGETSIZEFACTORY_H
#define KELO_UI_CWIDGETSIZEFACTORY_H

#include <QRect>

class QWidget;

// Maximise, restore and full screen for the program's frameless top-level
// windows, which are maximised by geometry (the available area of their
// screen), not through the window system. Remembers the window's normal
// geometry from before it was last maximised or made full screen.
class CWidgetSizeFactory {
public:
    CWidgetSizeFactory() = default;
    virtual ~CWidgetSizeFactory() = default;

    // Nothing when the window already covers its screen's available area.
    void ShowMaximized(QWidget* window);
    // Whether the window covers exactly its screen's available area.
    bool IsMaximized(QWidget* window) const;
    // Back to the remembered geometry when maximised or full screen; a
    // window never maximised gets the toolkit's normal state instead; a
    // window moved since (no longer maximised) is left as it is.
    void ShowNormal(QWidget* window);
    bool IsFullScreen(QWidget* window) const;
    void ShowFullScreen(QWidget* window);

protected:
    // The area a maximised window covers: the available area of its screen.
    virtual QRect AvailableAreaOf(const QWidget* window) const;

private:
    QRect m_normalGeometry;
};

#endif
