#ifndef KELO_UI_STREAMCONFIG_STREAMCONFIGFRAMERULES_H
#define KELO_UI_STREAMCONFIG_STREAMCONFIGFRAMERULES_H

#include <array>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "XRNetSDK.h"

// The camera settings view's frame without its widgets: which page a button
// opens, what showing a camera enables, what falls back to the first page,
// the unsaved-change questions and the pages' header texts.
class StreamConfigFrameRules {
    Q_DECLARE_TR_FUNCTIONS(StreamConfigFrameRules)

public:
    static constexpr int kPageCount = 9;
    enum Page {
        PagePicture = 1,
        PageQuality = 2,
        PageSchedule = 3,
        PageDisplay = 4,
        PageMotion = 5,
        PageCover = 6,
        PageVideoLoss = 7,
        PagePTZ = 8,
        PageConnection = 9,
    };
    // The channel types the frame tells apart; every other type is treated
    // alike.
    static constexpr int kZeroChannelType = 2;
    static constexpr int kChannelType3 = 3;
    // The pages of a ZHV server's cameras stay disabled.
    static constexpr int kDisabledDeviceType = 705;

    struct PageRow {
        int number;
        const char* button;  // object name of its page button
        const char* page;    // object name of its widget in the stack
        int row;             // place of the button in the button grid
        int column;
    };
    static const std::array<PageRow, kPageCount>& Pages();
    static bool IsPage(int page) { return page >= PagePicture && page <= PageConnection; }
    // 0 for an object that is no page button.
    static int PageOfButton(const QString& objectName);
    static const PageRow* RowOf(int page);

    // What the view knows of a camera when it shows it.
    struct CameraFacts {
        int channelType = 0;
        int deviceType = 0;  // the stored device type of the owning device
        bool configureRight = false;
        bool loggedIn = false;  // an SDK login handle of 0 or more
    };
    // What showing that camera does to the frame.
    struct CameraShowing {
        // The device records and the current page are read, the page
        // buttons set, the preview started.
        bool proceed = false;
        // The page buttons' states, in page order; only when proceeding.
        std::array<bool, kPageCount> buttons{};
        bool streamTypeCombo = false;
        bool zeroChannel = false;
        // The page made current before the current page is read: 0 keeps
        // the current one.
        int page = 0;
        // The frame and the stack are enabled at the end.
        bool enabled = false;
    };
    static CameraShowing ShowCamera(const CameraFacts& facts);

    // What enabling or disabling the pages does (the channel-type-3 flag
    // keeps the stream media server controls off).
    struct Enabling {
        bool frame = false;        // button grid and stack
        bool smsControls = false;  // only meaningful when `touchesSms`
        bool touchesSms = false;   // disabling leaves them as they are
        bool toFirstPage = false;  // and the preview stops
    };
    static Enabling Enable(bool enable, bool channelType3);

    // The page buttons that depend on the camera after it was read.
    struct LeftButtons {
        bool motion = false;
        bool cover = false;
        bool schedule = false;
        // The sensitivity row and the Whole and Delete tools; Delete All
        // goes with the motion button.
        bool hideSensitivityTools = false;
        bool hideDeleteAll = false;
        // The current page, or page 1 when it was one of those disabled.
        int page = PagePicture;
    };
    static LeftButtons ShowLeftButtons(bool zeroChannel, bool channelType3, bool supportMotion, bool supportCover,
                                       bool supportSchedule, int currentPage);

    // The question before a page's unsaved edits are lost; empty for a page
    // that never asks (Picture writes each change at once).
    static QString ChangeQuestion(int page);
    static QString ChangeQuestionTitle();

    // Whether the eight text overlays differ between two records as the
    // change check counts them: a hidden entry's position does not count.
    static bool IsShowStringChanged(const NET_DVR_SHOWSTRING_V30& working, const NET_DVR_SHOWSTRING_V30& device);

    // The page's header label, rich text; empty for no page.
    static QString HeaderText(int page);

    // A page's message followed by the names it concerns, one a line: the
    // records a read could not take whole, or those a failed save had
    // already written.
    static QString NamedList(const QString& text, const QStringList& names);
    // A save's failure text, and when the save had written some of its
    // records before it failed, which ones: those the camera holds now.
    static QString PartSaved(const QString& failed, const QStringList& written);
};

#endif
