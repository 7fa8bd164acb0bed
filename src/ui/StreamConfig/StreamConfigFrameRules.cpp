/*
 * Decides what the camera settings view shows: its pages, which buttons a camera gets, and the
 * texts for headers, unsaved changes and partly failed saves. Pages is the base table that
 * PageOfButton and RowOf search. ShowCamera, Enable and ShowLeftButtons take plain facts and
 * return a filled struct for the view to apply, so they touch no widget themselves.
 * IsShowStringChanged compares an edited record with the device's.
 */
#include "StreamConfig/StreamConfigFrameRules.h"

#include <cstring>

// The rows must stay in the order of their page numbers, as RowOf takes page n from index n - 1.
// The button names are compared letter by letter in PageOfButton, so a name must match the
// widget's object name as spelled, btnShedule included. The table is built on the first call and
// lives until the program ends, so pointers into it stay valid.
const std::array<StreamConfigFrameRules::PageRow, StreamConfigFrameRules::kPageCount>& StreamConfigFrameRules::Pages() {
    // clang-format off
    static const std::array<PageRow, kPageCount> rows = {{
        {PagePicture,    "btnPicture",    "pagePicture",    0, 0},
        {PageQuality,    "btnQuality",    "pageQuality",    0, 1},
        {PageSchedule,   "btnShedule",    "pageSchedule",   0, 2},
        {PageDisplay,    "btnOSD",        "pageDisplay",    0, 3},
        {PageMotion,     "btnMotion",     "pageMotion",     1, 0},
        {PageCover,      "btnCover",      "pageCover",      1, 1},
        {PageVideoLoss,  "btnVideoLoss",  "pageVideoLoss",  1, 2},
        {PagePTZ,        "btnPTZ",        "pagePTZ",        1, 3},
        {PageConnection, "btnConnection", "pageConnection", 2, 0},
    }};
    // clang-format on
    return rows;
}

// Gives 0 when no row has that button name.
int StreamConfigFrameRules::PageOfButton(const QString& objectName) {
    for (const PageRow& row : Pages()) {
        if (objectName == QLatin1String(row.button)) {
            return row.number;
        }
    }
    return 0;
}

// A number that is no page gives a null pointer, which callers have to check before using the row.
const StreamConfigFrameRules::PageRow* StreamConfigFrameRules::RowOf(int page) {
    return IsPage(page) ? &Pages()[static_cast<size_t>(page - 1)] : nullptr;
}

StreamConfigFrameRules::CameraShowing StreamConfigFrameRules::ShowCamera(const CameraFacts& facts) {
    CameraShowing showing;
    const bool type3 = facts.channelType == kChannelType3;
    // The configuration right holds for every channel type: a type-3 camera
    // may go without a login (its pages then get no device records), never
    // without the right whose refusal the operator was just told about.
    if (!facts.configureRight || (!facts.loggedIn && !type3)) {
        // Returns the struct with its defaults, since nothing has been decided for a refused
        // camera.
        return showing;
    }
    showing.proceed = true;
    showing.zeroChannel = facts.channelType == kZeroChannelType;
    // Zero channels and type-3 cameras get the connection page alone, so the view is also sent
    // there. They differ in the stream type box, which type 3 keeps and a zero channel loses. An
    // ordinary camera gets every button, and its page field keeps its default.
    if (showing.zeroChannel || type3) {
        showing.buttons.fill(false);
        // Buttons are indexed from 0 and pages from 1, hence the minus one.
        showing.buttons[PageConnection - 1] = true;
        showing.streamTypeCombo = type3;
        showing.page = PageConnection;
    } else {
        showing.buttons.fill(true);
        showing.streamTypeCombo = true;
    }
    showing.enabled = facts.deviceType != kDisabledDeviceType;
    return showing;
}

// Disabling leaves touchesSms false, so the false in smsControls is then no order to change those
// controls. Enabling a type-3 camera sets touchesSms and leaves smsControls false, which does
// switch them off.
StreamConfigFrameRules::Enabling StreamConfigFrameRules::Enable(bool enable, bool channelType3) {
    Enabling enabling;
    enabling.frame = enable;
    enabling.touchesSms = enable;
    enabling.smsControls = enable && !channelType3;
    enabling.toFirstPage = !enable;
    return enabling;
}

StreamConfigFrameRules::LeftButtons StreamConfigFrameRules::ShowLeftButtons(bool zeroChannel, bool channelType3,
                                                                            bool supportMotion, bool supportCover,
                                                                            bool supportSchedule, int currentPage) {
    LeftButtons buttons;
    // Zero channels and type-3 cameras lose these three buttons whatever the device supports.
    const bool ordinary = !zeroChannel && !channelType3;
    buttons.motion = ordinary && supportMotion;
    buttons.cover = ordinary && supportCover;
    buttons.schedule = ordinary && supportSchedule;
    buttons.hideSensitivityTools = !buttons.motion || !buttons.cover;
    buttons.hideDeleteAll = !buttons.motion;
    // A page whose button has just gone cannot stay open, so the view falls back to the picture
    // page. With PageCover open and supportCover false, the result is PagePicture; with
    // PageDisplay open, the page stays. A new button that can disappear needs its own test here.
    const bool lost = (currentPage == PageMotion && !buttons.motion) || (currentPage == PageCover && !buttons.cover) ||
                      (currentPage == PageSchedule && !buttons.schedule);
    buttons.page = lost ? PagePicture : currentPage;
    return buttons;
}

QString StreamConfigFrameRules::ChangeQuestion(int page) {
    switch (page) {
        case PageQuality:
            return tr("Quality settings modified, do you want to save now?");
        case PageSchedule:
            return tr("Record settings modified, do you want to save now?");
        case PageDisplay:
            return tr("Display settings modified, do you want to save now?");
        case PageMotion:
            return tr("Motion settings modified, do you want to save now?");
        case PageCover:
            return tr("Tampering settings modified, do you want to save now?");
        case PageVideoLoss:
            return tr("Video Loss settings modified, do you want to save now?");
        case PagePTZ:
            return tr("PTZ settings modified, do you want to save now?");
        case PageConnection:
            return tr("Connection settings modified, do you want to save now?");
        // The picture page has no question and ends up here with unknown numbers; both get an
        // empty text.
        default:
            return QString();
    }
}

QString StreamConfigFrameRules::ChangeQuestionTitle() { return tr("Information"); }

bool StreamConfigFrameRules::IsShowStringChanged(const NET_DVR_SHOWSTRING_V30& working,
                                                 const NET_DVR_SHOWSTRING_V30& device) {
    for (int i = 0; i < 8; ++i) {
        const NET_DVR_SHOWSTRINGINFO& a = working.struStringInfo[i];
        const NET_DVR_SHOWSTRINGINFO& b = device.struStringInfo[i];
        if (a.wShowString != b.wShowString) {
            return true;
        }
        // Both flags are equal by now, so testing one is enough. A shown string is compared over
        // its whole entry. A hidden one counts as changed only by its size or text, so a
        // difference in its other fields is ignored while it is not shown.
        if (a.wShowString != 0) {
            if (std::memcmp(&a, &b, sizeof(a)) != 0) {
                // The comparison covers every byte, so leftovers behind the end of a shorter text
                // count as a change too.
                return true;
            }
        } else if (a.wStringSize != b.wStringSize || std::memcmp(a.sString, b.sString, sizeof(a.sString)) != 0) {
            return true;
        }
    }
    return false;
}

namespace {

// Wraps one sentence in a styled paragraph. The first has no outer margin, and a later one gets 6
// pixels above and below. The sentence is escaped so that characters such as & or < in a
// translation stay text, and both arguments are filled in one pass, so a %1 inside the sentence is
// not replaced.
QString HeaderParagraph(const QString& sentence, bool first) {
    const char* margins = first ? "margin-top:0px; margin-bottom:0px;" : "margin-top:6px; margin-bottom:6px;";
    return QStringLiteral(
               "<p style=\" %1 margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\">"
               "<span style=\" font-family:'Arial'; font-size:13pt; font-weight:400; color:#467735;\">"
               "%2</span></p>")
        .arg(QLatin1String(margins), sentence.toHtmlEscaped());
}

}  // namespace

// The switch only picks one or two sentences, and the HTML is put together once after it. An
// unknown page returns before that, so it gives an empty string and not an empty HTML document.
QString StreamConfigFrameRules::HeaderText(int page) {
    QString first;
    QString second;
    switch (page) {
        case PagePicture:
            first = tr("Configure video parameters ");
            second = tr("(e.g., brightness, hue, contrast, saturation, etc.).");
            break;
        case PageQuality:
            first = tr("Configure image quality, resolution and other parameters for the video.");
            break;
        case PageSchedule:
            first = tr("Configure record schedule.");
            break;
        case PageDisplay:
            first = tr("Configure display parameters, including OSD, privacy mask, etc.");
            break;
        case PageMotion:
            first = tr("Configure motion detection parameters ");
            second = tr("(e.g., arming schedule, alarm triggered actions, detecting area, etc.).");
            break;
        case PageCover:
            first = tr("Configure video tampering parameters ");
            second = tr("(e.g., arming schedule, alarm triggered actions, detecting area, etc.).");
            break;
        case PageVideoLoss:
            first = tr("Configure video loss detection parameters ");
            second = tr("(e.g., arming time, alarm triggered actions, etc.).");
            break;
        case PagePTZ:
            first = tr("Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).");
            break;
        case PageConnection:
            first = tr("Configure connection parameters ");
            second = tr("(e.g., protocol, stream type, enable/disable stream media server, etc.).");
            break;
        default:
            return QString();
    }
    QString text = QStringLiteral(
        "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">p, li { white-space: pre-wrap; "
        "}</style></head><body style=\" font-family:'Arial'; font-size:9pt; font-weight:400; font-style:normal;\">");
    text += HeaderParagraph(first, true);
    // Pages with a single sentence skip the second paragraph, which would otherwise add an empty
    // line with margins.
    if (!second.isEmpty()) {
        text += HeaderParagraph(second, false);
    }
    text += QStringLiteral("</body></html>");
    return text;
}

QString StreamConfigFrameRules::NamedList(const QString& text, const QStringList& names) {
    // An empty list returns the text as it is, with no line break at its end.
    return names.isEmpty() ? text : text + QLatin1Char('\n') + names.join(QLatin1Char('\n'));
}

// Tells the operator what did get written although the save failed. With two names written the
// message has four lines: the failure, the "Saved:" heading and one line for each name. With none
// written, only the failure is shown.
QString StreamConfigFrameRules::PartSaved(const QString& failed, const QStringList& written) {
    if (written.isEmpty()) {
        return failed;
    }
    return failed + QLatin1Char('\n') + NamedList(tr("Saved:"), written);
}
