#include "common/AlarmHostPageHelper.h"

#include <QComboBox>
#include <QDateTime>
#include <QLayout>
#include <QObject>
#include <QSpacerItem>
#include <QStringList>

#include <new>

#include "Public/Table/CTableView.h"
#include "Public/Validator/CIntValidator.h"

namespace YKConfig {

namespace {

// A device's option word as an item of the character class. A word of
// more than one character is the device's own class item ("0-9", "A-F") and
// goes in as it stands. A word of one character allows that character
// alone: one that means something inside a class is escaped, so a lone "-"
// joins no neighbours into a range and a lone "]" or "^" neither ends nor
// negates the class.
QString ClassLiteral(const std::string& token) {
    const QString word = QString::fromStdString(token);
    if (word.size() != 1) {
        return word;
    }
    const QChar c = word.at(0);
    if (c == QLatin1Char('\\') || c == QLatin1Char(']') || c == QLatin1Char('[') || c == QLatin1Char('^') ||
        c == QLatin1Char('-')) {
        return QLatin1Char('\\') + word;
    }
    return word;
}

bool ValidInputWords(const std::vector<std::string>& tokens, int minLen, int maxLen) {
    return !tokens.empty() && minLen >= 0 && maxLen >= minLen;
}

// The hint compares words by their first byte: "a" follows "`".
int LeadByte(const std::string& token) { return token.empty() ? 0 : static_cast<unsigned char>(token[0]); }

}  // namespace

void QDateTime2NETDVRTIME(NET_DVR_TIME& out, const QDateTime& in) {
    const QDate date = in.date();
    const QTime time = in.time();
    out.dwYear = static_cast<DWORD>(date.year());
    out.dwMonth = static_cast<DWORD>(date.month());
    out.dwDay = static_cast<DWORD>(date.day());
    out.dwHour = static_cast<DWORD>(time.hour());
    out.dwMinute = static_cast<DWORD>(time.minute());
    out.dwSecond = static_cast<DWORD>(time.second());
}

void InitCombox(QComboBox* box, const std::vector<QString>& texts, const std::vector<QVariant>& datas) {
    if (box == nullptr || texts.size() != datas.size()) {
        return;
    }
    box->clear();
    for (size_t i = 0; i < texts.size(); ++i) {
        box->addItem(texts[i], datas[i]);
    }
}

void InitCombox(QComboBox* box, int count, int first) {
    if (box == nullptr || count <= 0) {
        return;
    }
    box->clear();
    for (int i = 0; i < count; ++i) {
        box->addItem(QString::number(i + 1), first + i);
    }
}

void InitLinkageTableView(CTableView* table, unsigned int count, const QString& prefix) {
    if (table == nullptr) {
        return;
    }
    table->Clear();
    for (unsigned int i = 0; i < count; ++i) {
        const int row = table->AddBottomLevelItem();
        table->SetText(row, 0, prefix + QLatin1Char(' ') + QString::number(i + 1));
        table->SetCheckState(row, 0, false);
        table->SetUserDefineData(row, 0, QVariant(i), Qt::UserRole);
    }
}

void InitLinkageTableView(CTableView* table, const std::vector<QString>& texts, const std::vector<QVariant>& datas) {
    if (table == nullptr) {
        return;
    }
    table->Clear();
    for (size_t i = 0; i < texts.size(); ++i) {
        const int row = table->AddBottomLevelItem();
        table->SetText(row, 0, texts[i]);
        table->SetCheckState(row, 0, false);
        // A short value list leaves the rows past it without a value
        // rather than reading past it.
        table->SetUserDefineData(row, 0, i < datas.size() ? datas[i] : QVariant(), Qt::UserRole);
    }
}

void SetLinkageTableViewCheckState(CTableView* table, const std::vector<unsigned char>& states) {
    if (table == nullptr) {
        return;
    }
    const int rows = table->GetRowCount();
    if (rows <= 0 || states.size() != static_cast<size_t>(rows)) {
        return;
    }
    for (int row = 0; row < rows; ++row) {
        table->SetCheckState(row, 0, states[static_cast<size_t>(row)] != 0);
    }
}

void GetLinkageTableViewCheckState(CTableView* table, std::vector<unsigned char>& states) {
    states.clear();
    if (table == nullptr) {
        return;
    }
    const int rows = table->GetRowCount();
    states.reserve(static_cast<size_t>(rows > 0 ? rows : 0));
    for (int row = 0; row < rows; ++row) {
        states.push_back(table->GetCheckState(row, 0) != 0 ? 1 : 0);
    }
}

QString BuildInputRegxStr(const std::vector<std::string>& tokens, int minLen, int maxLen) {
    if (!ValidInputWords(tokens, minLen, maxLen)) {
        return QString();
    }
    QString pattern = QStringLiteral("[");
    for (const std::string& token : tokens) {
        pattern += ClassLiteral(token);
    }
    if (minLen == 0 && maxLen == 0) {
        return pattern + QStringLiteral("]+");
    }
    return pattern + QStringLiteral("]{") + QString::number(minLen) + QLatin1Char(',') + QString::number(maxLen) +
           QLatin1Char('}');
}

QString BuildInputToolTipStr(const std::vector<std::string>& tokens, int minLen, int maxLen) {
    if (!ValidInputWords(tokens, minLen, maxLen)) {
        return QString();
    }
    QString hint = QObject::tr("Input ranges from ") + QString::fromStdString(tokens[0]);
    if (tokens.size() >= 2) {
        int previous = LeadByte(tokens[0]);
        int runStart = previous;
        for (size_t i = 1; i < tokens.size(); ++i) {
            const int current = LeadByte(tokens[i]);
            if (current != previous + 1) {
                if (previous == runStart) {
                    hint += QObject::tr(", ");
                } else {
                    hint += QObject::tr(" to ") + QString::fromStdString(tokens[i - 1]) + QObject::tr(", ");
                }
                hint += QString::fromStdString(tokens[i]);
                runStart = current;
            }
            if (i + 1 == tokens.size()) {
                if (current == runStart) {
                    hint += QObject::tr(".");
                } else {
                    hint += QObject::tr(" to ") + QString::fromStdString(tokens[i]) + QObject::tr(".");
                }
            }
            previous = current;
        }
    }
    if (minLen > 0) {
        hint += minLen == maxLen ? QObject::tr("The length requirement is %1.").arg(minLen)
                                 : QObject::tr("Length ranges from %1 to %2.").arg(minLen).arg(maxLen);
    }
    return hint;
}

QString NumberRuns(const std::vector<int>& points) {
    QStringList runs;
    for (size_t i = 0; i < points.size();) {
        size_t last = i;
        while (last + 1 < points.size() && points[last + 1] == points[last] + 1) {
            ++last;
        }
        runs << (last == i ? QString::number(points[i] + 1)
                           : QStringLiteral("%1-%2").arg(points[i] + 1).arg(points[last] + 1));
        i = last + 1;
    }
    return runs.join(QStringLiteral(", "));
}

QString BuildInputToolTipStr(int min, int max) {
    if (max < min) {
        return QString();
    }
    return QObject::tr("Input ranges from ") + QString::number(min) + QObject::tr(" to ") + QString::number(max) +
           QObject::tr(".");
}

CIntValidator* BuildInputValidator(const MinMaxAttributeElement& range, QObject* parent) {
    if (!range.m_bCapable) {
        return nullptr;
    }
    return BuildInputValidator(static_cast<int>(range.m_nMin), static_cast<int>(range.m_nMax), parent);
}

CIntValidator* BuildInputValidator(int min, int max, QObject* parent) {
    if (max < min) {
        return nullptr;
    }
    return new (std::nothrow) CIntValidator(min, max, parent);
}

void InitSupportByAbility(const std::vector<std::string>& tokens, std::vector<QString>& texts,
                          std::vector<QVariant>& datas, std::map<std::string, int>& map) {
    for (const std::string& token : tokens) {
        const auto found = map.find(token);
        if (found == map.end()) {
            continue;
        }
        texts.push_back(QString::fromStdString(token));
        datas.emplace_back(found->second);
    }
}

void ShowRowSpacer(QLayout* row, QSpacerItem* spacer, bool shown) {
    const bool inRow = row->indexOf(spacer) >= 0;
    if (shown && !inRow) {
        row->addItem(spacer);
    } else if (!shown && inRow) {
        row->removeItem(spacer);
    }
}

void DeleteSpacerOutOfRow(QLayout* row, QSpacerItem* spacer) {
    if (row->indexOf(spacer) < 0) {
        delete spacer;
    }
}

}  // namespace YKConfig
