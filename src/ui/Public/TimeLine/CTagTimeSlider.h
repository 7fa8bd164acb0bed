#ifndef KELO_UI_PUBLIC_TIMELINE_CTAGTIMESLIDER_H
#define KELO_UI_PUBLIC_TIMELINE_CTAGTIMESLIDER_H

#include "Public/TimeLine/CTimeSlider.h"

class QAction;

KELO_WIDGET_NS_BEGIN

class CTagSeries;

// The single-row time line with tags: a grey band over each tagged span and
// an icon above it. A click on an icon seeks to the tag; its menu edits the
// name or deletes the tag. An edit leaves the name on the line as it was:
// the new name goes out with the tag's time for the host to store and show
// again. Every time sent is the origin plus the tag's start.
class CTagTimeSlider : public CTimeSlider {
    Q_OBJECT

public:
    explicit CTagTimeSlider(QWidget* parent = nullptr);

    // Adds the spans as tags, named by their Qt::UserRole data.
    void AddTagTime(QList<CDateTimePair>& tags);

    void Reset() override;
    void LoadTagSeries() override;

    CTagSeries* GetTagSeries() const;
    QAction* GetEditAction() const { return m_editAction; }
    QAction* GetDeleteAction() const { return m_deleteAction; }
    int GetSelectedTag() const { return m_selectedTag; }

signals:
    void SignalDelTag(time_t tmTag);
    void SignalSetTagLable(QString strTagText, time_t tmTag);
    void SignalBeginEditTag();
    void SignalEndEditTag();

public slots:
    void OnSlotSaveTag(QString strTagText);
    void RightMouseResponse(QPoint ptMouse);
    void OnSlotEdit();
    void OnSlotDel();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool IsOnTagIcon(const QPoint& point, int& start) const;

    QAction* m_editAction = nullptr;
    QAction* m_deleteAction = nullptr;
    int m_selectedTag = -1;
};

KELO_WIDGET_NS_END

#endif
