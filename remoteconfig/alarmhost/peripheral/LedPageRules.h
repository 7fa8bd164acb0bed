#ifndef YK_CONFIG_ALARMHOST_PERIPHERAL_LEDPAGERULES_H
#define YK_CONFIG_ALARMHOST_PERIPHERAL_LEDPAGERULES_H

#include <string>
#include <vector>

#include <QString>
#include <QTime>

#include "XRNetSDK.h"

class QDateTime;

namespace YKConfig {

class LEDAbility;

struct SLedOption {
    QString text;
    int value = 0;
};

// A list value of -1: the list has no current entry, so the stored byte
// stays as read.
struct SLedScreenForm {
    QString name;
    int color = -1;
    int dataPolarity = -1;
    int oePolarity = -1;
    int scanMode = -1;
    QString width;
    QString height;
};

struct SLedContentForm {
    QString content;
    int action = -1;
    int speed = -1;
    QString stayTime;
};

// The capability's bounds the LED screen page checks on save.
struct SLedLimits {
    int nameMin = 0;
    int widthMin = 0;
    int heightMin = 0;
    int contentMin = 0;
    double stayMin = 0.0;
};

enum class ELedField { None, Name, Width, Height, Content, StayTime };

struct SLedSwitchEntry {
    bool enabled = false;
    QTime on = QTime(0, 0);
    QTime off = QTime(0, 0);
};

// The LED screen pages without widgets: the screen page's lists, bytes and
// checks, and the operation page's schedule entries, segments and what its
// Apply sends.
class LedPageRules {
public:
    // The entries the capability's tokens offer, in their order; tokens the
    // page does not know add nothing.
    static std::vector<SLedOption> ColorOptions(const std::vector<std::string>& tokens);
    static std::vector<SLedOption> DataPolarityOptions(const std::vector<std::string>& tokens);
    static std::vector<SLedOption> OEPolarityOptions(const std::vector<std::string>& tokens);
    static std::vector<SLedOption> ScanModeOptions(const std::vector<std::string>& tokens);
    static std::vector<SLedOption> ActionOptions(const std::vector<std::string>& tokens);
    // Every speed of the range, each its own value; none for a range whose
    // maximum is below its minimum or past a byte.
    static std::vector<SLedOption> SpeedOptions(unsigned int min, unsigned int max);

    static SLedScreenForm ScreenForm(const NET_DVR_LED_SCREEN_CFG& record);
    static SLedContentForm ContentForm(const NET_DVR_LED_CONTENT_CFG& record);
    // The first field below its minimum, in the page's order; None when
    // every field passes.
    static ELedField FirstFailing(const SLedScreenForm& screen, const SLedContentForm& content,
                                  const SLedLimits& limits);
    // The first text of a record that was read which the panel's code page
    // cannot hold (a letter it lacks would be stored as "?"): the name, then
    // the content; None when both can be stored.
    static ELedField FirstUnstorable(const SLedScreenForm& screen, bool screenRead, const SLedContentForm& content,
                                     bool contentRead);
    // What the page says at that field.
    static QString UnstorableText(ELedField field);
    // Only the page's fields change; texts are cut at the last whole
    // character that fits.
    static void StoreScreen(const SLedScreenForm& form, NET_DVR_LED_SCREEN_CFG& record);
    static void StoreContent(const SLedContentForm& form, NET_DVR_LED_CONTENT_CFG& record);
    // The stay time as stored: the real number cut to a whole one, within a
    // byte.
    static int StayTimeValue(const QString& text);
    static int TextBytes(const QString& text);

    // How many schedule entries and segments the lists offer: the count the
    // capability gives, no more than the records hold.
    static int SwitchEntryCount(unsigned int capability);
    static int SegmentCount(unsigned int capability);
    static SLedSwitchEntry SwitchEntry(const NET_DVR_LED_SWITCH_TIME& record, int index);
    // Only what differs from what `SwitchEntry` shows is written: a byte the
    // page shows otherwise (an enable byte of neither 1 nor 2, an hour past
    // the day's) stays while its field is left as shown.
    static void StoreSwitchEntry(const SLedSwitchEntry& entry, int index, NET_DVR_LED_SWITCH_TIME& record);
    static int Segment(const NET_DVR_LED_BRIGHTNESS_STEP& record, int index);
    // A slider of `min`..`max` left where it showed the segment's byte keeps
    // the byte, also one past its range.
    static void StoreSegment(int value, int index, NET_DVR_LED_BRIGHTNESS_STEP& record, int min = 0, int max = 255);
    // The schedule's enable byte: the box's state while it is shown, else
    // on; a byte on as the page reads it (any but 0) stays.
    static void StoreScheduleEnable(bool shown, bool checked, NET_DVR_LED_BRIGHTNESS_STEP& record);
    // What a slider of `min`..`max` shows for a stored byte.
    static int SliderValue(int stored, int min, int max);

    // Whether "Power on" is offered: the status has at least two states and
    // the screen is not switched by hand only.
    static bool ShowsPowerOn(const LEDAbility& led);
    // The switch command Apply sends, or 0: only while "Power on" is shown
    // and the status was read, and only when the box differs from what it
    // showed of the status (checked for a state of 1), so an untouched box
    // switches nothing whatever state the panel reports.
    static int SwitchCommand(bool powerShown, bool statusRead, const NET_DVR_LED_STATUS& status, bool checked);
    // Whether Apply sets the brightness by hand: the same rule for the
    // manual slider of `min`..`max`.
    static bool SendsBrightness(bool sliderShown, bool statusRead, const NET_DVR_LED_STATUS& status, int value,
                                int min = 0, int max = 255);
    static NET_DVR_LED_CONTROL ControlBlock(int brightness = 0);
    static NET_DVR_TIME_EX ClockRecord(const QDateTime& now);
};

}  // namespace YKConfig

#endif
