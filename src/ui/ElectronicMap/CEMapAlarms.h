#ifndef KELO_UI_ELECTRONICMAP_CEMAPALARMS_H
#define KELO_UI_ELECTRONICMAP_CEMAPALARMS_H

class CEMapAlarm;
class CEMapAlarmReceiver;
class CEMapStreamAlarm;
class EmapModel;

namespace Kelo7310 {
class CAlarmMgr;
}

// The e-map page's alarms: the listener the alarm manager feeds, and the
// store that lights the shown map's hot spots and hot regions. The store
// goes before the listener, so alarms still queued find no one. GUI thread
// only.
class CEMapAlarms {
public:
    CEMapAlarms(Kelo7310::CAlarmMgr* manager, EmapModel* model);
    ~CEMapAlarms();
    CEMapAlarms(const CEMapAlarms&) = delete;
    CEMapAlarms& operator=(const CEMapAlarms&) = delete;

    CEMapStreamAlarm* StreamAlarm() const { return m_pStore; }
    CEMapAlarmReceiver* Receiver() const;
    // Registers the listener; the alarms already active are replayed at
    // once, so the page calls it last.
    void Listen();
    // Ends the alarms of the group whose map is the given one.
    void ClearHotRegionAlarm(unsigned int mapKey);

private:
    Kelo7310::CAlarmMgr* m_pManager = nullptr;
    EmapModel* m_pModel = nullptr;
    CEMapAlarm* m_pAlarm = nullptr;
    CEMapStreamAlarm* m_pStore = nullptr;
};

#endif
