#ifndef KELO_UI_PLAYBACK_CRECORDFILETYPEMODEL_H
#define KELO_UI_PLAYBACK_CRECORDFILETYPEMODEL_H

#include <QBrush>
#include <QIcon>
#include <QStandardItemModel>
#include <QString>

#include "Public/TimeLine/CDateTimePair.h"

// The record types the playback page searches by, one row each (icon,
// name, the type value under Qt::UserRole), in the ordinary set or in the
// set of recorders whose recordings carry a card number.
//
// Row 0 is always "All" (255) and row n + 1 holds type n: a window's stored
// record type is put back into the combo box by that rule.
class CRecordFileTypeModel : public QStandardItemModel {
    Q_OBJECT

public:
    static constexpr int kAllTypes = 255;
    // Span types of the time line beyond the record types.
    static constexpr int kSmartSpan = 100;
    static constexpr int kTagSpan = 101;

    // What a found file is, as far as its span's colour goes.
    enum SpanKind { SpanRecord, SpanTag, SpanSmart, SpanOther };

    explicit CRecordFileTypeModel(QObject* parent);

    QString GetRecordFileName(int type) const;
    QString GetRecordFlieNameWithCard(int type) const;
    QIcon GetRecordIcon(int type) const;
    QIcon GetRecordIconWithCard(int type) const;

    // The span type and brush a found file's span carries (roles 132 and
    // 133); a record type outside its set keeps its type and gets no brush,
    // other kinds get nothing.
    static void ColourSpan(SpanKind kind, bool withCard, int recordType, CDateTimePair& span);
    // The span colours by icon: continuous, command, event.
    static QBrush ContinuousBrush();
    static QBrush CommandBrush();
    static QBrush EventBrush();
    static QBrush SmartBrush();
    static QBrush TagBrush();

public slots:
    void OnEnableCard(bool withCard);
};

#endif
