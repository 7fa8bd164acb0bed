#include "common/CTriggerRowReader.h"

#include <QList>

#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "RecordSlot.h"
#include "common/AlarmHostPageHelper.h"

namespace YKConfig {

bool CTriggerRowReader::Read(const CPageContext& context, QWidget* page, int count, bool refresh, ShowRow show,
                             Told told) {
    m_context = &context;
    m_page = page;
    m_show = std::move(show);
    m_told = std::move(told);
    QList<int> triggers;
    for (int trigger = 0; trigger < count; ++trigger) {
        triggers << trigger;
    }
    return m_reader.Read<TriggerConfig>(
        context.Hub(), triggers, refresh, [this](int state, int trigger) { OnArrived(state, trigger); },
        [this](ZUL_INT32 state) { OnEnded(state); });
}

void CTriggerRowReader::Drop() { m_reader.Drop(); }

void CTriggerRowReader::OnArrived(int state, int trigger) {
    CDevConfigUnify* hub = m_context != nullptr ? m_context->Hub() : nullptr;
    if (hub == nullptr) {
        return;
    }
    CRecordSlot<TriggerConfig> slot = hub->Record<TriggerConfig>(trigger);
    // The reader brought the record into the hub's copy: read here, it is
    // served from there.
    if (state != 0 || !slot.Read(false).ok()) {
        m_reader.NoteUnread(trigger);
        return;
    }
    m_show(trigger, slot.Get());
}

void CTriggerRowReader::OnEnded(ZUL_INT32 state) {
    if (state == 2 || m_reader.Unread().empty() || (m_told && m_told())) {
        return;
    }
    m_reader.TellUnread(*m_context, m_page, tr("Failed to read trigger %1.").arg(NumberRuns(m_reader.Unread())));
}

}  // namespace YKConfig
