/*
 * Moves a form from one record to another. Switch has keep store the shown record, then calls show
 * for the next, and changes m_shown only after that, so a refusal leaves it unchanged. KeepShown
 * runs the same keep without moving on.
 */
#include "common/CShownItem.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "CPageContext.h"
#include "common/AlarmHostPageSteps.h"

namespace YKConfig {

bool CShownItem::Switch(QWidget* page, const CPageContext& context, QComboBox* box, int index, const Keep& keep,
                        const Show& show) {
    bool ok = false;
    const int value = box != nullptr ? box->itemData(index).toInt(&ok) : 0;
    // A null box or an item without a numeric value selects record 0.
    const int next = ok ? value : 0;
    if (next == m_shown) {
        return true;
    }
    if (m_shown >= 0) {
        const SPageRefusal refusal = keep(m_shown);
        if (refusal.Refused()) {
            // Back on the record whose text failed, without a second switch.
            const QSignalBlocker quiet(box);
            SelectItemByValue(box, m_shown);
            if (!refusal.shown) {
                context.TipAt(page, refusal.field, refusal.message, refusal.focus);
            }
            return false;
        }
    }
    show(next);
    m_shown = next;
    return true;
}

SPageRefusal CShownItem::KeepShown(const Keep& keep) const {
    // With no record shown there is nothing to keep, so an empty refusal is returned.
    if (m_shown < 0) {
        return {};
    }
    return keep(m_shown);
}

}  // namespace YKConfig
