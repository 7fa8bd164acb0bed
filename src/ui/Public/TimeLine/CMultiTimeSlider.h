#ifndef KELO_UI_PUBLIC_TIMELINE_CMULTITIMESLIDER_H
#define KELO_UI_PUBLIC_TIMELINE_CMULTITIMESLIDER_H

#include "Public/TimeLine/CDateTimePair.h"
#include "Public/TimeLine/CTimeLineBase.h"
#include "Public/TimeLine/TimeLevel.h"

#include <QIcon>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QVector>

#include <ctime>

KELO_WIDGET_NS_BEGIN

class CImageSeries;
class CMultiChartView;
class CTimeRectSeries;
class CTimeSliderFilterPopup;

// The time line of remote playback: up to 16 rows of record spans, one per
// play window, each with its name and a menu icon that opens the row's
// record-type filter. A click on a row leaves as MouseClick(row, time). The
// spans given to each row are also kept under the row's name, for the
// fisheye window to read back.
class CMultiTimeSlider : public CTimeLineBase {
    Q_OBJECT

public:
    static constexpr int kMaxRows = 16;

    explicit CMultiTimeSlider(QWidget* parent = nullptr);
    ~CMultiTimeSlider() override;

    // Every instance alive, in order of construction.
    static const QList<CMultiTimeSlider*>& AllMultiTimeSliders() { return m_allMultiTimeSliders; }

    virtual void Reset();
    virtual void LoadTagSeries() {}

    void SetTimeSliderCount(int count);
    void SetChartNames(const QStringList& names);
    QStringList GetChartNames() const { return m_rowNames; }

    void AddTime(QList<CDateTimePair>& spans, int row);
    void AddTime(QMap<unsigned int, QList<CDateTimePair>>& spansByRow);
    void RemoveTimeByTimeLevel(KELO_GUI_NS::TimeLevel level, int row);
    void ClearTime(int row);
    void ClearAllTimeRectSeries();
    QList<CDateTimePair> getTimeByName(const QString& name) const;

    void AddTimeLevel(int row, const QIcon& icon, const QString& caption, int level);
    void ClearTimeLevel(int row);
    void ClearAllTimeLevel();

    QList<QDate> getRange() const;

    // Emits MouseClick(row, t) as if the user had clicked.
    void toEmitMouseClick(int row, long t);

    CMultiChartView* GetView() const { return m_view; }
    CTimeRectSeries* RowSeries(int row) const;
    CImageSeries* MenuIcons() const { return m_menuIcons; }
    const QList<CTimeSliderFilterPopup*>& GetFilterPopups() const { return m_filterPopups; }

signals:
    void MouseEnter();
    void MouseLeave();
    void MouseClick(int row, time_t tmClick);
    // Declared as on the single-row line; this line never emits them.
    void MouseClick(time_t tmClick);
    void MouseClick(time_t tmBegin, time_t tmEnd);

public slots:
    void OnTriggered(QList<int> levels);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool IsRowNamed(int row) const { return row >= 0 && row < kMaxRows && row < m_rowNames.size(); }
    void DrawSpan(const CDateTimePair& span, int row);
    // Keeps the span under the row's name unless it is a tag or already kept.
    void KeepSpan(const CDateTimePair& span, const QString& name);
    void EmptyKeptSpans();

    static QList<CMultiTimeSlider*> m_allMultiTimeSliders;

    CMultiChartView* m_view = nullptr;
    QVector<CTimeRectSeries*> m_rows;
    CImageSeries* m_menuIcons = nullptr;
    QStringList m_rowNames;
    QMap<QString, QList<CDateTimePair>> m_spansByName;
    QList<CTimeSliderFilterPopup*> m_filterPopups;
};

KELO_WIDGET_NS_END

#endif
