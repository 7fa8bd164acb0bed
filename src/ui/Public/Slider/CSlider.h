#ifndef KELO_UI_PUBLIC_SLIDER_CSLIDER_H
#define KELO_UI_PUBLIC_SLIDER_CSLIDER_H

#include "Public/GuiVariant.h"

#include <QSlider>
#include <QStyle>
#include <QStringList>

#include <type_traits>

KELO_WIDGET_NS_BEGIN

// A slider that jumps to a click instead of stepping by pages. With three or
// more tick strings it has levels, evenly spread over the range and named by
// the strings: a click snaps to the nearest level, a drag moves freely and
// snaps on release. The value or level name can show in a tool tip, and the
// names under the groove. The library's build has no level operations of
// its own (GetValueByLevel, OnSetLevel) and no tick marks.
class CSlider : public QSlider {
    Q_OBJECT

public:
    explicit CSlider(QWidget* parent = nullptr);
    CSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Forgets a pending press and both flags; the tick strings stay.
    void InitSlider();
    void SetTickStrings(const QStringList& strings);
    QStringList GetTickStrings() const { return m_tickStrings; }
    void SetShowTicks(bool show) { m_showTicks = show; }
    void SetShowToolTip(bool show) { m_showToolTip = show; }

    template <KeloBuild B = kKeloBuild, std::enable_if_t<B == KeloBuild::Program, int> = 0>
    int GetValueByLevel(int level) const {
        return LevelValueOrBound(level);
    }
    // The value of the level nearest to `value`; `value` itself when the
    // slider has no levels.
    int GetNearValue(int value) const;
    // The level whose value equals `value`; -1 when none.
    int GetLevelByValue(int value) const;
    int GetPick(const QPoint& point) const;
    int PixelPosToRangeValue(int position) const;

    // Moves to a level (negative: the minimum, past the last: the maximum).
    // Connect as &CSlider::OnSetLevel<>.
    template <KeloBuild B = kKeloBuild, std::enable_if_t<B == KeloBuild::Program, int> = 0>
    void OnSetLevel(int level) {
        SetLevel(level);
    }

signals:
    void SignalLevelChanged(int level);
    void SignalSliderChangedReleased(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Fewer than three strings leave the slider without levels.
    bool HasLevels() const { return m_tickStrings.size() >= 3; }
    int LevelValue(int level) const;
    int LevelValueOrBound(int level) const;
    void SetLevel(int level);
    // The value as a number, or the name of its nearest level.
    QString TipText(int value) const;
    void DrawTickLabels(QPainter& painter, const QRect& groove);

    QStringList m_tickStrings;
    QStyle::SubControl m_pressedControl = QStyle::SC_None;
    int m_clickOffset = 0;
    bool m_showToolTip = false;
    bool m_showTicks = false;
    int m_valueAtPress = -1;
};

KELO_WIDGET_NS_END

#endif
