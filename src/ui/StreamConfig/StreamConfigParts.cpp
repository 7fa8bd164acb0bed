#include "StreamConfig/StreamConfigParts.h"

#include <QAbstractButton>
#include <QLatin1String>
#include <QWidget>

#include "StreamConfig/CStreamConfigSession.h"
#include "StreamConfig/CStreamPreviewWnd.h"
#include "StreamConfig/StreamAlarmPageRules.h"
#include "StreamConfig/StreamConfigPageRecords.h"

using Rules = StreamConfigFrameRules;

namespace {

const char kSelectedPageStyle[] =
    "QToolButton{border-image: url(:/images/StreamConfig/Setting/btn_selected_background.png);}";
const char kPlainPageStyle[] = "QToolButton{border: transparent;}";

}  // namespace

QAbstractButton* StreamConfigParts::PageButton(const QWidget& view, int page) {
    const Rules::PageRow* row = Rules::RowOf(page);
    return row == nullptr ? nullptr : view.findChild<QAbstractButton*>(QLatin1String(row->button));
}

QWidget* StreamConfigParts::PageWidget(const QWidget& stack, int page) {
    const Rules::PageRow* row = Rules::RowOf(page);
    return row == nullptr ? nullptr : stack.findChild<QWidget*>(QLatin1String(row->page));
}

void StreamConfigParts::SelectPageButton(QAbstractButton* button) {
    if (currentPageButton != nullptr && currentPageButton != button) {
        currentPageButton->setStyleSheet(QLatin1String(kPlainPageStyle));
    }
    currentPageButton = button;
    currentPageButton->setStyleSheet(QLatin1String(kSelectedPageStyle));
}

void StreamConfigParts::OfferSave(int page) const {
    const StreamConfigPageSteps& page_steps = StepsOf(page);
    if (page_steps.saveButton == nullptr) {
        return;
    }
    page_steps.saveButton->setEnabled(page_steps.records == nullptr || page_steps.records->SaveEnabled());
}

void StreamConfigParts::SettlePage(int page, CStreamConfigSession& session) const {
    if (!Rules::IsPage(page) || !session.settlePending[static_cast<size_t>(page - 1)]) {
        return;
    }
    session.settlePending[static_cast<size_t>(page - 1)] = false;
    // What the untouched form gives back is no edit: a change is measured
    // from it, and a record left alone goes back as the camera sent it. The
    // form is whole only once the drawing tools show the page's values.
    const StreamConfigPageSteps& page_steps = StepsOf(page);
    if (page_steps.take) {
        page_steps.take();
    }
    if (page_steps.records != nullptr) {
        page_steps.records->Settle();
    }
}

void StreamConfigParts::StopRunningPreview() const {
    if (preview != nullptr && preview->IsPreviewing()) {
        preview->EndDrawOSD();
        preview->StopPreview();
    }
}

StreamAlarmPage* StreamConfigParts::AlarmPage(int kind) const {
    return kind >= 0 && kind < StreamAlarmPageRules::kKinds ? alarm[static_cast<size_t>(kind)] : nullptr;
}
