// Sheet page: the multi-row time line with six named rows (scrolled by its
// bar) and a row's record-type filter with one type left out, and the tag
// time line with its icons, bands and edit dialog.
#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QScrollBar>

#include "CSheetPages.h"
#include "Public/TimeLine/CDateTimePair.h"
#include "Public/TimeLine/CLineEditDialog.h"
#include "Public/TimeLine/CMultiChartView.h"
#include "Public/TimeLine/CMultiTimeSlider.h"
#include "Public/TimeLine/CTagTimeSlider.h"
#include "Public/TimeLine/CTimeSliderFilterPopup.h"

using namespace KELO_GUI_NS;

namespace {

// Shows a time line of six rows, the filter pop-up, a tag time line and the tag dialog, all for
// this one fixed day. RowsSpan turns minutes into the spans that both time lines take, and the
// level number given to a span ties it to an icon and a name. The first callback builds everything
// and keeps the six-row line in a file-wide pointer, through which the second scrolls it.
const QDate kRowsDay(2024, 6, 12);

// Minutes count from midnight of kRowsDay. Unlike QTime, QDateTime carries into the next day, so
// 1440 ends at the following midnight. With an invalid colour no brush is stored, and the drawing
// is left to the time line.
CDateTimePair RowsSpan(int fromMinute, int toMinute, int level, const QColor& colour) {
    const QDateTime midnight(kRowsDay, QTime(0, 0));
    CDateTimePair pair(midnight.addSecs(fromMinute * 60), midnight.addSecs(toMinute * 60));
    pair.SetData(level, CDateTimePair::kLevelRole);
    if (colour.isValid()) {
        pair.SetData(QBrush(colour), CDateTimePair::kBrushRole);
    }
    return pair;
}

QIcon RowsLevelIcon(const QColor& colour) {
    QPixmap swatch(12, 12);
    swatch.fill(colour);
    return QIcon(swatch);
}

CMultiTimeSlider* SheetRows(QWidget* page) {
    auto* line = new CMultiTimeSlider(page);
    line->setFixedSize(900, 150);
    line->SetTimeRange(kRowsDay, kRowsDay);
    line->SetTimeSliderCount(6);
    line->SetChartNames({QStringLiteral("Gate"), QStringLiteral("Lobby"), QStringLiteral("Car park"),
                         QStringLiteral("Stairs"), QStringLiteral("Loading bay"), QStringLiteral("Roof")});
    const QColor motion(230, 180, 40);
    const QColor alarm(215, 60, 50);
    for (int row = 0; row < 6; ++row) {
        // The offsets shift each row a little, so that no two look alike: the first span is 00:00
        // to 07:00 in row 0 and 03:20 to 09:30 in row 5. The third shrinks by 35 minutes a row, to
        // 13:00 to 15:05 in row 5; from row 9 on it would end before it starts. The alarm lies
        // inside it in rows 0 to 3 and after it in rows 4 and 5.
        QList<CDateTimePair> spans{
            RowsSpan(row * 40, 420 + row * 30, 0, QColor()), RowsSpan(600 + row * 25, 660 + row * 25, 1, motion),
            RowsSpan(780, 1080 - row * 35, 0, QColor()), RowsSpan(900 + row * 15, 915 + row * 15, 2, alarm)};
        line->AddTime(spans, row);
        // The last argument must equal the level passed to RowsSpan above, 0, 1 or 2, as it links
        // the name and icon to those spans.
        line->AddTimeLevel(row, RowsLevelIcon(QColor(113, 160, 250)), QStringLiteral("Timing"), 0);
        line->AddTimeLevel(row, RowsLevelIcon(motion), QStringLiteral("Motion"), 1);
        line->AddTimeLevel(row, RowsLevelIcon(alarm), QStringLiteral("Alarm & I/O"), 2);
    }
    line->OnPlayTime(QDateTime(kRowsDay, QTime(12, 0)));
    return line;
}

// The filter of one row as it stands open: the alarm type left out.
CTimeSliderFilterPopup* SheetFilter(QWidget* page) {
    auto* popup = CSheetPages::Embedded(new CTimeSliderFilterPopup(page));
    popup->AddFilter(RowsLevelIcon(QColor(113, 160, 250)), QStringLiteral("Timing"), 0);
    popup->AddFilter(RowsLevelIcon(QColor(230, 180, 40)), QStringLiteral("Motion"), 1);
    popup->AddFilter(RowsLevelIcon(QColor(215, 60, 50)), QStringLiteral("Alarm & I/O"), 2);
    // The boxes are there only after the AddFilter calls. The box is found by the start of its
    // text, so renaming that filter would leave all three ticked.
    for (QCheckBox* box : popup->GetFilterBoxes()) {
        if (box->text().startsWith(QStringLiteral("Alarm"))) {
            box->setChecked(false);
        }
    }
    return popup;
}

CTagTimeSlider* SheetTags(QWidget* page) {
    auto* line = new CTagTimeSlider(page);
    line->setFixedSize(900, 60);
    line->SetTimeRange(kRowsDay, kRowsDay);
    QList<CDateTimePair> records{RowsSpan(0, 1440, 0, QColor(58, 142, 220))};
    line->AddTime(records);
    QList<CDateTimePair> tags;
    // The third tag, 10:32 to 10:40, lies inside the second, 10:30 to 11:00, and starts two
    // minutes after it, which brings their icons close together. Each name uses the start minute,
    // so the second is "Tag 630".
    const int minutes[][2] = {
        {8 * 60, 8 * 60 + 20}, {10 * 60 + 30, 11 * 60}, {10 * 60 + 32, 10 * 60 + 40}, {15 * 60, 15 * 60 + 45}};
    for (const auto& span : minutes) {
        CDateTimePair tag = RowsSpan(span[0], span[1], kTimeLevelTag, QColor());
        tag.SetData(QStringLiteral("Tag %1").arg(span[0]), CDateTimePair::kNameRole);
        tags << tag;
    }
    // Tags go in by a call of their own, apart from the recording that fills the whole day beneath
    // them.
    line->AddTagTime(tags);
    line->ShowMaxsize();
    line->OnPlayTime(QDateTime(kRowsDay, QTime(12, 0)));
    return line;
}

CLineEditDialog* SheetTagEditor(QWidget* page) {
    auto* dialog = CSheetPages::Embedded(new CLineEditDialog(page));
    dialog->SetTagTime(QStringLiteral("2024-06-12 10:30:00"));
    dialog->SetInputText(QStringLiteral("Delivery at the gate"));
    return dialog;
}

// Set when the page is built and read by the second callback, which must not run before that.
// Scrolling waits until then because a scroll bar limits a value to its current range, so the rows
// have to be in place first.
CMultiTimeSlider* g_sheetRows = nullptr;

const CSheetPages::Registration kRowsPage({
    QStringLiteral("timelinerows"),
    [](QWidget* page, QGridLayout* grid) {
        g_sheetRows = SheetRows(page);
        CSheetPages::AddRow(grid, QStringLiteral("six rows, scrolled one row"), {g_sheetRows});
        CSheetPages::AddRow(grid, QStringLiteral("filter, one type left out"), {SheetFilter(page)});
        CSheetPages::AddRow(grid, QStringLiteral("tags (two close together)"), {SheetTags(page)});
        CSheetPages::AddRow(grid, QStringLiteral("CLineEditDialog"), {SheetTagEditor(page)});
    },
    [](QWidget*) { g_sheetRows->GetView()->GetScrollBar()->setValue(24); },
});

}  // namespace
