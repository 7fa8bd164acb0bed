#ifndef KELO_TESTS_REMOTECONFIG_DECODERWINDOWFIXTURE_H
#define KELO_TESTS_REMOTECONFIG_DECODERWINDOWFIXTURE_H

#include <string>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>

#include "CDecoderConfig.h"
#include "DeviceConfigWindowFixture.h"
#include "simctl/SimControl.h"

namespace ykremwindow {

// The decoder window on the demo decoder, or on copies of it that a test
// adds to the world with fields and capability answers of their own.
class DecoderWindowFixture : public DeviceConfigWindowFixture {
protected:
    static constexpr const char* kDemoDecoder = "192.0.2.66";
    static constexpr const char* kDemoDecoderId = "decoder";

    // A copy of the demo decoder at `address` with `changes` laid over its
    // fields (an id and serial of its own are given).
    static void AddDecoderCopy(const char* id, const char* address, QJsonObject changes) {
        const QJsonObject demo = DemoDecoder();
        if (demo.isEmpty()) {
            ADD_FAILURE() << "the demo scenario has no decoder";
            return;
        }
        QJsonObject copy = demo;
        copy[QStringLiteral("id")] = QString::fromLatin1(id);
        copy[QStringLiteral("address")] = QString::fromLatin1(address);
        copy[QStringLiteral("serial")] = QStringLiteral("KS-DC8-") + QString::fromLatin1(id);
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            copy[it.key()] = it.value();
        }
        std::string error;
        ASSERT_TRUE(simctl::AddDevice(QJsonDocument(copy).toJson().toStdString(), &error)) << error;
    }

    // The demo decoder's capability answers with the one of `type` given as
    // `text` instead.
    static QJsonArray AbilitiesWith(int type, const QString& text) {
        QJsonArray abilities;
        for (const QJsonValue entry : DemoDecoder().value(QStringLiteral("abilities")).toArray()) {
            QJsonObject ability = entry.toObject();
            if (ability.value(QStringLiteral("type")).toInt() == type) {
                ability.remove(QStringLiteral("fixture"));
                ability[QStringLiteral("text")] = text;
            }
            abilities.append(ability);
        }
        return abilities;
    }

    YKConfig::CDecoderConfig* Decoder() const { return dynamic_cast<YKConfig::CDecoderConfig*>(m_main); }

    template <class T>
    T* Field(const char* name) const {
        return m_main->findChild<T*>(QString::fromLatin1(name));
    }
    std::string Text(const char* name) const {
        if (auto* edit = Field<QLineEdit>(name)) {
            return edit->text().toStdString();
        }
        if (auto* label = Field<QLabel>(name)) {
            return label->text().toStdString();
        }
        return "<no " + std::string(name) + ">";
    }

private:
    static QJsonObject DemoDecoder() {
        const QJsonDocument demo = QJsonDocument::fromJson(QByteArray::fromStdString(simctl::DemoScenarioText()));
        for (const QJsonValue device : demo.object().value(QStringLiteral("devices")).toArray()) {
            if (device.toObject().value(QStringLiteral("id")).toString() == QLatin1String(kDemoDecoderId)) {
                return device.toObject();
            }
        }
        return QJsonObject();
    }
};

}  // namespace ykremwindow

#endif
