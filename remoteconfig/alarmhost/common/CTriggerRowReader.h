#ifndef YK_CONFIG_ALARMHOST_COMMON_CTRIGGERROWREADER_H
#define YK_CONFIG_ALARMHOST_COMMON_CTRIGGERROWREADER_H

#include <QCoreApplication>

#include <functional>

#include "CBackgroundReader.h"
#include "XRNetSDK.h"
#include "Zul.h"

class QWidget;

namespace YKConfig {

class CPageContext;

// The trigger pages' rows: a panel may have hundreds of triggers, each a
// round trip of its own, so they are read off the GUI thread and each row
// is shown as its trigger arrives; those that could not be read are named
// in one box at the end, with the first one's error.
class CTriggerRowReader {
    Q_DECLARE_TR_FUNCTIONS(CTriggerRowReader)

public:
    using ShowRow = std::function<void(int trigger, const NET_DVR_ALARMOUT_PARAM& parameters)>;
    // Whether the page told the visit's failure already: then the end is
    // silent.
    using Told = std::function<bool()>;

    // Drops the fill before and reads triggers 0 to count - 1 through the
    // context's hub, each asked of the panel again with `refresh`. False,
    // with (0, 1) recorded, when no thread could be made.
    bool Read(const CPageContext& context, QWidget* page, int count, bool refresh, ShowRow show, Told told);
    void Drop();
    ConfigWithDevThread* Thread() const { return m_reader.Thread(); }

private:
    void OnArrived(int state, int trigger);
    void OnEnded(ZUL_INT32 state);

    const CPageContext* m_context = nullptr;
    QWidget* m_page = nullptr;
    ShowRow m_show;
    Told m_told;
    // Last: stopped and joined before what its rows land in goes.
    CBackgroundReader m_reader;
};

}  // namespace YKConfig

#endif
