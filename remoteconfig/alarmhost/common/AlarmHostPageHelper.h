#ifndef YK_CONFIG_ALARMHOST_COMMON_ALARMHOSTPAGEHELPER_H
#define YK_CONFIG_ALARMHOST_COMMON_ALARMHOSTPAGEHELPER_H

#include <QString>
#include <QVariant>

#include <map>
#include <string>
#include <vector>

#include "MinMaxAttributeElement.h"
#include "XRNetSDK.h"
#include "common/CAlarmDeviceNameResource.h"

class QComboBox;
class QDateTime;
class QLayout;
class QObject;
class QSpacerItem;

namespace YKConfig {

class CIntValidator;
class CTableView;

// What the alarm-host pages share for their lists, check lists and line
// edits. A check list is a table whose column 0 holds each entry's name,
// its check box and, under the user role, its value; row i is entry i of
// what filled it. A check-state vector has one byte per row, non-zero for
// checked. GUI thread only; nothing is kept between calls.

void QDateTime2NETDVRTIME(NET_DVR_TIME& out, const QDateTime& in);

// Lists of different lengths leave the box as it was.
void InitCombox(QComboBox* box, const std::vector<QString>& texts, const std::vector<QVariant>& datas);
// "1" to `count`, valued `first` on; a count below 1 leaves the box as it was.
void InitCombox(QComboBox* box, int count, int first);

// `prefix` 1 to `prefix` `count`, valued 0 on, all unchecked.
void InitLinkageTableView(CTableView* table, unsigned int count, const QString& prefix);
// One unchecked row per text, valued from the same place of `datas`.
void InitLinkageTableView(CTableView* table, const std::vector<QString>& texts, const std::vector<QVariant>& datas);
// Only a vector of exactly one byte per row changes the table.
void SetLinkageTableViewCheckState(CTableView* table, const std::vector<unsigned char>& states);
void GetLinkageTableViewCheckState(CTableView* table, std::vector<unsigned char>& states);

// A text field whose allowed characters are the panel's option words, each
// a character or a range of them ("0-9"): the pattern its validator takes
// and the hint it shows. Null for no words, a negative minimum or a
// maximum below the minimum. Lengths 0 and 0 mean any positive length.
QString BuildInputRegxStr(const std::vector<std::string>& tokens, int minLen, int maxLen);
QString BuildInputToolTipStr(const std::vector<std::string>& tokens, int minLen, int maxLen);
// The hint of a numeric field; null when `max` is below `min`.
QString BuildInputToolTipStr(int min, int max);
// Points numbered from 0 (triggers, zones) as the operator counts them,
// from 1, runs of them as "first-last": a panel that lost its modules may
// fail hundreds in a row.
QString NumberRuns(const std::vector<int>& points);
// Null for a range the document lacks or one whose maximum is below its
// minimum: the edit then goes without a validator.
CIntValidator* BuildInputValidator(const MinMaxAttributeElement& range, QObject* parent);
CIntValidator* BuildInputValidator(int min, int max, QObject* parent);

// The panel's option words as a list's entries: the name of each word `map`
// knows (named from `names`; none: empty names), in the words' order,
// appended to what the lists hold; words it does not know are left out.
template <class T>
void InitSupportByAbilityUseNameRes(const std::vector<std::string>& tokens, std::vector<QString>& texts,
                                    std::vector<QVariant>& datas, std::map<std::string, T>& map,
                                    const CAlarmDeviceNameResource* names) {
    for (const std::string& token : tokens) {
        const auto found = map.find(token);
        if (found == map.end()) {
            continue;
        }
        texts.push_back(names != nullptr ? names->NameOf(found->second) : QString());
        datas.emplace_back(static_cast<int>(found->second));
    }
}

// The same, each entry shown as its word.
void InitSupportByAbility(const std::vector<std::string>& tokens, std::vector<QString>& texts,
                          std::vector<QVariant>& datas, std::map<std::string, int>& map);

// A row's spacer goes with the row's controls: out of the row while they
// are hidden, so that the hidden row keeps no room for it, and back at the
// row's end when they show. A layout deletes only the items it holds: a
// page whose spacer may be out of its row deletes it through
// DeleteSpacerOutOfRow as it goes.
void ShowRowSpacer(QLayout* row, QSpacerItem* spacer, bool shown);
void DeleteSpacerOutOfRow(QLayout* row, QSpacerItem* spacer);

}  // namespace YKConfig

#endif
