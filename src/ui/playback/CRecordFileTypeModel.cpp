/*
 * Supplies names, icons and time line colours for record types, and fills a combo box model with
 * them. One table holds two parallel sets, ordinary and with card, and every lookup goes through
 * RowOf, which turns an unknown type into a null row instead of reading past the table. The model
 * rows, the icons and the span brushes all derive from that table, so a changed entry shows in all
 * three.
 */
#include "playback/CRecordFileTypeModel.h"

#include <QColor>
#include <QCoreApplication>

namespace recordtypes {

enum IconKind { NoIcon, Continuous, Event, Command };

// One type's name and icon in both sets; a null name means that the set lacks the type.
struct TypeRow {
    const char* ordinaryName;
    IconKind ordinaryIcon;
    const char* cardName;
    IconKind cardIcon;
};

// Types 0 to 9; the ordinary set ends before 8, the card set before 10.
const TypeRow kTypes[] = {
    {QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Schedule"), Continuous,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Schedule"), Continuous},
    {QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Motion Detection"), Event,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Motion Detection"), Event},
    {QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Alarm"), Event,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Approach Alarm"), Event},
    {QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Alarm | Motion"), Event,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "CashOut Alarm"), Event},
    {QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Alarm & Motion"), Event,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "CashIn Alarm"), Event},
    {QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Command"), Command,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Command"), Command},
    {QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Manual Record"), Continuous,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Manual Record"), Continuous},
    {QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Intelligent Record"), Command,
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Vibration Alarm"), Event},
    {nullptr, NoIcon, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Environment Alarm"), Event},
    {nullptr, NoIcon, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Intelligent Alarm"), Command},
};
// Derived from the table, so an added row widens the range RowOf accepts.
constexpr int kTypeCount = static_cast<int>(sizeof(kTypes) / sizeof(kTypes[0]));

const TypeRow* RowOf(int type) { return type >= 0 && type < kTypeCount ? &kTypes[type] : nullptr; }

// Gives NoIcon for unknown types, including kAllTypes, which is why the "All" row has an empty
// icon.
IconKind IconOf(int type, bool withCard) {
    const TypeRow* row = RowOf(type);
    if (row == nullptr) {
        return NoIcon;
    }
    return withCard ? row->cardIcon : row->ordinaryIcon;
}

// An empty string means that the set has no such type, and OnEnableCard relies on this to find its
// end. The names are only marked for translation in the table and translated here, so the context
// string must match the one in the table.
QString NameOf(int type, bool withCard) {
    if (type == CRecordFileTypeModel::kAllTypes) {
        return QCoreApplication::translate("CRecordFileTypeModel", "All");
    }
    const TypeRow* row = RowOf(type);
    const char* name = row == nullptr ? nullptr : (withCard ? row->cardName : row->ordinaryName);
    return name == nullptr ? QString() : QCoreApplication::translate("CRecordFileTypeModel", name);
}

QIcon IconFor(IconKind kind) {
    switch (kind) {
        case recordtypes::Continuous:
            return QIcon(":images/public/Timeslider/IconContinuous.png");
        case recordtypes::Event:
            return QIcon(":images/public/Timeslider/IconEvent.png");
        case recordtypes::Command:
            return QIcon(":images/public/Timeslider/IconCommand.png");
        case recordtypes::NoIcon:
            break;
    }
    return QIcon();
}

}  // namespace recordtypes

CRecordFileTypeModel::CRecordFileTypeModel(QObject* parent) : QStandardItemModel(parent) { OnEnableCard(false); }

QString CRecordFileTypeModel::GetRecordFileName(int type) const { return recordtypes::NameOf(type, false); }

QString CRecordFileTypeModel::GetRecordFlieNameWithCard(int type) const { return recordtypes::NameOf(type, true); }

QIcon CRecordFileTypeModel::GetRecordIcon(int type) const {
    return recordtypes::IconFor(recordtypes::IconOf(type, false));
}

QIcon CRecordFileTypeModel::GetRecordIconWithCard(int type) const {
    return recordtypes::IconFor(recordtypes::IconOf(type, true));
}

// Rebuilds the whole list for the chosen set. The ordinary set gives "All" plus types 0 to 7, nine
// rows; the card set gives "All" plus 0 to 9, eleven rows.
void CRecordFileTypeModel::OnEnableCard(bool withCard) {
    removeRows(0, rowCount());
    for (int k = -1; k < 20; ++k) {
        const int type = k < 0 ? kAllTypes : k;
        const QString name = recordtypes::NameOf(type, withCard);
        if (name.isEmpty()) {
            // Stopping at the first gap, not skipping it, keeps row n + 1 equal to type n. A type
            // placed after a nameless one would therefore not be listed.
            break;
        }
        auto* item = new QStandardItem(recordtypes::IconFor(recordtypes::IconOf(type, withCard)), name);
        // The type travels with the row, so a reader of the selection need not parse the
        // translated name.
        item->setData(type, Qt::UserRole);
        appendRow(item);
    }
}

// These three colours pair with the icon kinds; the smart and tag colours below are chosen by span
// kind instead.
QBrush CRecordFileTypeModel::ContinuousBrush() { return QBrush(QColor(103, 121, 254)); }
QBrush CRecordFileTypeModel::CommandBrush() { return QBrush(QColor(141, 239, 41)); }
QBrush CRecordFileTypeModel::EventBrush() { return QBrush(QColor(197, 113, 43)); }
QBrush CRecordFileTypeModel::SmartBrush() { return QBrush(QColor(255, 0, 0)); }
QBrush CRecordFileTypeModel::TagBrush() { return QBrush(QColor(255, 239, 11)); }

// Tags and smart spans get fixed level values above the record types, so the two ranges don't
// collide. A record span gets its own type as level and a brush by icon: type 7 is coloured as a
// command in the ordinary set and as an event in the card set.
void CRecordFileTypeModel::ColourSpan(SpanKind kind, bool withCard, int recordType, CDateTimePair& span) {
    switch (kind) {
        case SpanTag:
            span.SetData(kTagSpan, CDateTimePair::kLevelRole);
            span.SetData(TagBrush(), CDateTimePair::kBrushRole);
            return;
        case SpanSmart:
            span.SetData(kSmartSpan, CDateTimePair::kLevelRole);
            span.SetData(SmartBrush(), CDateTimePair::kBrushRole);
            return;
        case SpanOther:
            return;
        case SpanRecord:
            break;
    }
    // 255 asks for every type; it names none, so no span carries it.
    if (recordType == kAllTypes) {
        return;
    }
    // The level is set before the icon is looked up, so type 8 in the ordinary set still carries
    // level 8 but gets no brush.
    span.SetData(recordType, CDateTimePair::kLevelRole);
    // The colour follows the type's icon in the same set.
    switch (recordtypes::IconOf(recordType, withCard)) {
        case recordtypes::Continuous:
            span.SetData(ContinuousBrush(), CDateTimePair::kBrushRole);
            break;
        case recordtypes::Command:
            span.SetData(CommandBrush(), CDateTimePair::kBrushRole);
            break;
        case recordtypes::Event:
            span.SetData(EventBrush(), CDateTimePair::kBrushRole);
            break;
        case recordtypes::NoIcon:
            break;
    }
}
