/*
 * Tracks a queue of disks through formatting and turns each progress answer into a step for the
 * caller. Begin fills the queue; for each disk the caller reports Started or StartFailed, polls
 * until the step is Finished or Failed, and moves on with Next. Failures gather along the way for
 * FailureReport.
 */
#include "storage/CHDDFormatRun.h"

#include <QCoreApplication>

namespace YKConfig {

namespace {

// The context is another class's name, so translations are looked up under that class; changing it
// would lose them.
QString FormatRunText(const char* text) { return QCoreApplication::translate("YKConfig::CHDDConfigGeneral", text); }

QString FormatRunReason(const QString& reason) { return FormatRunText("(%1)").arg(reason); }

}  // namespace

void CHDDFormatRun::Begin(const QStringList& shownNumbers) {
    m_disks.clear();
    m_failures.clear();
    m_position = 0;
    for (const QString& text : shownNumbers) {
        bool ok = false;
        const int shown = text.toInt(&ok);
        // "1" becomes disk 0, while "0" would give -1 and is dropped.
        if (ok && shown - 1 >= 0) {
            m_disks.push_back({shown - 1, shown});
        }
    }
}

std::vector<int> CHDDFormatRun::DiskNumbers() const {
    std::vector<int> numbers;
    for (const SDisk& disk : m_disks) {
        numbers.push_back(disk.disk);
    }
    return numbers;
}

void CHDDFormatRun::Fail(const QString& reason) {
    // Past the last disk Current() would index outside the vector.
    if (!AtEnd()) {
        m_failures.emplace_back(QString::number(Current().shown) + QLatin1Char(' '), reason);
    }
}

void CHDDFormatRun::StartFailed(const QString& error) { Fail(error); }

CHDDFormatRun::SAnswer CHDDFormatRun::Poll(bool answered, int state, int percent, int64_t now, const QString& error) {
    SAnswer answer;
    if (!answered) {
        // The silence is counted from Started or the last answer: with that at 10000, a failed
        // query at 39999 is still Silent and one at 40000 fails the disk.
        if (now - m_lastAnswer >= kGiveUpMs) {
            Fail(FormatRunReason(error));
            answer.step = EStep::Failed;
            answer.closeHandle = true;
        }
        return answer;
    }
    m_lastAnswer = now;
    answer.percent = percent;
    switch (state) {
        case 0:
            answer.step = EStep::Progress;
            return answer;
        case 1:
            answer.step = EStep::Finished;
            answer.percent = 100;
            answer.closeHandle = true;
            return answer;
        case 2:
            Fail(FormatRunReason(FormatRunText("Formatting exception")));
            break;
        case 3:
            Fail(FormatRunReason(FormatRunText("Network exception")));
            break;
        default:
            Fail(FormatRunReason(QString()));
            answer.percent = -1;
            break;
    }
    answer.step = EStep::Failed;
    answer.closeHandle = true;
    return answer;
}

QString CHDDFormatRun::FailureReport() const {
    QString report;
    for (const auto& failure : m_failures) {
        report += FormatRunText("Hard disk") + QLatin1Char(' ') + failure.first + QLatin1Char(' ') +
                  FormatRunText("formatting failed!") + failure.second + QStringLiteral("\n\n");
    }
    // Removes the last separator; chop() on an empty report does nothing.
    report.chop(2);
    return report;
}

}  // namespace YKConfig
