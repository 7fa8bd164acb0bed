/*
 * Adds tags to the single-row time line: a series that draws them, clicks on their icons, and a
 * context menu to edit or delete one. A tag is known by its start in seconds from the origin.
 * RightMouseResponse holds that start in m_selectedTag while the menu runs, and the edit and
 * delete slots read it from there. Both results leave as signals carrying the absolute time; of
 * the two, only deletion also changes the series here.
 */
#include "Public/TimeLine/CTagTimeSlider.h"

#include "Public/CModalSeam.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/TimeLine/CChartView.h"
#include "Public/TimeLine/CLineEditDialog.h"
#include "Public/TimeLine/CTagSeries.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>

KELO_WIDGET_NS_BEGIN

namespace {

// The tag series sits over the record band and under the mouse text.
constexpr int kTagSeriesIndex = 3;
constexpr int kTagBandTop = 29;
constexpr int kTagBandBottom = 36;

}  // namespace

CTagTimeSlider::CTagTimeSlider(QWidget* parent) : CTimeSlider(parent) {
    LoadTagSeries();
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this, &CTagTimeSlider::RightMouseResponse);
    m_editAction = new QAction(tr("Edit tag"), this);
    m_deleteAction = new QAction(tr("Delete tag"), this);
    connect(m_editAction, &QAction::triggered, this, &CTagTimeSlider::OnSlotEdit);
    connect(m_deleteAction, &QAction::triggered, this, &CTagTimeSlider::OnSlotDel);
}

void CTagTimeSlider::LoadTagSeries() {
    m_view->InsertSeries(kTagSeriesIndex,
                         new CTagSeries(QPixmap(QStringLiteral(":/images/public/Timeslider/Tag.png"))));
}

CTagSeries* CTagTimeSlider::GetTagSeries() const {
    // The cast is valid only while the tag series stays at this index, so nothing may be inserted
    // at or before it after LoadTagSeries.
    return static_cast<CTagSeries*>(m_view->GetSeries(kTagSeriesIndex));
}

void CTagTimeSlider::AddTagTime(QList<CDateTimePair>& tags) {
    CTagSeries* series = GetTagSeries();
    for (const CDateTimePair& tag : tags) {
        int from = 0;
        int to = 0;
        // A tag that ClipToRange rejects is left out, and the rest of the list is still added.
        if (!ClipToRange(tag.start, tag.end, from, to)) {
            continue;
        }
        series->AddPoint(QPoint(from, kTagBandTop), QPoint(to, kTagBandBottom),
                         tag.GetData(CDateTimePair::kNameRole).toString());
    }
    RepaintTimeSlider();
}

void CTagTimeSlider::Reset() {
    GetTagSeries()->Clear();
    CTimeSlider::Reset();
}

bool CTagTimeSlider::IsOnTagIcon(const QPoint& point, int& start) const {
    return GetTagSeries()->IsClickTag(point, start);
}

void CTagTimeSlider::mousePressEvent(QMouseEvent* event) {
    int start = 0;
    if (IsOnTagIcon(event->pos(), start)) {
        return;  // no drag starts on an icon
    }
    CTimeSlider::mousePressEvent(event);
}

void CTagTimeSlider::mouseReleaseEvent(QMouseEvent* event) {
    // Outside the plot the single-row line ends a drag begun inside it;
    // ignoring the release would leave play times ignored until the next.
    int start = 0;
    if (!m_view->GetPlotRect().contains(event->pos()) || !IsOnTagIcon(event->pos(), start)) {
        CTimeSlider::mouseReleaseEvent(event);
        return;
    }
    // A drag that ends on an icon ends all the same.
    m_moving = false;
    m_pressCounted = false;
    UnsetOpenHand();
    if (event->button() == Qt::LeftButton) {
        // Reports the tag's start and not the mouse position: a start of 3600 gives one hour after
        // the origin wherever the icon was hit.
        emit MouseClick(OriginTime() + start);
    }
}

void CTagTimeSlider::RightMouseResponse(QPoint ptMouse) {
    int start = 0;
    if (!IsOnTagIcon(ptMouse, start)) {
        return;
    }
    // Must be set before the menu runs, because the chosen action calls its slot from inside
    // ExecMenu. It goes back to -1 only afterwards.
    m_selectedTag = start;
    // Holds off play times and the delayed leave while the menu runs.
    m_menuOpen = true;
    // The menu lives on the stack, but the actions belong to this widget and so outlive it for the
    // next use.
    QMenu menu(this);
    menu.addAction(m_editAction);
    menu.addAction(m_deleteAction);
    CModalSeam::ExecMenu(menu, QCursor::pos());
    m_selectedTag = -1;
    m_menuOpen = false;
    m_view->setAttribute(Qt::WA_UnderMouse, true);
    RepaintTimeSlider();
}

void CTagTimeSlider::OnSlotEdit() {
    emit SignalBeginEditTag();
    CLineEditDialog dialog(this);
    dialog.SetTagTime(m_origin.addSecs(m_selectedTag).toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    dialog.SetInputText(GetTagSeries()->GetTagName(m_selectedTag));
    // The save signal arrives while ExecDialog is still running, when m_selectedTag still names
    // the tag being edited.
    connect(&dialog, &CLineEditDialog::SignalSaveInput, this, &CTagTimeSlider::OnSlotSaveTag);
    CModalSeam::ExecDialog(dialog);
    emit SignalEndEditTag();
}

// Passes the new name on together with the tag's absolute start time; the series itself is not
// touched.
void CTagTimeSlider::OnSlotSaveTag(QString strTagText) {
    emit SignalSetTagLable(strTagText, OriginTime() + m_selectedTag);
}

void CTagTimeSlider::OnSlotDel() {
    if (CWarningDlg::CheckMessageInfo(tr("Information"), tr("Are you sure you want to delete the tag?"), this) !=
        QDialog::Accepted) {
        return;
    }
    // The tag leaves the series before the signal goes out, so receivers already find it gone. The
    // repaint then drops its icon's hit area.
    GetTagSeries()->DelTag(m_selectedTag);
    emit SignalDelTag(OriginTime() + m_selectedTag);
    RepaintTimeSlider();
}

KELO_WIDGET_NS_END
