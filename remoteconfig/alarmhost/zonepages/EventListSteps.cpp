#include "zonepages/EventListSteps.h"

#include <QString>
#include <QVariant>

#include "common/AlarmHostPageHelper.h"

namespace YKConfig {

void FillEventList(CTableView* list, const std::vector<SEventRow>& rows) {
    std::vector<QString> texts;
    std::vector<QVariant> values;
    for (const SEventRow& row : rows) {
        texts.push_back(row.name);
        values.emplace_back(row.value);
    }
    InitLinkageTableView(list, texts, values);
}

}  // namespace YKConfig
