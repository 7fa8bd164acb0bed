#ifndef KELO_UI_STREAMCONFIG_STREAMCONFIGPARTS_H
#define KELO_UI_STREAMCONFIG_STREAMCONFIGPARTS_H

#include <array>

#include "StreamConfig/StreamConfigFrameRules.h"
#include "StreamConfig/StreamConfigPageSteps.h"

class CPTZControlWnd;
class CStreamConfigSession;
class CStreamPreviewWnd;
class QAbstractButton;
class QWidget;
class StreamAlarmPage;
class StreamConnectionPage;
class StreamDisplayPage;
class StreamPicturePage;
class StreamPtzPage;
class StreamQualityPage;
class StreamSchedulePage;

// What the camera settings view makes once beside its form: the pages (the
// form's children own them), the preview and PTZ panel the pages draw on,
// and each page's steps. Held apart so the view keeps only its form, its
// session and these.
struct StreamConfigParts {
    QAbstractButton* currentPageButton = nullptr;
    CStreamPreviewWnd* preview = nullptr;
    CPTZControlWnd* ptzPanel = nullptr;

    StreamPicturePage* picture = nullptr;
    StreamQualityPage* quality = nullptr;
    StreamSchedulePage* schedule = nullptr;
    StreamDisplayPage* display = nullptr;
    StreamPtzPage* ptz = nullptr;
    StreamConnectionPage* connection = nullptr;
    // The motion, tampering and video loss pages, by StreamAlarmPageRules
    // kind.
    std::array<StreamAlarmPage*, 3> alarm{};
    // Null for no kind.
    StreamAlarmPage* AlarmPage(int kind) const;

    std::array<StreamConfigPageSteps, StreamConfigFrameRules::kPageCount> steps;
    const StreamConfigPageSteps& StepsOf(int page) const { return steps[static_cast<size_t>(page - 1)]; }

    // A page's button among the view's children and its widget among the
    // page stack's, by the page table's names; null for no page.
    static QAbstractButton* PageButton(const QWidget& view, int page);
    static QWidget* PageWidget(const QWidget& stack, int page);
    // Marks the button as the page in view and the one before as not.
    void SelectPageButton(QAbstractButton* button);
    // Save off on a page of which nothing was read whole.
    void OfferSave(int page) const;
    // A page read since it was last shown takes its untouched form back as
    // what an edit is measured against.
    void SettlePage(int page, CStreamConfigSession& session) const;
    // What the view itself does to a running preview: the OSD frames go,
    // then the preview.
    void StopRunningPreview() const;
};

#endif
