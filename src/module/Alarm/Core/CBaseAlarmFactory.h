#ifndef KELO_MODULE_ALARM_CORE_CBASEALARMFACTORY_H
#define KELO_MODULE_ALARM_CORE_CBASEALARMFACTORY_H

namespace Kelo7310 {

// Where the alarm core's alarms come from. The alarm manager owns one and
// starts it after the guards and the centre, and stops it first.
class CBaseAlarmFactory {
public:
    virtual ~CBaseAlarmFactory() = default;
    virtual void ProductAlarms() = 0;
    virtual void StopAlarms() {}
};

}  // namespace Kelo7310

#endif
