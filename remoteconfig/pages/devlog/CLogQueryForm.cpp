#include "devlog/CLogQueryForm.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLocale>

#include "QDateTimeToSDKTime.h"
#include "devlog/DeviceLogPageRules.h"

namespace YKConfig {

void CLogQueryForm::Attach(QComboBox* mode, QComboBox* major, QComboBox* minor, QDateTimeEdit* start,
                           QDateTimeEdit* stop) {
    m_mode = mode;
    m_major = major;
    m_minor = minor;
    m_start = start;
    m_stop = stop;
    for (QDateTimeEdit* edit : {m_start, m_stop}) {
        edit->setLocale(QLocale::system());
        edit->setDisplayFormat(QLatin1String(DeviceLogPageRules::kTimeFormat));
    }
}

void CLogQueryForm::ResetTimes() {
    const QDate today = DeviceLogPageRules::Today();
    m_start->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_stop->setDateTime(QDateTime(today, QTime(23, 59, 59)));
}

void CLogQueryForm::FillModes(const QStringList& texts) {
    m_mode->clear();
    for (int mode = 0; mode < texts.size(); ++mode) {
        m_mode->addItem(texts[mode], mode);
    }
    m_mode->setCurrentIndex(0);
}

void CLogQueryForm::ApplyMode() {
    const DeviceLogPageRules::SQueryControls controls =
        DeviceLogPageRules::QueryControls(m_mode->currentData().toInt());
    m_major->setEnabled(controls.types);
    m_minor->setEnabled(controls.types);
    m_start->setEnabled(controls.times);
    m_stop->setEnabled(controls.times);
}

CLogQueryForm::SQuery CLogQueryForm::Read() const {
    SQuery query;
    query.mode = m_mode->currentData().toInt();
    query.major = m_major->currentData().toInt();
    query.minor = m_minor->currentData().toInt();
    query.startTime = m_start->dateTime();
    query.stopTime = m_stop->dateTime();
    QDateTimeToSDKTime(query.startTime, query.start);
    QDateTimeToSDKTime(query.stopTime, query.stop);
    query.spanRefused = DeviceLogPageRules::IsSpanRefused(query.mode, query.startTime, query.stopTime);
    return query;
}

}  // namespace YKConfig
