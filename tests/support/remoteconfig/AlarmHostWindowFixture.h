#ifndef KELO_TESTS_REMOTECONFIG_ALARMHOSTWINDOWFIXTURE_H
#define KELO_TESTS_REMOTECONFIG_ALARMHOSTWINDOWFIXTURE_H

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "DeviceConfigWindowFixture.h"
#include "simctl/SimControl.h"
#include "windows/AlarmDeviceConfigUI.h"
#include "windows/AlarmHostPageRows.h"
#include "windows/CAlarmDeviceBaseIntegratedUI.h"
#include "windows/CAlarmDeviceBaseUI.h"
#include "windows/CAlarmDeviceOperationUI.h"
#include "windows/CAlarmDeviceStatusUI.h"

namespace ykremwindow {

// The alarm panel windows on the demo panel, or on copies of it that a test
// adds with capability answers of its own, opened as a host opens them: the
// program's device login refuses alarm panels, so the window comes from the
// library's exports with the window kind in the request (0 configuration,
// 1 remote operation, 2 status).
class AlarmHostWindowFixture : public DeviceConfigWindowFixture {
protected:
    static constexpr const char* kDemoPanel = "192.0.2.40";
    static constexpr const char* kDemoPanelId = "alarm-panel";
    enum EAlarmWindowKind { kConfigWindow = 0, kOperationWindow = 1, kStatusWindow = 2 };

    // The panel's window of that kind, prepared but not shown yet; null when
    // the library opened none.
    template <class Window = YKConfig::CAlarmDeviceBaseUI>
    Window* MakePanel(int kind, const char* address = kDemoPanel) {
        return dynamic_cast<Window*>(MakeAlarmPanel(kind, address));
    }

    // Shown, and waited for until its tree was trimmed.
    template <class Window = YKConfig::CAlarmDeviceBaseUI>
    Window* OpenPanel(int kind, const char* address = kDemoPanel) {
        if (MakePanel<Window>(kind, address) == nullptr) {
            ADD_FAILURE() << "no window of kind " << kind << " for " << address;
            return nullptr;
        }
        return Show<Window>();
    }

    YKConfig::CAlarmDeviceBaseUI* Panel() const { return dynamic_cast<YKConfig::CAlarmDeviceBaseUI*>(m_main); }
    YKConfig::CAlarmDeviceBaseIntegratedUI* PanelFactory() const {
        return Panel() != nullptr ? Panel()->PageFactory() : nullptr;
    }

    // A copy of the demo panel at `address` (an id and serial of its own)
    // with `changes` laid over its fields.
    static void AddPanelCopy(const char* id, const char* address, const QJsonObject& changes) {
        QJsonObject copy = DemoPanel();
        if (copy.isEmpty()) {
            ADD_FAILURE() << "the demo scenario has no alarm panel";
            return;
        }
        copy[QStringLiteral("id")] = QString::fromLatin1(id);
        copy[QStringLiteral("address")] = QString::fromLatin1(address);
        copy[QStringLiteral("serial")] = QStringLiteral("KS-AP8-") + QString::fromLatin1(id);
        copy[QStringLiteral("mac")] = QStringLiteral("02:4b:53:00:01:") + QString::fromLatin1(address).right(2);
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            copy[it.key()] = it.value();
        }
        std::string error;
        ASSERT_TRUE(simctl::AddDevice(QJsonDocument(copy).toJson().toStdString(), &error)) << error;
    }

    // The demo panel's capability answers, with `change` run on each entry
    // (its "type" and "request" tell which it is).
    static QJsonArray PanelAbilities(const std::function<void(QJsonObject& ability)>& change = {}) {
        QJsonArray abilities;
        for (const QJsonValue entry : DemoPanel().value(QStringLiteral("abilities")).toArray()) {
            QJsonObject ability = entry.toObject();
            if (change) {
                change(ability);
            }
            if (!ability.isEmpty()) {
                abilities.append(ability);
            }
        }
        return abilities;
    }

    // The answer of ability `type` (and request, when given) as `text`.
    static QJsonArray PanelAbilitiesWith(int type, const char* request, const QString& text) {
        return PanelAbilities([type, request, text](QJsonObject& ability) {
            if (IsAbility(ability, type, request)) {
                ability.remove(QStringLiteral("fixture"));
                ability.remove(QStringLiteral("error"));
                ability[QStringLiteral("text")] = text;
            }
        });
    }

    // Every document answered with the SDK's "not supported" instead.
    static QJsonArray PanelAbilitiesRefused() {
        return PanelAbilities([](QJsonObject& ability) {
            const QJsonValue type = ability.value(QStringLiteral("type"));
            const QJsonValue request = ability.value(QStringLiteral("request"));
            ability = QJsonObject();
            ability[QStringLiteral("type")] = type;
            if (!request.isUndefined()) {
                ability[QStringLiteral("request")] = request;
            }
            ability[QStringLiteral("error")] = 23;
        });
    }

    static bool IsAbility(const QJsonObject& ability, int type, const char* request) {
        return ability.value(QStringLiteral("type")).toInt() == type &&
               (request == nullptr || ability.value(QStringLiteral("request")).toString() == QLatin1String(request));
    }

    // The factory of the entry's row of the page table, for this test only
    // (the device window's fixture puts it back).
    void SwapAlarmFactory(YKConfig::EAlarmHostWindow window, int key, PageFactory factory) {
        const YKConfig::SAlarmHostPageRow entry = YKConfig::AlarmHostPageRows(window).at(key);
        ASSERT_TRUE(entry.page.has_value()) << "entry " << key << " has no page";
        SwapFactory(*entry.page, std::move(factory));
    }

    // The entries the tree holds, as (group, item); (group, -1) for a group
    // without items.
    std::vector<std::pair<int, int>> TreeEntries() const {
        std::vector<std::pair<int, int>> entries;
        const QAbstractItemModel* model = Tree()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex group = model->index(row, 0);
            const int groupId = model->data(group, Qt::UserRole).toInt();
            if (model->rowCount(group) == 0) {
                entries.emplace_back(groupId, -1);
            }
            for (int child = 0; child < model->rowCount(group); ++child) {
                entries.emplace_back(groupId, model->data(model->index(child, 0, group), Qt::UserRole).toInt());
            }
        }
        return entries;
    }

    // The demo panel as the scenario lists it.
    static QJsonObject DemoPanel() {
        const QJsonDocument demo = QJsonDocument::fromJson(QByteArray::fromStdString(simctl::DemoScenarioText()));
        for (const QJsonValue device : demo.object().value(QStringLiteral("devices")).toArray()) {
            if (device.toObject().value(QStringLiteral("id")).toString() == QLatin1String(kDemoPanelId)) {
                return device.toObject();
            }
        }
        return QJsonObject();
    }

    // The demo panel's "panel" block (its points and buses) with `change`
    // run on it.
    static QJsonObject PanelBlockWith(const std::function<void(QJsonObject& panel)>& change) {
        QJsonObject panel = DemoPanel().value(QStringLiteral("panel")).toObject();
        change(panel);
        return panel;
    }
};

}  // namespace ykremwindow

#endif
