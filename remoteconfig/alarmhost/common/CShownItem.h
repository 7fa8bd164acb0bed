#ifndef YK_CONFIG_ALARMHOST_COMMON_CSHOWNITEM_H
#define YK_CONFIG_ALARMHOST_COMMON_CSHOWNITEM_H

#include <functional>

#include "CRecordPage.h"

class QComboBox;

namespace YKConfig {

class CPageContext;

// Several records of one setting edited in one form, one at a time: a list
// picks the record, the form shows only that one. Leaving a record keeps its
// edits in the page's copy, but only once they pass the page's checks; a
// refusal keeps the record shown, puts the list back on it and shows the
// hint at the field, so nothing typed is lost or stored unchecked.
class CShownItem {
public:
    // Checks the form and, when nothing is refused, keeps it into record
    // `shown`.
    using Keep = std::function<SPageRefusal(int shown)>;
    using Show = std::function<void(int next)>;

    int Shown() const { return m_shown; }
    // A new visit: no record is shown until the first is picked.
    void Forget() { m_shown = -1; }

    // The list's item at `index` was picked; its item data is the record's
    // number. False when the shown record's fields were refused.
    bool Switch(QWidget* page, const CPageContext& context, QComboBox* box, int index, const Keep& keep,
                const Show& show);
    // Apply: the shown record's fields into the page's copy.
    SPageRefusal KeepShown(const Keep& keep) const;

private:
    int m_shown = -1;
};

}  // namespace YKConfig

#endif
