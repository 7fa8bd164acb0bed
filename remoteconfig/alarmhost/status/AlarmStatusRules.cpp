/*
 * Turns the raw status bytes of an alarm panel into translated rows of text for display. Zone,
 * trigger and siren blocks are accepted only at their exact length, then read one byte per entry
 * up to a capped count. The external device record is checked for length once, its type byte picks
 * a table of fields or the meter's own routine, and each field is formatted according to its kind.
 * Fields that hold a group of phase readings are copied out as a struct, turned into a sorted map
 * of labels and values, and appended as several rows. Nothing is kept between calls, so the public
 * functions can be called in any order.
 */
#include "status/AlarmStatusRules.h"

#include "common/ScaledDecimal.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <map>

namespace YKConfig {

namespace {

// The status tables' texts belong to no page of their own; the external
// device page's texts are that page's.
const char kStatusContext[] = "QObject";
// Qt finds a translation by context and source text together, so this has to stay letter for
// letter the context named in the QT_TRANSLATE_NOOP marks below. With a different spelling the
// lookup finds nothing and the source text is shown.
const char kExternalContext[] = "YKConfig::CExternalDevieStatus";

// The text arrives as a variable, which Qt's string extraction cannot follow; that is why callers
// wrap their literals in QT_TRANSLATE_NOOP. A literal passed without the mark would never reach
// the translation files.
QString StatusText(const char* text) { return QCoreApplication::translate(kStatusContext, text); }
QString ExternalText(const char* text) { return QCoreApplication::translate(kExternalContext, text); }

// A zone block is five lists of 512 bytes, 5 * 512 = 2560, one list per status. The block lengths
// are compared for equality with what was written, so they are exact sizes and not upper limits.
constexpr unsigned int kZoneBlock = 2560;
constexpr int kZonesPerList = 512;
constexpr unsigned int kTriggerBlock = 512;
constexpr unsigned int kSirenBlock = 8;

// Only 1 counts as set: any other byte is the second text of the pair.
QString PairText(unsigned char state, const char* set, const char* unset) {
    return StatusText(state == 1 ? set : unset);
}

// A negative count becomes 0 and a count past the block becomes the block's size: 600 of 512 gives
// 512, -1 gives 0. The row loops rely on this, as they do no bounds check of their own.
int Capped(int count, int entries) { return std::max(0, std::min(count, entries)); }

// The match is exact and case-sensitive; a status name in another spelling counts as absent.
bool Lists(const std::vector<std::string>& names, const char* name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Shared by triggers and sirens, whose blocks differ only in length and name. Row numbers start at
// 1 while the bytes start at 0, so with a first byte of 1 the first trigger row reads "Trigger1",
// "Output". The caller must already have capped the count to the block.
AlarmStatusRules::Rows OutputRows(const unsigned char* block, int count, const char* name) {
    AlarmStatusRules::Rows rows;
    for (int n = 1; n <= count; ++n) {
        rows.push_back(
            {StatusText(name) + QString::number(n),
             PairText(block[n - 1], QT_TRANSLATE_NOOP("QObject", "Output"), QT_TRANSLATE_NOOP("QObject", "Close"))});
    }
    return rows;
}

// The device part of the record, read as the panel writes it.
int32_t WordAt(const unsigned char* record, std::size_t offset) {
    // The lowest byte comes first: 2C 01 00 00 gives 0x012C, which is 300. Building the word from
    // single bytes works at any offset and on any host byte order.
    uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        word |= static_cast<uint32_t>(record[offset + i]) << (8 * i);
    }
    int32_t value = 0;
    // The bits are gathered unsigned, so that no shift runs into a sign bit, and then copied over
    // unchanged: FF FF FF FF becomes -1.
    std::memcpy(&value, &word, sizeof(value));
    return value;
}

// Decides both how many bytes AddField takes at an offset and how many rows come out: a 4-byte
// word, a single state byte, or a whole group struct. A new kind needs its own case there, because
// the switch has no default and a kind without a case would add no row.
enum class EKind {
    Tenths,
    Hundredths,
    Integer,
    RunState,
    AirRunState,
    TransformerTemperature,
    Voltage,
    Current,
    Frequency,
    Power,
    LoadFactor,
    LineVoltage,
    PowerFactor,
};

// One displayed field of a device record. Tables of these are walked from top to bottom, so their
// order is the order on the page.
struct SField {
    // Counted in bytes from the start of the whole record, not from the start of the device part
    // at 8. The field's full width must end within kExternalRecordSize, since nothing checks it
    // when reading.
    std::size_t offset;
    // The untranslated source text; AddFields translates it at the time of display, so the table
    // itself does not depend on the language.
    const char* label;
    EKind kind;
};

// clang-format off
const SField kUps[] = {
    {8, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Input Voltage"), EKind::Voltage},
    {24, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "ByPass Voltage"), EKind::Voltage},
    {40, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Output Voltage"), EKind::Voltage},
    {56, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Rectifier Voltage"), EKind::Tenths},
    {60, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Inverter Voltage"), EKind::Tenths},
    {64, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Input Current"), EKind::Current},
    {80, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Bypass Current"), EKind::Current},
    {96, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Output Current"), EKind::Current},
    {112, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Inverter Current"), EKind::Tenths},
    {116, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Input Frequency"), EKind::Frequency},
    {132, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Bypass Frequency"), EKind::Frequency},
    {148, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Output Frequency"), EKind::Frequency},
    {164, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Inverter Frequency"), EKind::Tenths},
    {168, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Input Power"), EKind::Power},
    {184, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Bypass Power"), EKind::Power},
    {200, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Output Power"), EKind::Power},
    {216, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Complex Power"), EKind::Power},
    {232, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Normal Power"), EKind::Integer},
    {236, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Power Factor"), EKind::Hundredths},
    {240, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Battery Load Factor"), EKind::LoadFactor},
    {256, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Battery Estimated(min)"), EKind::Integer},
    {260, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Battery Temperature"), EKind::Tenths},
    {264, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Battery Voltage"), EKind::Tenths},
    {268, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Rectifier State"), EKind::RunState},
    {269, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Inverter State"), EKind::RunState},
    {270, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Charge State"), EKind::RunState},
    {271, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Battery State"), EKind::RunState},
    {272, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Auto Bypass State"), EKind::RunState},
};

// The offsets follow from the widths: a voltage or current group takes 16 bytes (8 to 24, 28 to
// 44) and a tenths word takes 4 (24 to 28). Inserting a field means moving no other offset unless
// the record layout itself changes.
const SField kSwitchPower[] = {
    {8, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "AC Voltage"), EKind::Voltage},
    {24, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "DC Convert Voltage"), EKind::Tenths},
    {28, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "AC Current"), EKind::Current},
    {44, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Total Current"), EKind::Tenths},
    {48, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Battery1 Temperature"), EKind::Tenths},
    {52, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Battery2 Temperature"), EKind::Tenths},
    {56, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Battery1 Current"), EKind::Tenths},
    {60, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Battery2 Current"), EKind::Tenths},
    {64, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Battery3 Current"), EKind::Tenths},
    {68, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Battery4 Current"), EKind::Tenths},
    {72, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Battery Test Voltage"), EKind::Tenths},
    {76, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Rectifier Output Voltage"), EKind::Tenths},
    {80, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Rectifier Output Current"), EKind::Tenths},
    {84, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "DC Output Voltage"), EKind::Tenths},
};

// The units stand in the labels, so the values are bare numbers. The first two are whole numbers,
// the others tenths: an O2 word of 209 reads "20.9".
const SField kGasDetector[] = {
    {8, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "SF6(Unit:ppm)"), EKind::Integer},
    {12, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Flow(Unit:ml/min)"), EKind::Integer},
    {16, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Temperature(Unit:Celsius)"), EKind::Tenths},
    {20, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "O2(Unit:%)"), EKind::Tenths},
    {24, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Humidity(Unit:%)"), EKind::Tenths},
};

// Both fields sit at the same offsets and have the same scale as the first two of the air
// conditioner below.
const SField kClimateSensor[] = {
    {8, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Temperature(Unit:Celsius)"), EKind::Tenths},
    {12, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Humidity(Unit:%)"), EKind::Tenths},
};

// The run state is the single byte at 16, and its row appears only for the states 1 and 2, so this
// device gives two or three rows.
const SField kAirConditioner[] = {
    {8, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Temperature(Unit:Celsius)"), EKind::Tenths},
    {12, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Humidity(Unit:%)"), EKind::Tenths},
    {16, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Run State"), EKind::AirRunState},
};

// The words are tenths here too, but they have their own kind because they are shown with two
// decimals: 253 reads "25.30", where Tenths would give "25.3".
const SField kTransformer[] = {
    {8, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Phase A Temperature"), EKind::TransformerTemperature},
    {12, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Phase B Temperature"), EKind::TransformerTemperature},
    {16, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Phase C Temperature"), EKind::TransformerTemperature},
    {20, QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Phase D Temperature"), EKind::TransformerTemperature},
};
// clang-format on

using RowList = std::vector<std::pair<QString, QString>>;

// The readings of a group in word order, each with its name and scale
// (divisor 1 for whole numbers).
struct SReading {
    const char* name;
    int value;
};
// Builds the rows for one group struct. With the label "Input Voltage", the reading "PhaseAVol" at
// 2301 and divisor 10, the entry is "Input Voltage-PhaseAVol" with "230.1". The order of the list
// matters only when two keys turn out equal, as the map sorts by key.
AlarmStatusRules::Detail GroupDetail(const QString& label, std::initializer_list<SReading> readings, int divisor) {
    AlarmStatusRules::Detail detail;
    for (const SReading& reading : readings) {
        const QString text =
            divisor == 1 ? QString::number(reading.value) : AlarmStatusRules::DecDivString(reading.value, divisor);
        // emplace leaves an existing key alone, which is what keeps the first of two readings with
        // equal names; assigning through the index operator would keep the last.
        detail.emplace(label + QLatin1Char('-') + ExternalText(reading.name), text);
    }
    return detail;
}

// Copies the bytes into a real struct instead of casting the pointer, because the record is a
// plain byte buffer with no promise of alignment. Group must be trivially copyable, and offset
// plus its size must lie inside the record. The numbers are taken in the host's byte order, which
// agrees with WordAt on a little-endian machine.
template <class Group>
Group GroupAt(const unsigned char* record, std::size_t offset) {
    Group group;
    std::memcpy(&group, record + offset, sizeof(group));
    return group;
}

// Appends in the map's order, so the rows of a group are sorted by their translated text while the
// groups themselves keep the order of the table. Changing the language can therefore change the
// order within a group.
void AddDetail(RowList& rows, const AlarmStatusRules::Detail& detail) {
    for (const auto& entry : detail) {
        rows.emplace_back(entry.first, entry.second);
    }
}

// Adds no row, one row or several, depending on the kind. For group kinds the label becomes the
// prefix of each row. It trusts the offset: ExternalDevice has compared the record's length before
// any call gets here.
void AddField(RowList& rows, const unsigned char* record, std::size_t offset, const QString& label, EKind kind) {
    switch (kind) {
        case EKind::Tenths:
            // A word of 2305 reads "230.5".
            rows.emplace_back(label, AlarmStatusRules::DecDivString(WordAt(record, offset), 10));
            return;
        case EKind::Hundredths:
            // A word of 95 reads "0.95".
            rows.emplace_back(label, AlarmStatusRules::DecDivString(WordAt(record, offset), 100));
            return;
        case EKind::Integer:
            rows.emplace_back(label, QString::number(WordAt(record, offset)));
            return;
        case EKind::RunState:
            rows.emplace_back(label, AlarmStatusRules::RunStateText(record[offset]));
            // The row is added for any state; a state other than 1 or 2 leaves its value blank, so
            // the label still shows.
            return;
        case EKind::AirRunState: {
            // Unlike RunState, a state other than 1 or 2 drops the whole row, and state 2 has a
            // text of its own, "Shutdown".
            const unsigned char state = record[offset];
            if (state == 1 || state == 2) {
                rows.emplace_back(
                    label, state == 1 ? ExternalText(QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Normal"))
                                      : ExternalText(QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Shutdown")));
            }
            return;
        }
        case EKind::TransformerTemperature:
            // The division is done in float and widened to double only for the formatting, which
            // always writes two decimals.
            rows.emplace_back(
                label,
                QString::number(static_cast<double>(static_cast<float>(WordAt(record, offset)) / 10.0f), 'f', 2));
            return;
        case EKind::Voltage:
            // This and the remaining kinds work alike: copy the struct at the offset, let the
            // matching show function scale and name its readings, then append them sorted.
            AddDetail(rows, AlarmStatusRules::showVoltageDetail(label, GroupAt<tagNET_DVR_VOLTAGE>(record, offset)));
            return;
        case EKind::Current:
            AddDetail(rows, AlarmStatusRules::showCurrentDetail(label, GroupAt<tagNET_DVR_CURRENT>(record, offset)));
            return;
        case EKind::Frequency:
            AddDetail(rows,
                      AlarmStatusRules::showFrequencyDetail(label, GroupAt<tagNET_DVR_FREQUENCY>(record, offset)));
            return;
        case EKind::Power:
            AddDetail(rows, AlarmStatusRules::showPowerDetail(label, GroupAt<tagNET_DVR_POWER>(record, offset)));
            return;
        case EKind::LoadFactor:
            AddDetail(rows,
                      AlarmStatusRules::showLoadFactorDetail(label, GroupAt<tagNET_DVR_LOAD_FACTOR>(record, offset)));
            return;
        case EKind::LineVoltage:
            AddDetail(rows, AlarmStatusRules::showLineVoltageDetail(label,
                                                                    GroupAt<_tagNET_DVR_LINE_VOLTAGE>(record, offset)));
            return;
        case EKind::PowerFactor:
            AddDetail(rows,
                      AlarmStatusRules::showPowerFactorDetail(label, GroupAt<tagNET_DVR_POWER_FACTOR>(record, offset)));
            return;
    }
}

// N is deduced from the array, so a table can grow or shrink without a separate count to keep in
// step.
template <std::size_t N>
void AddFields(RowList& rows, const unsigned char* record, const SField (&fields)[N]) {
    for (const SField& field : fields) {
        AddField(rows, record, field.offset, ExternalText(field.label), field.kind);
    }
}

// The meter's indexed groups: each label is the translated word directly
// followed by the index digit.
QString Indexed(const char* label, int index) { return ExternalText(label) + QString::number(index); }

// The meter is written out as code because its groups repeat with an index in the label, which the
// plain tables cannot express. The offsets still count from the start of the record.
void AddMeter(RowList& rows, const unsigned char* record) {
    AddField(rows, record, 8, ExternalText(QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "DC Voltage")),
             EKind::Tenths);
    AddField(rows, record, 12, ExternalText(QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "DC Current")),
             EKind::Tenths);
    AddField(rows, record, 16, ExternalText(QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Phase Voltage")),
             EKind::Voltage);
    AddField(rows, record, 32, ExternalText(QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Line Voltage")),
             EKind::LineVoltage);
    // Four groups of 16 bytes at 48, 64, 80 and 96, labelled with the digits 0 to 3; they end at
    // 112, where the average current begins.
    for (int i = 0; i < 4; ++i) {
        AddField(rows, record, 48 + 16 * static_cast<std::size_t>(i),
                 Indexed(QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Current"), i), EKind::Current);
    }
    AddField(rows, record, 112, ExternalText(QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Average Current")),
             EKind::Tenths);
    AddField(rows, record, 116, ExternalText(QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Neutral Current")),
             EKind::Tenths);
    // In the record each quantity keeps its four groups together, 64 bytes per quantity, but the
    // rows go index by index. For i = 2 the step is 32, so the groups read are at 152, 216, 280
    // and 344, and all four are shown before index 3.
    for (int i = 0; i < 4; ++i) {
        const std::size_t step = 16 * static_cast<std::size_t>(i);
        AddField(rows, record, 120 + step,
                 Indexed(QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Active Power"), i), EKind::Power);
        AddField(rows, record, 184 + step,
                 Indexed(QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Reactive Power"), i), EKind::Power);
        AddField(rows, record, 248 + step,
                 Indexed(QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Apprent Power"), i), EKind::Power);
        AddField(rows, record, 312 + step,
                 Indexed(QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Power Factor"), i), EKind::PowerFactor);
    }
    // The last power factor group starts at 312 + 48 = 360 and takes 16 bytes, so the frequency
    // follows directly at 376.
    AddField(rows, record, 376, ExternalText(QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Frequency")),
             EKind::Frequency);
}

}  // namespace

// Divisor 10: the readings are tenths. All four entries are made even when the readings are zero,
// so a phase without voltage still has its row.
AlarmStatusRules::Detail AlarmStatusRules::showVoltageDetail(const QString& label, const tagNET_DVR_VOLTAGE& group) {
    return GroupDetail(
        label,
        {{QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "PhaseAVol"), group.iPhaseAVol},
         {QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "PhaseBVol"), group.iPhaseBVol},
         {QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "PhaseCVol"), group.iPhaseCVol},
         {QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "AveragePhaseVol"), group.iAveragePhaseVol}},
        10);
}

// Tenths, like the voltages, but with three readings and no average.
AlarmStatusRules::Detail AlarmStatusRules::showCurrentDetail(const QString& label, const tagNET_DVR_CURRENT& group) {
    return GroupDetail(label,
                       {{QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "PhaseA Current"), group.iPhaseACurrent},
                        {QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "PhaseB Current"), group.iPhaseBCurrent},
                        {QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "PhaseC Current"), group.iPhaseCCurrent}},
                       10);
}

// Tenths: a reading of 500 is shown as "50.0".
AlarmStatusRules::Detail AlarmStatusRules::showFrequencyDetail(const QString& label,
                                                               const tagNET_DVR_FREQUENCY& group) {
    return GroupDetail(
        label,
        {{QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "PhaseA Frequency"), group.iPhaseAFrequency},
         {QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "PhaseB Frequency"), group.iPhaseBFrequency},
         {QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "PhaseC Frequency"), group.iPhaseCFrequency}},
        10);
}

// Divisor 1 makes GroupDetail print the integers as they are, without a decimal point.
AlarmStatusRules::Detail AlarmStatusRules::showPowerDetail(const QString& label, const tagNET_DVR_POWER& group) {
    return GroupDetail(
        label,
        {{QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "PhaseA Power"), group.iPhaseAPower},
         {QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "PhaseB Power"), group.iPhaseBPower},
         {QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "PhaseC Power"), group.iPhaseCPower},
         {QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "System Total Power"), group.iSystemTotalPower}},
        1);
}

// Hundredths, not tenths: a reading of 85 is shown as "0.85".
AlarmStatusRules::Detail AlarmStatusRules::showLoadFactorDetail(const QString& label,
                                                                const tagNET_DVR_LOAD_FACTOR& group) {
    return GroupDetail(
        label,
        {{QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "PhaseA Load Factor"), group.iPhaseALoadFactor},
         {QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "PhaseB Load Factor"), group.iPhaseBLoadFactor},
         {QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "PhaseC Load Factor"), group.iPhaseCLoadFactor}},
        100);
}

// Tenths. Listed with the average last, yet with untranslated names it is shown second: "AB",
// "Average", "BC", "CA", since the map compares character codes and "B" comes before "v".
AlarmStatusRules::Detail AlarmStatusRules::showLineVoltageDetail(const QString& label,
                                                                 const _tagNET_DVR_LINE_VOLTAGE& group) {
    return GroupDetail(
        label,
        {{QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "AB Line Voltage"), group.iABLineVoltage},
         {QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "BC Line Voltage"), group.iBCLineVoltage},
         {QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "CA Line Voltage"), group.iCALineVoltage},
         {QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Average Line Voltage"), group.iAverageLineVoltage}},
        10);
}

// Hundredths, and the sign is kept: -95 is shown as "-0.95".
AlarmStatusRules::Detail AlarmStatusRules::showPowerFactorDetail(const QString& label,
                                                                 const tagNET_DVR_POWER_FACTOR& group) {
    return GroupDetail(
        label,
        {{QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "PhaseA Power Factor"), group.iPhaseAPowerFactor},
         {QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "PhaseB Power Factor"), group.iPhaseBPowerFactor},
         {QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "PhaseC Power Factor"), group.iPhaseCPowerFactor},
         {QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "System Total Factor"), group.iSystemTotalFactor}},
        100);
}

// Public because it is a rule of its own; the device tables reach it through the RunState kind.
// Its words for state 2 differ from those of the air conditioner, which is handled in AddField.
QString AlarmStatusRules::RunStateText(unsigned char state) {
    if (state == 1) {
        return ExternalText(QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Normal"));
    }
    if (state == 2) {
        return ExternalText(QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "UnNormal"));
    }
    return QString();
}

// The six headings stand in the order of the cells that ZoneRows puts in each row. Moving one here
// without moving its cell there would put statuses under the wrong heading.
QStringList AlarmStatusRules::ZoneHeaders() {
    return {StatusText(QT_TRANSLATE_NOOP("QObject", "Defence Area")),
            StatusText(QT_TRANSLATE_NOOP("QObject", "Status of Alarm")),
            StatusText(QT_TRANSLATE_NOOP("QObject", "Status of Guard")),
            StatusText(QT_TRANSLATE_NOOP("QObject", "Status of Bypass")),
            StatusText(QT_TRANSLATE_NOOP("QObject", "Status of Fault")),
            StatusText(QT_TRANSLATE_NOOP("QObject", "Status of Alarm Memory"))};
}

// Two columns, matching the name and state cells that OutputRows builds; the siren headings below
// do the same.
QStringList AlarmStatusRules::TriggerHeaders() {
    return {StatusText(QT_TRANSLATE_NOOP("QObject", "Trigger")), StatusText(QT_TRANSLATE_NOOP("QObject", "Status"))};
}

QStringList AlarmStatusRules::SirenHeaders() {
    return {StatusText(QT_TRANSLATE_NOOP("QObject", "Siren")), StatusText(QT_TRANSLATE_NOOP("QObject", "Status"))};
}

QStringList AlarmStatusRules::BatteryHeaders() { return {StatusText(QT_TRANSLATE_NOOP("QObject", "Vlotage(V)"))}; }

// Makes one row of six cells per zone. The status names only decide which columns show real
// values; they never change the number of rows or cells.
AlarmStatusRules::Rows AlarmStatusRules::ZoneRows(const unsigned char* block, unsigned int written, int count,
                                                  const std::vector<std::string>& mainStatusTypes) {
    Rows rows;
    // Any other length gives an empty table instead of a partly filled one, because the five lists
    // are found by fixed position and a short block would leave the later ones without data.
    if (block == nullptr || written != kZoneBlock) {
        return rows;
    }
    // The block is grouped by status and not by zone, so one zone's bytes lie 512 apart. Zone 3
    // has its guard byte at 2, bypass at 514, alarm at 1026, fault at 1538 and memory at 2050.
    const unsigned char* guard = block;
    const unsigned char* bypass = block + kZonesPerList;
    const unsigned char* alarm = block + 2 * kZonesPerList;
    const unsigned char* fault = block + 3 * kZonesPerList;
    const unsigned char* memory = block + 4 * kZonesPerList;
    // The names are searched once before the loop, not again for each of up to 512 zones.
    const bool showAlarm = Lists(mainStatusTypes, "zoneAlarm");
    const bool showGuard = Lists(mainStatusTypes, "zoneArmed");
    const bool showBypass = Lists(mainStatusTypes, "zoneBypass");
    const bool showFault = Lists(mainStatusTypes, "zoneFault");
    const bool showMemory = Lists(mainStatusTypes, "zoneMemory");
    // A status not listed keeps its column and shows this mark, so the remaining cells stay under
    // their headings.
    const QString none = QStringLiteral("--");
    const int zones = Capped(count, kZonesPerList);
    for (int n = 1; n <= zones; ++n) {
        const int i = n - 1;
        // The cells follow the headings, with alarm first, and not the order of the lists in the
        // block, where guard and bypass come before alarm.
        rows.push_back(
            {StatusText(QT_TRANSLATE_NOOP("QObject", "Defence Area")) + QString::number(n),
             showAlarm
                 ? PairText(alarm[i], QT_TRANSLATE_NOOP("QObject", "Alarm"), QT_TRANSLATE_NOOP("QObject", "Normal"))
                 : none,
             showGuard
                 ? PairText(guard[i], QT_TRANSLATE_NOOP("QObject", "Arming"), QT_TRANSLATE_NOOP("QObject", "DisArming"))
                 : none,
             showBypass ? PairText(bypass[i], QT_TRANSLATE_NOOP("QObject", "Bypass"),
                                   QT_TRANSLATE_NOOP("QObject", "Bypass Resume"))
                        : none,
             showFault
                 ? PairText(fault[i], QT_TRANSLATE_NOOP("QObject", "Fault"), QT_TRANSLATE_NOOP("QObject", "Normal"))
                 : none,
             showMemory
                 ? PairText(memory[i], QT_TRANSLATE_NOOP("QObject", "Alarm"), QT_TRANSLATE_NOOP("QObject", "Normal"))
                 : none});
    }
    return rows;
}

// A null block or a wrong length gives no rows. Otherwise there is one row per byte, up to the
// smaller of the count and 512.
AlarmStatusRules::Rows AlarmStatusRules::TriggerRows(const unsigned char* block, unsigned int written, int count) {
    if (block == nullptr || written != kTriggerBlock) {
        return Rows();
    }
    return OutputRows(block, Capped(count, static_cast<int>(kTriggerBlock)), QT_TRANSLATE_NOOP("QObject", "Trigger"));
}

// Same steps as for triggers with an 8-byte block: a count of 12 still gives 8 rows.
AlarmStatusRules::Rows AlarmStatusRules::SirenRows(const unsigned char* block, unsigned int written, int count) {
    if (block == nullptr || written != kSirenBlock) {
        return Rows();
    }
    return OutputRows(block, Capped(count, static_cast<int>(kSirenBlock)), QT_TRANSLATE_NOOP("QObject", "Siren"));
}

// Always three decimals: 12.5 gives "12.500".
QString AlarmStatusRules::BatteryText(float volts) { return QString::asprintf("%.3f", static_cast<double>(volts)); }

// Passes straight to the shared helper, so each scaled value on these pages that goes through here
// gets the same format. The transformer temperatures do not; AddField formats them itself.
QString AlarmStatusRules::DecDivString(int value, int divisor) { return ScaledDecimalText(value, divisor); }

AlarmStatusRules::SExternalDevice AlarmStatusRules::ExternalDevice(const unsigned char* record, std::size_t length) {
    SExternalDevice device;
    // Set before any check, so that the early return and the default case both hand back this
    // heading with an empty row list.
    device.heading = ExternalText(QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Unknow Device"));
    // This one comparison covers every offset used below, which is why the field readers carry no
    // checks. A new field must therefore end at or before byte 552.
    if (record == nullptr || length != kExternalRecordSize) {
        return device;
    }
    // The byte at 4 is the device type and alone decides how the bytes from 8 on are read; the
    // same offset holds different things for different types.
    switch (record[4]) {
        case 1:
            device.heading = ExternalText(QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "UPS"));
            AddFields(device.rows, record, kUps);
            break;
        case 2:
            device.heading = ExternalText(QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Switch Power"));
            AddFields(device.rows, record, kSwitchPower);
            break;
        case 3:
            device.heading = ExternalText(QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Gas Detector"));
            AddFields(device.rows, record, kGasDetector);
            break;
        case 4:
            device.heading =
                ExternalText(QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Temperature Humidity Sensor"));
            AddFields(device.rows, record, kClimateSensor);
            break;
        case 5:
            device.heading = ExternalText(QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Air Condition"));
            AddFields(device.rows, record, kAirConditioner);
            break;
        case 6:
            device.heading = ExternalText(QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Electicity"));
            // The one type without a table; AddMeter computes its repeated offsets and labels.
            AddMeter(device.rows, record);
            break;
        case 7:
            device.heading = ExternalText(QT_TRANSLATE_NOOP("YKConfig::CExternalDevieStatus", "Transformer"));
            AddFields(device.rows, record, kTransformer);
            break;
        default:
            break;
    }
    return device;
}

}  // namespace YKConfig
